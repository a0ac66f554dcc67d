// The requests that never go out, alike in the program and in the page.
#include <algorithm>
#include <cctype>

#include "platform/Device.hpp"
#include "platform/WebRequest.hpp"

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The host of an http(s) address: between "://" and the path, without user, port or a final dot.
std::string HostOf(std::string_view url) {
    std::string_view rest = url.substr(url.find("://") + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    if (const size_t colon = rest.rfind(':'); colon != std::string_view::npos && rest.find(']') == std::string_view::npos)
        rest = rest.substr(0, colon);
    if (!rest.empty() && rest.back() == '.') rest.remove_suffix(1);
    return Lower(rest);
}

}  // namespace

std::string WebRequest::Refusal(std::string_view url) {
    const std::string scheme = Lower(url.substr(0, url.find("://")));
    if (url.find("://") == std::string_view::npos || (scheme != "http" && scheme != "https"))
        return "only http and https addresses are fetched: " + std::string(url);
    const std::string host = HostOf(url);
    constexpr std::string_view kReserved = ".invalid";
    if (host == kReserved.substr(1) || (host.size() > kReserved.size() && host.ends_with(kReserved)))
        return "Could not resolve host: " + host;  // the words libcurl uses for a name that does not resolve
    if (!Device::reachable()) return "the network is unreachable";
    return {};
}

std::unique_ptr<WebRequest> WebRequest::Failed(std::string error) {
    std::unique_ptr<WebRequest> request(new WebRequest);
    request->state_->result.error = std::move(error);
    request->state_->done.store(true, std::memory_order_release);
    return request;
}
