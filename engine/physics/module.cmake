# Physics runs on Bullet (its single-precision build).
find_package(PkgConfig REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
target_link_libraries(engine PUBLIC PkgConfig::BULLET)
