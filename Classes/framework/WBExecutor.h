#pragma once

#include <cstddef>
#include <memory>

#include "framework/WBBasicRequest.h"
#include "framework/WBBasicResponse.h"

// Performs one request with libcurl, on whatever thread calls it.
class WBExecutor {
public:
    virtual ~WBExecutor() = default;

    // Never null.
    std::unique_ptr<WBBasicResponse> executeRequest(WBBasicRequest request);

    // The whole-transfer time-out, 30 s; tests lower it.
    static void setTimeoutMsForTests(long milliseconds);
};

// The transfer's write callback: appends size x count bytes to the std::string at target.
size_t write_to_string(char* received, size_t size, size_t count, void* target);
