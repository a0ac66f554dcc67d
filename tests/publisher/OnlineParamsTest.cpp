// Online parameters (defaults, cache, remote values) and the publisher's stored-key utilities.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "PublisherFixture.hpp"
#include "ShippedFileRoot.hpp"
#include "platform/Device.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "publisher/VashelUtils.hpp"

namespace {

// Puts remote values into the fake SDK's configuration and reads them back through the parameters.
// A read is not passive: when a remote value exists, it is adopted, stored under a "Vashel_" key
// and reported as a counting event, so the number and order of reads matter in these tests.
class OnlineParamsTest : public PublisherFixture {
protected:
    void SetUp() override { EnterGame(); }  // the counting service runs
};

TEST_F(OnlineParamsTest, TenParametersWithTheirDefaults) {
    // Holds pointers because the accessors return references to shared parameters; copies would
    // not show the state that the game uses.
    const std::vector<std::pair<VashelOnlineParam*, std::string>> expected = {
        {&StaticOnlineParams::NewUserAdsCountOnlineParams(), "NewUserAdsCount=10"},
        {&StaticOnlineParams::IV1_PreTimesN_OnlineParam(), "IV1_PreTimesN=1"},
        {&StaticOnlineParams::IV1_PerM_OnlineParam(), "IV1_PerM=1"},
        {&StaticOnlineParams::IV1_MinTimeL_OnlineParam(), "IV1_MinTimeL=15"},
        {&StaticOnlineParams::IV2_PreTimesN_OnlineParam(), "IV2_PreTimesN=1"},
        {&StaticOnlineParams::IV2_PerM_OnlineParam(), "IV2_PerM=2"},
        {&StaticOnlineParams::IV2_MinTimeL_OnlineParam(), "IV2_MinTimeL=15"},
        {&StaticOnlineParams::NewUserRVCountOnlineParams(), "NewUserRVCount=6"},
        {&StaticOnlineParams::NewUserPassXLevelOnlineParams(), "NewUserPassXLevel=15"},
        {&StaticOnlineParams::AuthenticationOnlineParams(), "Authentication=0"},
    };
    for (const auto& [param, text] : expected) {
        // DefaultValue() is itself a read that would adopt a remote value. With an empty
        // configuration it gives the built-in one and leaves no trace, which the two checks after
        // the loop confirm.
        EXPECT_EQ(param->Key + "=" + param->DefaultValue(), text);
        EXPECT_TRUE(param->needUploadDirectly) << param->Key;
    }
    EXPECT_TRUE(Events().empty()) << "an empty remote configuration reports nothing";
    EXPECT_FALSE(store->HasKey("Vashel_IV1_PerM")) << "and stores nothing";
}

TEST_F(OnlineParamsTest, ListOrderAfterStartUp) {
    std::vector<std::string> keys;
    for (const VashelOnlineParam* param : StaticOnlineParams::Instance().onlineParamsList) keys.push_back(param->Key);
    // Pins the order of the list, which differs from the table above: within IV1 and IV2, PerM and
    // MinTimeL come before PreTimesN.
    EXPECT_EQ(keys, (std::vector<std::string>{"NewUserAdsCount", "IV1_PerM", "IV1_MinTimeL", "IV1_PreTimesN", "IV2_PerM",
                                              "IV2_MinTimeL", "IV2_PreTimesN", "NewUserRVCount", "NewUserPassXLevel",
                                              "Authentication"}));
}

TEST_F(OnlineParamsTest, RemoteValueIsAdoptedOnEveryRead) {
    sdk.config = {{"IV1_PerM", "3"}};
    EXPECT_EQ(StaticOnlineParams::IV1_PerM_OnlineParam().IntValue(), 3);
    EXPECT_EQ(store->GetString("Vashel_IV1_PerM"), "3");
    // The event's name joins key and value, so "3" for IV1_PerM counts as IV1_PerM_3. IntValue()
    // and DefaultValue() each add one.
    EXPECT_EQ(EventCount("counting", "IV1_PerM_3"), 1);
    StaticOnlineParams::IV1_PerM_OnlineParam().DefaultValue();
    EXPECT_EQ(EventCount("counting", "IV1_PerM_3"), 2) << "re-reported on every read";
    int storedWrites = 0;
    for (const auto& line : TraceLines("prefs"))
        if (line.value("key", "") == "Vashel_IV1_PerM") ++storedWrites;
    EXPECT_EQ(storedWrites, 2) << "and re-stored";
}

TEST_F(OnlineParamsTest, CachedValuesApplyAtStartUp) {
    store->SetString("Vashel_IV1_MinTimeL", "30");
    // The start-up in SetUp() ran before this value was stored, so the parameters have to be
    // initialised again to pick it up.
    StaticOnlineParams::Instance().InitAllGameParams();
    EXPECT_EQ(StaticOnlineParams::IV1_MinTimeL_OnlineParam().FloatValue(), 30.0f);
    EXPECT_EQ(StaticOnlineParams::IV1_PerM_OnlineParam().DefaultValue(), "1") << "no cache: the default stays";
    EXPECT_TRUE(Logged("[StaticOnlineParams] 初始化Umeng在线参数，本地缓存值key ：IV1_MinTimeL , value : 30"));
}

TEST_F(OnlineParamsTest, BulkRefreshAdoptsListedRemoteValues) {
    sdk.config = {{"IV2_PerM", "5"}, {"Unlisted", "9"}};
    StaticOnlineParams::Instance().parseGameOnlineConfig();
    // Reads the field and not DefaultValue(): the method would adopt the remote value by itself
    // and hide whether the bulk refresh had done so. It would also raise the event count checked
    // next.
    EXPECT_EQ(StaticOnlineParams::IV2_PerM_OnlineParam().defaultValue, "5");
    EXPECT_EQ(EventCount("counting", "IV2_PerM_5"), 1);
    EXPECT_TRUE(Logged("[StaticOnlineParams] 拿到的Umeng在线参数， key ：IV2_PerM , value : 5"));
}

TEST_F(OnlineParamsTest, ValueThatIsNoNumberFallsBackToTheDefault) {
    // The second value starts with a valid number but ends in a letter. The whole text has to be a
    // number, so the result is 15 and not 12.5.
    sdk.config = {{"IV1_PreTimesN", "two"}, {"IV1_MinTimeL", "12.5s"}};
    EXPECT_EQ(StaticOnlineParams::IV1_PreTimesN_OnlineParam().IntValue(), 1);
    EXPECT_EQ(StaticOnlineParams::IV1_MinTimeL_OnlineParam().FloatValue(), 15.0f);
    bool named = false;
    for (const std::string& log : Logs()) named = named || log.find("\"IV1_PreTimesN\"") != std::string::npos;
    EXPECT_TRUE(named) << "the error names the parameter";
}

TEST_F(OnlineParamsTest, NumbersReadAsTheRuntimeReadsThem) {
    const struct {
        const char* remote;
        int perM;  // IV1_PerM, built-in 1
    } whole[] = {{" 3", 3}, {"+3", 3}, {"4\n", 4}, {"-2", -2}, {"3 4", 1}, {"+-3", 1}, {"++3", 1}, {"+", 1}, {" ", 1}};
    for (const auto& c : whole) {
        sdk.config = {{"IV1_PerM", c.remote}};
        EXPECT_EQ(StaticOnlineParams::IV1_PerM_OnlineParam().IntValue(), c.perM) << '"' << c.remote << '"';
    }
    const struct {
        const char* remote;
        float minTime;  // IV1_MinTimeL, built-in 15
    } real[] = {{"+12.5", 12.5f}, {" 7 ", 7.0f}, {"1e2", 100.0f}, {"nan", 15.0f}, {"inf", 15.0f}, {"1e99", 15.0f}};
    for (const auto& c : real) {
        sdk.config = {{"IV1_MinTimeL", c.remote}};
        EXPECT_EQ(StaticOnlineParams::IV1_MinTimeL_OnlineParam().FloatValue(), c.minTime) << '"' << c.remote << '"';
    }
}

class VashelUtilsTest : public PublisherFixture {};

TEST_F(VashelUtilsTest, PrefixedKeysAreFlushedAtOnce) {
    const auto file = dataDir / "flush.sqlite3";
    {
        auto onDisk = SettingsStore::Open(file);
        // The utilities write to whichever store is current, so the one on disk has to take the
        // fixture's place first.
        SettingsStore::SetCurrent(onDisk.get());
        VashelUtils::SaveStoreIntByKeyValue("Count", 7);
        VashelUtils::SaveStoreStringByKeyValue("Name", "x");
        EXPECT_EQ(VashelUtils::GetStoreIntByKey("Count", 0), 7);
        EXPECT_EQ(onDisk->GetInt("Vashel_Count"), 7);
        // Opened while the first store is still alive, so the values found here were written by
        // the save calls and not by closing the store.
        auto reader = SettingsStore::Open(file);  // another connection sees only what was saved
        EXPECT_EQ(reader->GetInt("Vashel_Count"), 7);
        EXPECT_EQ(reader->GetString("Vashel_Name"), "x");
        // Has to happen before the block ends: the current store is set as a plain pointer, and
        // onDisk is destroyed at the closing brace. The lookup after the block runs on the
        // fixture's store again.
        SettingsStore::SetCurrent(store.get());
    }
    EXPECT_EQ(VashelUtils::GetStoreStringByKey("Missing", "fallback"), "fallback");
}

TEST_F(VashelUtilsTest, FirstCheckStoresOneEitherWay) {
    // The first call answers true and leaves 1 in the store, which is why the second answers
    // false. Asking therefore uses up the first time.
    EXPECT_TRUE(VashelUtils::IfFirstCheckStore("Seen"));
    EXPECT_FALSE(VashelUtils::IfFirstCheckStore("Seen"));
    EXPECT_EQ(store->GetInt("Vashel_Seen"), 1);
}

TEST_F(VashelUtilsTest, NewUserForLessThanADay) {
    EXPECT_TRUE(VashelUtils::isNewUser()) << "no first login stored";
    EXPECT_TRUE(Logged("存的值为空，为新用户"));
    const struct {
        int minutesAgo;
        // The limit is strict: 1439 minutes, one short of 24 hours, still counts as new, while
        // exactly 1440 does not.
        bool newUser;
    } cases[] = {{0, true}, {1439, true}, {1440, false}, {5000, false}};
    for (const auto& c : cases) {
        VashelUtils::SaveCurrTime2StoreWithStringDate("FirstLoginTime",
                                                      VashelUtils::DateTimeText(today - std::chrono::minutes(c.minutesAgo)));
        EXPECT_EQ(VashelUtils::isNewUser(), c.newUser) << c.minutesAgo << " minutes ago";
    }
    // The number in this line is in minutes: 1440 comes from the case exactly one day back.
    EXPECT_TRUE(Logged("timeSpan.Seconds : 1440"));
    EXPECT_TRUE(Logged("不是新用户了"));
}

TEST_F(VashelUtilsTest, StoredDateTimes) {
    VashelUtils::SaveCurrTime2Store("When");
    EXPECT_EQ(VashelUtils::GetDateTimeFromStore("When"), today);
    // A missing, unreadable or out-of-range entry reads as 1 January 1990, so callers get a date
    // in each case and no error.
    EXPECT_EQ(VashelUtils::GetDateTimeFromStore("Missing"), VashelUtils::LocalDateTime(1990, 1, 1));
    store->SetString("Vashel_Broken", "yesterday-ish");
    EXPECT_EQ(VashelUtils::GetDateTimeFromStore("Broken"), VashelUtils::LocalDateTime(1990, 1, 1));
    // The last date lies just beyond what a signed 64-bit count of nanoseconds from 1970 can hold,
    // which ends on 11 April 2262; the other two are far outside on either side.
    for (const char* outOfRange : {"99999-01-01 00:00:00", "1000-01-01 00:00:00", "2262-04-12 00:00:00"}) {
        store->SetString("Vashel_Far", outOfRange);
        EXPECT_EQ(VashelUtils::GetDateTimeFromStore("Far"), VashelUtils::LocalDateTime(1990, 1, 1)) << outOfRange;
    }
    store->SetString("Vashel_FirstLoginTime", "99999-01-01 00:00:00");
    // A damaged first login differs from a missing one: it reads as 1990, far more than a day ago,
    // while no entry at all means a new user.
    EXPECT_FALSE(VashelUtils::isNewUser()) << "as for an unreadable first login: 1990";
    EXPECT_EQ(VashelUtils::DateTimeText(VashelUtils::LocalDateTime(2026, 5, 2, 22, 0, 0)), "2026-05-02 22:00:00");
}

TEST_F(VashelUtilsTest, CountersStopAtTheLargestInt) {
    for (const int start : {0, 41, std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()}) {
        store->SetInt("Vashel_Count", start);
        VashelUtils::IncrementStoreIntByKey("Count");
        // 41 becomes 42 and the largest int stays as it is. The expectation picks its branch
        // first, because computing start + 1 at the limit would overflow, which is undefined for
        // int.
        EXPECT_EQ(store->GetInt("Vashel_Count"), start == std::numeric_limits<int>::max() ? start : start + 1);
    }
}

TEST_F(VashelUtilsTest, FloatEqualWithinAMillionth) {
    // The tolerance is exclusive: a difference of exactly one millionth already counts as unequal.
    EXPECT_FALSE(VashelUtils::FloatEqual(0, 1e-6f));
    EXPECT_TRUE(VashelUtils::FloatEqual(0, 0.9e-6f));
    EXPECT_TRUE(VashelUtils::equalDouble(1.0, 1.0 + 0.5e-6));
    // The difference is taken by size, so a smaller first value is not equal merely because the
    // result is negative.
    EXPECT_FALSE(VashelUtils::equalDouble(-1e-6, 0));
}

TEST_F(VashelUtilsTest, ChineseDeviceLanguages) {
    for (const char* lang : {"zh-Hans", "zh-Hant", "zh"}) {
        Device::SetLanguageOverride(lang);
        EXPECT_TRUE(VashelUtils::IsCN()) << lang;
    }
    Device::SetLanguageOverride("ja");
    EXPECT_FALSE(VashelUtils::IsCN());
}

// The privacy policy is the game's own text (its page shows inside the game); the rest are addresses of
// the settings, opened when set and never when not.
TEST_F(VashelUtilsTest, PagesOpenTheirSettingAddresses) {
    // The edited settings hold while this object lives, so it needs a name and has to stay in
    // scope for all the calls below.
    const ShippedFileRoot settings("config/settings.json", [](nlohmann::json& s) {
        s["pages"]["reviewUrl"] = "https://store.test/review?id=";
        s["pages"]["storeAppId"] = "123";
        s["pages"]["playerGroupUrl"] = "https://group.test/join";
    });
    VashelUtils::OpenPrivacyURL();
    EXPECT_NE(engine.FindByName("PolicyPage"), nullptr);
    VashelUtils::OpenReviewURL();
    VashelUtils::JoinQQGroup();
    VashelUtils::OpenMoreGames();
    std::vector<std::string> urls;
    for (const auto& line : TraceLines("url")) urls.push_back(line["url"].get<std::string>());
    // The review address is the setting with the app id appended, hence the 123 at its end. The
    // list is compared as a whole, which also shows that neither the privacy page nor
    // OpenMoreGames() opened an address.
    EXPECT_EQ(urls, (std::vector<std::string>{"https://store.test/review?id=123", "https://group.test/join"}));
    EXPECT_TRUE(Logged("Review url = https://store.test/review?id=123"));
}

TEST_F(VashelUtilsTest, UnsetPagesOpenNothing) {
    const auto review = [](const char* url, const char* id) {
        // Captures the two pointers by value, as the returned function outlives the call; they
        // point to string literals, which stay valid. One factory also gives the three edits the
        // same type, which the braced list in the loop requires.
        return [=](nlohmann::json& s) {
            s["pages"]["reviewUrl"] = url;
            s["pages"]["storeAppId"] = id;
        };
    };
    // Both address and app id are needed: with either one empty, nothing may be opened or logged.
    for (const auto& edit : {review("", ""), review("https://store.test/review?id=", ""), review("", "123")}) {
        // Each edit gets a run state of its own, created before the settings are replaced.
        GameRunState next;
        Trace::StartRecording();
        const ShippedFileRoot settings("config/settings.json", edit);
        VashelUtils::OpenReviewURL();
        VashelUtils::JoinQQGroup();
        EXPECT_TRUE(TraceLines("url").empty());
        EXPECT_FALSE(Logged("Review url"));
    }
}

}  // namespace
