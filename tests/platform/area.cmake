# The HTTP client's TLS test runs a small TLS server of its own.
find_package(OpenSSL REQUIRED COMPONENTS SSL)
target_link_libraries(test_platform PRIVATE OpenSSL::SSL)
