# The host program runs as a child process of its tests.
add_dependencies(test_host vudidizer)
target_compile_definitions(test_host PRIVATE VUDI_HOST_BINARY="$<TARGET_FILE:vudidizer>")
