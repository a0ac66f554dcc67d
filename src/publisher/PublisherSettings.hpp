// The publisher layer's outside identifiers, keys and addresses, read from "config/settings.json".
// Keys are secrets of the accounts they belong to: nothing here is ever written to the log.
#pragma once
#include <string>
#include <string_view>

struct PublisherSettings {
    // Ad platform.
    std::string adAppId;
    std::string adAppKey;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string nativeUnitId;
    std::string nativeBannerUnitId;
    std::string splashUnitId;
    std::string mobileAdsAppId;
    // Analytics services.
    std::string countingAppKey;
    std::string countingChannel;
    std::string designGameKey;
    std::string designSecretKey;
    std::string attributionApiKey;
    // Store and web pages outside the game (the privacy policy and the terms are the game's own texts).
    std::string storeAppId;
    std::string reviewUrl;
    std::string storePageUrl;
    std::string playerGroupUrl;
    std::string moreGamesUrl;
    std::string developerSiteUrl;
    // Consent: the IP-geolocation service asked where the device is.
    std::string geolocationUrl;

    // A "pages" setting by its name in the file ("storePageUrl"); null for a name that is not one.
    const std::string* Page(std::string_view name) const;

    // Read once per run; a missing file or field is an error naming the file and the field, and leaves the
    // value empty.
    static const PublisherSettings& Get();
    // Reads the settings from JSON text; `file` names the source in error messages.
    static PublisherSettings Parse(const std::string& text, const std::string& file);
};
