// The GET through libcurl on a worker thread.
#include "platform/WebRequest.hpp"

#include <curl/curl.h>

#include <mutex>
#include <thread>

namespace {

struct Transfer {
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* abandoned = nullptr;
};

size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // stops the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<const Transfer*>(user);
    return transfer->abandoned->load(std::memory_order_relaxed) ? 1 : 0;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, Options options) {
    GlobalInit();
    std::unique_ptr<WebRequest> request(new WebRequest);
    std::thread([state = request->state_, url = std::move(url), options] { Run(*state, url, options); }).detach();
    return request;
}

WebRequest::~WebRequest() { state_->abandoned = true; }

void WebRequest::Run(State& state, const std::string& url, Options options) {
    Result result;
    Transfer transfer;
    transfer.maxBytes = options.maxBytes;
    transfer.abandoned = &state.abandoned;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a web request";
    } else {
        char errorText[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals are process-wide; timeouts must not use them
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
        if (transfer.tooLarge) {
            result.error = "the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
        } else if (code != CURLE_OK) {
            result.error = errorText[0] ? errorText : curl_easy_strerror(code);
        } else if (result.status >= 400) {
            result.error = "HTTP status " + std::to_string(result.status);
        } else {
            result.ok = true;
            result.body = std::move(transfer.body);
        }
        curl_easy_cleanup(curl);
    }
    state.result = std::move(result);
    state.done.store(true, std::memory_order_release);
}
