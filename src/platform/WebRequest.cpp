// The GET through libcurl on a worker thread. libcurl (and the TLS, Kerberos and LDAP libraries it
// brings) is loaded at the first request: most runs make none, and a program linked to it pays for
// loading them all at start-up and keeps megabytes of their pages resident.
#include "platform/WebRequest.hpp"

#include <curl/curl.h>

#include <mutex>
#include <thread>

#include "platform/LoadedLibrary.hpp"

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

// The libcurl calls the request makes, from the library loaded at run time.
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    std::string error;  // why it could not be loaded; empty once it is
};

// Loaded once, with its global set-up, on the thread of the first request's caller; never unloaded.
const Curl& LoadCurl() {
    static Curl curl;
    static std::once_flag once;
    std::call_once(once, [] {
        LoadedLibrary library("libcurl.so.4", "libcurl", "libcurl4");
        library.Take(curl.global_init, "curl_global_init");
        library.Take(curl.easy_init, "curl_easy_init");
        library.Take(curl.easy_setopt, "curl_easy_setopt");
        library.Take(curl.easy_perform, "curl_easy_perform");
        library.Take(curl.easy_getinfo, "curl_easy_getinfo");
        library.Take(curl.easy_strerror, "curl_easy_strerror");
        library.Take(curl.easy_cleanup, "curl_easy_cleanup");
        curl.error = library.error();
        if (curl.error.empty() && curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) curl.error = "libcurl does not start";
    });
    return curl;
}

}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, Options options) {
    if (std::string refusal = Refusal(url); !refusal.empty()) return Failed(std::move(refusal));
    LoadCurl();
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
    const Curl& library = LoadCurl();
    CURL* curl = library.error.empty() ? library.easy_init() : nullptr;
    if (!library.error.empty()) {
        result.error = library.error;
    } else if (!curl) {
        result.error = "cannot start a web request";
    } else {
        char errorText[CURL_ERROR_SIZE] = {};
        library.easy_setopt(curl, CURLOPT_URL, url.c_str());
        library.easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        library.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        library.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        library.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        library.easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
        library.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        library.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        library.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
        library.easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
        library.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals are process-wide; timeouts must not use them
        library.easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
        library.easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        library.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        library.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
        library.easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        library.easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        const CURLcode code = library.easy_perform(curl);
        library.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
        if (transfer.tooLarge) {
            result.error = "the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
        } else if (code != CURLE_OK) {
            result.error = errorText[0] ? errorText : library.easy_strerror(code);
        } else if (result.status >= 400) {
            result.error = "HTTP status " + std::to_string(result.status);
        } else {
            result.ok = true;
            result.body = std::move(transfer.body);
        }
        library.easy_cleanup(curl);
    }
    state.result = std::move(result);
    state.done.store(true, std::memory_order_release);
}
