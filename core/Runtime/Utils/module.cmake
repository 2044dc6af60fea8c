# Big integers for the number formatting: GMP's C++ interface.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GMPXX REQUIRED IMPORTED_TARGET gmpxx)
target_link_libraries(game PUBLIC PkgConfig::GMPXX)
