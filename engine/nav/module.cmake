# Navigation runs on Recast (mesh building) and Detour (queries); Debian ships
# no package description for them, so they are named directly.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
target_include_directories(engine PUBLIC ${RECAST_INCLUDE_DIR})
target_link_libraries(engine PUBLIC ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
