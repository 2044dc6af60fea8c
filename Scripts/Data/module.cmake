# The shipped content, found from the source tree.
target_compile_definitions(game PRIVATE TOWN_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
