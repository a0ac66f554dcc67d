// The IP-geolocation service's answer, as far as consent needs it.
#pragma once
#include <optional>
#include <string>
#include <string_view>

struct GeoData {
    std::string CountryCode;

    // The answer's "countryCode" member (its name matched without regard to case). Nothing when the body is
    // not a JSON object or carries no country as a string: the check then counts as failed.
    static std::optional<GeoData> Parse(std::string_view body);
};
