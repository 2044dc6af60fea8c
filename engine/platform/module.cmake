find_package(SDL2 REQUIRED)
target_link_libraries(engine PUBLIC SDL2::SDL2)
