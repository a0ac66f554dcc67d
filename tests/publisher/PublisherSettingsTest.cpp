// The publisher settings file: every field read, errors naming file and field, values never logged.
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/Trace.hpp"
#include "publisher/PublisherSettings.hpp"

namespace {

// The log lines written while reading settings from `text`.
std::string ErrorsOf(const std::string& text, PublisherSettings& settings) {
    // Recording has to be on before Parse runs, or its messages would be missing from the result.
    // Quiet mode does not keep lines out of the recording.
    Trace::StartRecording();
    Log::SetQuiet(true);
    settings = PublisherSettings::Parse(text, "s.json");
    Log::SetQuiet(false);
    std::string errors;
    for (const std::string& line : Trace::Recorded()) errors += line + "\n";
    Trace::StopRecording();
    return errors;
}

// One input covers three cases: a value of the wrong type, a good value, and sections that are the
// wrong shape or absent.
TEST(PublisherSettingsTest, ErrorsNameFileAndField) {
    PublisherSettings settings;
    const std::string errors =
        ErrorsOf(R"({"analytics": {"designGameKey": 5, "countingAppKey": "k3y"}, "pages": []})", settings);
    // A bad field does not stop the reading: the good value beside it in the same section still
    // arrives, while the bad one stays empty.
    EXPECT_EQ(settings.countingAppKey, "k3y");
    EXPECT_TRUE(settings.designGameKey.empty());
    EXPECT_NE(errors.find("s.json: analytics.designGameKey must be a string"), std::string::npos) << errors;
    // `pages` is an empty array instead of an object, and `adPlatform` is not there at all; in
    // both cases the report is about the field, as missing.
    EXPECT_NE(errors.find("s.json: pages.storePageUrl is missing"), std::string::npos) << errors;
    EXPECT_NE(errors.find("s.json: adPlatform.appKey is missing"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("k3y"), std::string::npos) << "values stay out of the log";
}

TEST(PublisherSettingsTest, BrokenFileLeavesEverythingEmpty) {
    PublisherSettings settings;
    const std::string errors = ErrorsOf("{not json", settings);
    EXPECT_TRUE(settings.storePageUrl.empty());
    EXPECT_NE(errors.find("s.json: not a JSON object"), std::string::npos) << errors;
}

TEST(PublisherSettingsTest, ShippedSettingsAreCompleteAndShaped) {
    const auto text = Resources::Get().LoadText("config/settings", ResourceKind::Data);
    // An assertion rather than an expectation, because the text is dereferenced below.
    ASSERT_TRUE(text);
    PublisherSettings settings;
    const std::string errors = ErrorsOf(*text, settings);
    // Recorded lines are JSON, so the quoted word matches the level of an error line.
    EXPECT_EQ(errors.find("\"error\""), std::string::npos) << errors;
    // Only lengths are compared, so a failure prints two numbers and not the key itself.
    EXPECT_EQ(settings.adAppId.size(), 14u);
    EXPECT_EQ(settings.adAppKey.size(), 32u);
    EXPECT_EQ(settings.interstitialUnitId.size(), 14u);
    EXPECT_EQ(settings.countingAppKey.size(), 24u);
    EXPECT_EQ(settings.designGameKey.size(), 32u);
    EXPECT_EQ(settings.designSecretKey.size(), 40u);
    EXPECT_EQ(settings.attributionApiKey.size(), 32u);
    EXPECT_EQ(settings.countingChannel, "AppStore");
    // No outside address is shipped: the publisher supplies them, and what would open one hides meanwhile.
    for (const std::string* address : {&settings.storeAppId, &settings.reviewUrl, &settings.storePageUrl, &settings.playerGroupUrl,
                                       &settings.moreGamesUrl, &settings.developerSiteUrl, &settings.geolocationUrl})
        EXPECT_EQ(*address, "");
}

}  // namespace
