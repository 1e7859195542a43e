/*
 * Performs one HTTP transfer with libcurl, blocking the calling thread, and turns the outcome into
 * a response. executeRequest sets up a handle, lets setMethod add the verb and body, and collects
 * the received bytes through write_to_string. A result is a success only with a 2xx status; the
 * rest goes through fail, which puts either a curl code or the HTTP status into the same code
 * field.
 */
#include "framework/WBExecutor.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <string>

#include "GameInstances.h"
#include "engine/base/Log.h"

namespace {
const long kTransferTimeoutMs = 30000;
}  // namespace

// Read on the request threads.
struct WBExecutorSettings {
    // Atomic because several request threads may load it while another thread stores a new value.
    std::atomic<long> transferTimeoutMs{kTransferTimeoutMs};
};

namespace {

std::atomic<long>& transferTimeoutMs() {
    return engine::sharedInstance<GameInstances, WBExecutorSettings>([] { return new WBExecutorSettings(); })
        ->transferTimeoutMs;
}

// Must be called before the transfer, with a request that outlives it: curl keeps the pointer to
// the payload and does not copy the bytes.
void setMethod(CURL* curl, const WBBasicRequest& request) {
    const std::string& payload = request.getPayload();
    switch (request.getMethod()) {
        case WBBasicRequest::POST:
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            break;
        case WBBasicRequest::PUT:
            // Only the verb is replaced; the POSTFIELDS option below still makes curl send the
            // payload as the body.
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        default:
            return;  // GET
    }
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, payload.c_str());
    // With the size given, a payload containing zero bytes is sent whole and not cut at the first
    // one.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.size()));
    engine::log("Request payload: %s", payload.c_str());
}

void fail(WBBasicResponse& response, int code, const std::string& message) {
    engine::log("Request failed %i: - %s", code, message.c_str());
    response.setResponseCode(code);
    response.setResponseMessage(message);
}
}  // namespace

void WBExecutor::setTimeoutMsForTests(long milliseconds) { transferTimeoutMs().store(milliseconds); }

// The request is taken by value, so its URL, payload and header list stay alive until the transfer
// is over, whatever the caller's object goes through.
std::unique_ptr<WBBasicResponse> WBExecutor::executeRequest(WBBasicRequest request) {
    engine::log("Executing: %s", request.getURL().c_str());
    auto response = std::make_unique<WBBasicResponse>();
    static std::once_flag curlReady;
    // Request threads can arrive here together; the flag lets one run the global set-up while the
    // others wait for it to end.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) {
        engine::log("no curl");
        // Not the success code: nothing was sent.
        response->setResponseCode(CURLE_FAILED_INIT);
        response->setResponseMessage("no curl");
        return response;
    }

    std::string received;
    curl_easy_setopt(curl, CURLOPT_URL, request.getURL().c_str());
    // Web requests only: no local files or other schemes.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_to_string);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, transferTimeoutMs().load());
    // Time-outs without signals: this runs on a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    setMethod(curl, request);
    if (curl_slist* headers = request.getHeadersCurlList())
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // The certificate chain must verify, and with the value 2 below the certificate must also name
    // the host.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);

    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // Stays 0 when no HTTP status line was received.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
        fail(*response, code, curl_easy_strerror(code));
    } else if (status == 0) {
        // Completed without an HTTP status; the code must not read as the success code.
        fail(*response, CURLE_WEIRD_SERVER_REPLY, "no HTTP status");
    } else if (status < 200 || status > 299) {
        // A completed transfer the server refused: its status and body are kept.
        fail(*response, static_cast<int>(status), "HTTP " + std::to_string(status));
        // A 404 gives code 404, message "HTTP 404" and the server's body. Redirects are not
        // followed, so a 302 ends here too.
        response->setResponseData(received);
    } else {
        engine::log("Request success: %s", request.getURL().c_str());
        engine::log("Response data: %s", received.c_str());
        response->setResponseCode(CURLE_OK);
        response->setResponseData(received);
    }
    // Frees the handle but not the header list, which belongs to the request.
    curl_easy_cleanup(curl);
    return response;
}

// Curl may call this many times per transfer, with data that is not zero-terminated. Returning any
// other count would make curl abort the transfer.
size_t write_to_string(char* received, size_t size, size_t count, void* target) {
    const size_t bytes = size * count;
    static_cast<std::string*>(target)->append(received, bytes);
    return bytes;
}
