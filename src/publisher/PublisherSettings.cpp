// Publisher settings from "config/settings.json": one table maps each field to its place in the file.
#include "publisher/PublisherSettings.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/JsonText.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"

namespace {

// Fills a PublisherSettings from JSON text through one table that ties a section and name to a
// string member. Get loads the text on its first call in a run and hands it to Parse, which walks
// the table; Page searches the same table by name. A failure logs an error and leaves the affected
// strings empty, so callers get an object in every case and have to treat an empty string as "not
// set".
constexpr const char* kResource = "config/settings";
// Used only in messages; the text itself is loaded through kResource, so the two have to change
// together.
constexpr const char* kFileName = "assets/config/settings.json";

// The pointer to member lets one loop write whichever string a row names, and lets Page read it
// back.
struct FieldPlace {
    const char* section;
    const char* name;
    std::string PublisherSettings::*member;
};

// A member without a row here stays empty whatever the file says.
constexpr FieldPlace kFields[] = {
    {"adPlatform", "appId", &PublisherSettings::adAppId},
    {"adPlatform", "appKey", &PublisherSettings::adAppKey},
    {"adPlatform", "interstitialUnitId", &PublisherSettings::interstitialUnitId},
    {"adPlatform", "rewardedUnitId", &PublisherSettings::rewardedUnitId},
    {"adPlatform", "nativeUnitId", &PublisherSettings::nativeUnitId},
    {"adPlatform", "nativeBannerUnitId", &PublisherSettings::nativeBannerUnitId},
    {"adPlatform", "splashUnitId", &PublisherSettings::splashUnitId},
    {"adPlatform", "mobileAdsAppId", &PublisherSettings::mobileAdsAppId},
    {"analytics", "countingAppKey", &PublisherSettings::countingAppKey},
    {"analytics", "countingChannel", &PublisherSettings::countingChannel},
    {"analytics", "designGameKey", &PublisherSettings::designGameKey},
    {"analytics", "designSecretKey", &PublisherSettings::designSecretKey},
    {"analytics", "attributionApiKey", &PublisherSettings::attributionApiKey},
    {"pages", "storeAppId", &PublisherSettings::storeAppId},
    {"pages", "reviewUrl", &PublisherSettings::reviewUrl},
    {"pages", "storePageUrl", &PublisherSettings::storePageUrl},
    {"pages", "playerGroupUrl", &PublisherSettings::playerGroupUrl},
    {"pages", "moreGamesUrl", &PublisherSettings::moreGamesUrl},
    {"pages", "developerSiteUrl", &PublisherSettings::developerSiteUrl},
    {"consent", "geolocationUrl", &PublisherSettings::geolocationUrl},
};

}  // namespace

PublisherSettings PublisherSettings::Parse(const std::string& text, const std::string& file) {
    PublisherSettings settings;
    nlohmann::json document;
    std::string parseError;
    // Valid JSON that is not an object, such as [1, 2], is refused here as well, with one message
    // for the whole file.
    if (!ParseJsonText(text, document, parseError) || !document.is_object()) {
        Log::Error(file + ": not a JSON object; every publisher setting is empty");
        return settings;
    }
    for (const FieldPlace& place : kFields) {
        const std::string where = file + ": " + place.section + "." + place.name;
        const auto section = document.find(place.section);
        // The check runs once per row, so a file without "consent" logs one error and a file
        // without "adPlatform" logs eight.
        if (section == document.end() || !section->is_object()) {
            Log::Error(where + " is missing (no object \"" + place.section + "\")");
            continue;
        }
        const auto value = section->find(place.name);
        if (value == section->end()) {
            Log::Error(where + " is missing");
        } else if (!value->is_string()) {
            // The type is tested first because get<std::string>() throws on another type; the
            // message names the place, not the value, which may be a key.
            Log::Error(where + " must be a string");
        } else {
            settings.*place.member = value->get<std::string>();
        }
    }
    return settings;
}

// The pointer leads into this object and lives no longer than it does. A known name with no value
// gives a pointer to an empty string, not null.
const std::string* PublisherSettings::Page(std::string_view name) const {
    for (const FieldPlace& place : kFields)
        if (std::string_view(place.section) == "pages" && place.name == name) return &(this->*place.member);
    return nullptr;
}

const PublisherSettings& PublisherSettings::Get() {
    // Read once per run, from the run's resources (a release's own settings file, or a test's).
    std::optional<PublisherSettings>& settings = RunState::Current().Part<std::optional<PublisherSettings>>();
    // An empty optional means "not read yet". A failed read stores a default object, so the error
    // is logged once and the load is not tried again.
    if (!settings) {
        const auto text = Resources::Get().LoadText(kResource, ResourceKind::Data);
        if (!text) Log::Error(std::string(kFileName) + " not found; every publisher setting is empty");
        settings = text ? Parse(*text, kFileName) : PublisherSettings{};
    }
    return *settings;
}
