find_package(PNG REQUIRED)
target_link_libraries(engine PUBLIC PNG::PNG)
