// The geolocation service's answer, as the consent check reads it.
#include "FuzzKit.hpp"
#include "publisher/GDPR.hpp"
#include "publisher/GeoData.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    const std::optional<GeoData> geo = GeoData::Parse(fuzz::Text(data, size));
    if (geo) GDPR::IsTarget(geo->CountryCode, false);
    return 0;
}
