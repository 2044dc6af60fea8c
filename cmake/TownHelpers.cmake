# Every module folder may hold a module.cmake that adds its own packages to the
# library it belongs to, so new modules never touch a shared list.
function(town_include_modules root)
  file(GLOB_RECURSE module_files CONFIGURE_DEPENDS ${root}/module.cmake)
  foreach(module_file IN LISTS module_files)
    include(${module_file})
  endforeach()
endfunction()

function(town_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
