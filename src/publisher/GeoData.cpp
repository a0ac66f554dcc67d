// Reads the country out of the geolocation answer.
#include "publisher/GeoData.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // Unsigned characters keep std::tolower within its defined range.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

std::optional<GeoData> GeoData::Parse(std::string_view body) {
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // below.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    for (const auto& [name, value] : document.items()) {
        if (SameIgnoringCase(name, "countryCode") && value.is_string()) return GeoData{value.get<std::string>()};
    }
    return std::nullopt;
}
