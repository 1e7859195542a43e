# The host program runs as a child process of its tests.
add_dependencies(test_host vudidizer)
target_compile_definitions(test_host PRIVATE VUDI_HOST_BINARY="$<TARGET_FILE:vudidizer>")
# The player's board reading is tried on real boards through the boards' own fixture.
target_sources(test_host PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gameplay/BoardTest.cpp)
target_link_libraries(test_host PRIVATE host_player)
