// The GET through the browser's fetch. The page has no threads: the browser runs the request and calls
// back between frames, where the answer is stored for Done() to see.
#include "platform/WebRequest.hpp"

#include <emscripten/fetch.h>

#include <cstring>

namespace {

struct Pending {
    std::shared_ptr<void> keepAlive;  // the request's state: the request may let go of it before the answer
    size_t maxBytes = 0;
};

}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, Options options) {
    if (std::string refusal = Refusal(url); !refusal.empty()) return Failed(std::move(refusal));
    std::unique_ptr<WebRequest> request(new WebRequest);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(options.totalTimeoutMs);
    attr.userData = new Pending{request->state_, options.maxBytes};
    auto finish = [](emscripten_fetch_t* fetch) {
        auto* pending = static_cast<Pending*>(fetch->userData);
        auto& done = *static_cast<State*>(pending->keepAlive.get());
        Result result;
        result.status = fetch->status;
        if (fetch->status == 0) {
            result.error = "no answer from " + std::string(fetch->url ? fetch->url : "the server");
        } else if (fetch->status >= 400) {
            result.error = "HTTP status " + std::to_string(fetch->status);
        } else if (fetch->numBytes > pending->maxBytes) {
            result.error = "the answer is longer than " + std::to_string(pending->maxBytes) + " bytes";
        } else {
            result.ok = true;
            result.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        }
        if (!done.abandoned) {
            done.result = std::move(result);
            done.done = true;
        }
        emscripten_fetch_close(fetch);
        delete pending;
    };
    attr.onsuccess = finish;
    attr.onerror = finish;
    emscripten_fetch(&attr, url.c_str());
    return request;
}

WebRequest::~WebRequest() { state_->abandoned = true; }
