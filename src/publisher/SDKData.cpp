// Reading the second stack's settings.
#include "publisher/SDKData.hpp"

#include <nlohmann/json.hpp>

#include "platform/Log.hpp"
#include "platform/Resources.hpp"

namespace SDKManagement {

namespace {
using json = nlohmann::json;

// Reads the second stack's settings all or nothing. Load fetches the resource text and Parse
// checks it field by field through ReadUnits and ReadString. The first field that fails logs its
// place and ends the chain, so one attempt reports one error and the caller gets no settings at
// all.
bool ReadString(const json& object, const char* key, std::string& out, std::string_view where, std::string_view source) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        Log::Error(std::string(source) + ": " + std::string(where) + key + " must be a string");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadUnits(const json& root, const char* key, SDKPlatformUnits& units, std::string_view source) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_object()) {
        Log::Error(std::string(source) + ": " + key + " must be an object of unit ids");
        return false;
    }
    // The prefix completes the field's path in messages, as in "SDKData: ios.rewardID must be a
    // string".
    const std::string where = std::string(key) + ".";
    // The keys must match the resource letter for letter, bannarID included. On failure the units
    // may be partly filled, which does no harm because Parse then drops the whole value.
    return ReadString(*it, "interstitialID", units.interstitialID, where, source) &&
           ReadString(*it, "rewardID", units.rewardID, where, source) &&
           ReadString(*it, "bannarID", units.bannarID, where, source) &&
           ReadString(*it, "mRecBannarID", units.mRecBannarID, where, source);
}
}  // namespace

std::optional<SDKData> SDKData::Load(std::string_view resourcePath) {
    const auto text = Resources::Get().LoadText(resourcePath, ResourceKind::Data);
    if (!text) {
        Log::Error("SDKManager: no settings resource \"" + std::string(resourcePath) + "\"");
        return std::nullopt;
    }
    return Parse(*text, resourcePath);
}

std::optional<SDKData> SDKData::Parse(std::string_view text, std::string_view source) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object, so the next check catches syntax errors and a wrong root alike.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Log::Error(std::string(source) + ": expected a JSON object of the second stack's settings");
        return std::nullopt;
    }
    SDKData data;
    if (ReadString(root, "mediationSdkKey", data.mediationSdkKey, "", source) && ReadUnits(root, "ios", data.ios, source) &&
        ReadUnits(root, "android", data.android, source) &&
        ReadString(root, "attributionApiKey", data.attributionApiKey, "", source))
        return data;
    return std::nullopt;
}

}  // namespace SDKManagement
