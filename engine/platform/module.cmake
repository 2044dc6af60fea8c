find_package(SDL2 REQUIRED)
target_link_libraries(engine PUBLIC SDL2::SDL2)
# Off-screen GL for a camera's view in a run with no window.
find_package(PkgConfig REQUIRED)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
target_link_libraries(engine PUBLIC PkgConfig::EGL)
