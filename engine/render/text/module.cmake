find_package(PkgConfig REQUIRED)
pkg_check_modules(TEXT_SHAPING REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
target_link_libraries(engine PUBLIC PkgConfig::TEXT_SHAPING)
