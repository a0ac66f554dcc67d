// Tests of the languages: the Work 2 profile and its fallback to English, the bundle lookup and its fallback
// to Japanese, the Work 1 language number and table suffixes, and the language table's rows.
#include <gtest/gtest.h>

#include "shell/GameData.hpp"
#include "shell/Language.hpp"
#include "shell/LanguageNo.hpp"
#include "shell/PlayerProfileData.hpp"

namespace MirvoEditor {
namespace {

using L = SystemLanguage;
using T = LocalizeTarget;

// Checks two ways from a device language to its texts: PlayerProfileData gives a LocalizeTarget,
// which picks a bundle from GameData, while LanguageNo gives a number, which picks a table suffix.
// The fallbacks differ: a profile without its bundle turns to English, whereas a lookup without a
// match returns the Japanese bundle. Bundles() makes the bundles in memory, so these tests need no
// resource files. The last test reads single table rows on its own.
struct LanguageCase {
    SystemLanguage language;
    LocalizeTarget target;
    int languageNo;
    std::string_view suffix;
};

// One row per device language: both schemes map to the same numbers, anything else to English.
const std::vector<LanguageCase> kLanguages = {
    {L::Japanese, T::日本, 0, "_jp"},
    {L::English, T::米国, 1, "_en"},
    {L::ChineseSimplified, T::中国, 2, "_cn"},
    {L::ChineseTraditional, T::台湾, 3, "_tw"},
    {L::Korean, T::韓国, 4, "_ko"},
    {L::Chinese, T::米国, 1, "_en"},
    {L::Unknown, T::米国, 1, "_en"},
    {L::Other, T::米国, 1, "_en"},
};

TEST(Languages, DeviceLanguageGivesTargetNumberAndSuffix) {
    for (const auto& c : kLanguages) {
        // Adds the language's enum number to a failure message, which would otherwise not tell
        // which row failed.
        SCOPED_TRACE(static_cast<int>(c.language));
        EXPECT_EQ(PlayerProfileData(c.language).Target(), c.target);
        EXPECT_EQ(LanguageNo(c.language), c.languageNo);
        // The suffix is taken from the computed number, so the whole path from language to suffix
        // is checked.
        EXPECT_EQ(LanguageSuffix(LanguageNo(c.language)), c.suffix);
    }
    EXPECT_EQ(PlayerProfileData::DefaltTarget, T::米国);
    // Numbers outside 0 to 4, on either side, get the English suffix.
    EXPECT_EQ(LanguageSuffix(7), "_en");
    EXPECT_EQ(LanguageSuffix(-1), "_en");
}

TEST(Languages, DeviceOverrideReachesTheWork1Number) {
    // Without an argument LanguageNo reads the device language. "fr" has no number of its own and
    // gives 1, while "zh-Hant" is traditional Chinese and gives 3.
    Device::SetLanguageOverride("fr");
    EXPECT_EQ(LanguageNo(), 1) << "a French device reads the English tables";
    Device::SetLanguageOverride("zh-Hant");
    EXPECT_EQ(LanguageNo(), 3);
    // The override is static and would otherwise reach later tests.
    Device::ResetForTests();
}

// The stage text of each bundle is its target's number, so a test can tell which bundle came back:
// "4" is 韓国, "0" is 日本.
std::vector<LocalizeResource> Bundles(std::initializer_list<LocalizeTarget> targets) {
    std::vector<LocalizeResource> bundles;
    for (LocalizeTarget t : targets) {
        bundles.emplace_back();
        bundles.back().localizeTarget = t;
        bundles.back().stageText = std::to_string(static_cast<int>(t));
    }
    return bundles;
}

TEST(Languages, ProfileFallsBackToEnglishWithoutItsBundle) {
    PlayerProfileData korean(L::Korean);
    korean.CheckLocalized(Bundles({T::日本, T::米国, T::中国, T::台湾}));
    EXPECT_EQ(korean.Target(), T::米国) << "level hint texts then come from index 1";

    PlayerProfileData japanese(L::Japanese);
    // There is no English bundle here, but the profile's own one exists, so the fallback does not
    // come into play.
    japanese.CheckLocalized(Bundles({T::日本}));
    EXPECT_EQ(japanese.Target(), T::日本);
}

TEST(Languages, BundleLookupFallsBackToJapanese) {
    GameData data;
    // Japanese is second in the list, so the "0" expected for 台湾 shows that the fallback searches
    // by target and does not just take the first bundle.
    data.localizeResources = Bundles({T::米国, T::日本, T::韓国});
    EXPECT_EQ(data.GetLocalizeResource(T::韓国)->stageText, "4");
    EXPECT_EQ(data.GetLocalizeResource(T::米国)->stageText, "1");
    EXPECT_EQ(data.GetLocalizeResource(T::台湾)->stageText, "0") << "a target without a bundle gets the Japanese one";

    PlayerProfileData profile(L::English);
    profile.DebugSetTarget(T::台湾);
    EXPECT_EQ(profile.Target(), T::台湾) << "the debug option changes the target, not the lookup";

    data.localizeResources = Bundles({T::米国, T::米国});
    data.localizeResources[1].stageText = "second";
    EXPECT_EQ(data.GetLocalizeResource(T::米国)->stageText, "1") << "the first bundle of a target wins";
    // The lookup can return null when the list has neither the target nor a Japanese bundle, so a
    // caller must be ready for it.
    EXPECT_EQ(data.GetLocalizeResource(T::中国), nullptr) << "no bundle and no Japanese one";
}

TEST(Languages, LanguageRowTakesTheFirstThreeFields) {
    struct Case {
        std::string line;
        std::string id, cn, en;
    };
    // Fields after the third are dropped, missing ones become empty, and a carriage return at the
    // end stays part of the last field.
    const std::vector<Case> cases = {
        {"start,开始,Start", "start", "开始", "Start"},
        {"a,b,c,d", "a", "b", "c"},
        {"only,one", "only", "one", ""},
        {"", "", "", ""},
        {",,", "", "", ""},
        {"id,中文,English\r", "id", "中文", "English\r"},
    };
    for (const auto& c : cases) {
        Language row;
        // An old value makes the short rows meaningful: "only,one" must set EN to empty, not leave
        // it alone.
        row.EN = "stale";
        row.ReadData(c.line);
        EXPECT_EQ(row.ID, c.id) << c.line;
        EXPECT_EQ(row.CN, c.cn) << c.line;
        EXPECT_EQ(row.EN, c.en) << c.line;
    }
}

}  // namespace
}  // namespace MirvoEditor
