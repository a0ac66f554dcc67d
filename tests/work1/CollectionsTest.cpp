// The Work 1 collections: the picture and item libraries rebuilt from the stored keys and their tables in
// each language, the hint keys behind the video, and the stage select's footer with its new-entry badges,
// settings panel and sound switch.
#include <gtest/gtest.h>

#include <string>

#include "GameRunState.hpp"
#include "ShippedFileRoot.hpp"
#include "TraceLines.hpp"
#include "platform/App.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/TapReaction.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "shell/GameSetup.hpp"
#include "shell/Work1Host.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/FooterAreaManager.hpp"
#include "work1/ItemLibraryManager.hpp"
#include "work1/PictureLibraryManager.hpp"
#include "work1/Work1Setup.hpp"

namespace {

// Plays the collection screens headless: a test writes keys to the settings store, opens a scene
// in a chosen language, taps, and reads back the images, texts and active flags under the canvas.
// The stored keys are the shared state, and they are set before the scene is opened because the
// screens are checked as that load built them. SetUp registers the types and runs the start-up
// hook before the first load. The links test builds its own run, data folder and engine, since it
// needs other settings at start-up.
class CollectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        RegisterWork1Types();
        Log::SetQuiet(true);
        AppOptions options;
        options.headless = true;
        MakeGameHooks().beforeFirstScene(engine, options);
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the journal is closed while
        // `folder` still exists.
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    // Loads a scene as a device in `lang` would show it and returns the manager component found on
    // `object`. The language is set before the load so that tables and fonts are chosen by it, and
    // one frame is run before anything is read. Each call loads the scene afresh, so take a new
    // pointer from it instead of keeping one from an earlier call.
    template <class T>
    T* Open(const std::string& scene, const std::string& object, const std::string& lang = "en") {
        Device::SetLanguageOverride(lang);
        std::string errors;
        EXPECT_TRUE(engine.LoadSceneNow(scene, &errors)) << errors;
        engine.Frame(1 / 60.f);
        return engine.Find(object)->GetComponent<T>();
    }
    // Paths in the tests are relative to the safe area; the manager objects are outside it, which
    // is why Open searches from the engine's root.
    GameObject* Find(const std::string& path) { return engine.Find("Canvas/SafeArea/" + path); }
    const Image* ImageOf(const std::string& path) { return Find(path)->GetComponent<ImageComponent>()->sprite; }
    std::string TextOf(const std::string& path) { return Find(path)->GetComponent<TextComponent>()->text; }
    // Needs both the component enabled and its interactable flag set; whether the object itself is
    // active is not looked at.
    bool Tappable(const std::string& path) {
        const Button* button = Find(path)->GetComponent<Button>();
        return button->enabled() && button->interactable;
    }
    // Images are compared by pointer, so the checks rely on the same path giving the same loaded
    // image each time.
    static const Image* Picture(const std::string& path) { return Resources::Get().LoadImage(path); }
    static SettingsStore& Store() { return SettingsStore::Current(); }

    GameRunState run;
    TempDataFolder folder;
    // Last of the three, so it is destroyed before the data folder and the run state.
    Engine engine;
};

TEST_F(CollectionsTest, FreshPlayerSeesOnlyHintsAndUnfoundItems) {
    Open<PictureLibraryManager>("PictureLibrary", "PictureLibraryManager");
    for (int n = 1; n <= 32; ++n) {
        const std::string thumb = "Thumbnails/Thumbnail" + std::to_string(n);
        SCOPED_TRACE(thumb);
        EXPECT_EQ(ImageOf(thumb), Picture("Library/noget"));
        EXPECT_FALSE(Tappable(thumb));
        EXPECT_TRUE(Find(thumb + "/HintKey")->activeSelf());
    }
    Open<ItemLibraryManager>("ItemLibrary", "ItemLibraryManager");
    for (int n = 1; n <= 26; ++n) {
        const std::string thumb = "Thumbnails/Thumbnail" + std::to_string(n);
        SCOPED_TRACE(thumb);
        EXPECT_EQ(ImageOf(thumb), Picture("Library/noget_item"));
        EXPECT_FALSE(Tappable(thumb));
    }
    // The click goes to the button itself, not through a manager call, because the refusal happens
    // on the button: a question object appears and the dialog stays shut.
    Find("Thumbnails/Thumbnail1")->GetComponent<Button>()->OnPointerClick(PointerEvent{});
    EXPECT_NE(engine.FindByName(TapReaction::kQuestionName), nullptr) << "an item not found yet turns the tap away";
    EXPECT_FALSE(Find("DialogPanel")->activeSelf());
}

TEST_F(CollectionsTest, CollectedPicturesOpenTheirRowAndAnyNonZeroValueCounts) {
    Store().SetInt("PICTURE5", 1);
    // 2 stands for any non-zero value; the badges in the footer test are stricter and accept only
    // 1.
    Store().SetInt("PICTURE7", 2);
    auto* library = Open<PictureLibraryManager>("PictureLibrary", "PictureLibraryManager");
    for (int n : {5, 7}) {
        const std::string thumb = "Thumbnails/Thumbnail" + std::to_string(n);
        EXPECT_EQ(ImageOf(thumb), Picture("Picture/picture" + std::to_string(n)));
        EXPECT_TRUE(Tappable(thumb));
        EXPECT_FALSE(Find(thumb + "/HintKey")->activeSelf());
    }
    // The uncollected neighbour between 5 and 7 stays locked, which would catch keys and
    // thumbnails being matched one place off.
    EXPECT_FALSE(Tappable("Thumbnails/Thumbnail6"));
    // The number is the one in the key and the thumbnail's name: 5 goes with PICTURE5, Thumbnail5
    // and picture5.
    library->TapThumbnail(5);
    EXPECT_TRUE(Find("DialogPanel")->activeSelf());
    EXPECT_EQ(TextOf("DialogPanel/PictureStatusText"), "Painted from head to toe, the boss makes a very convincing statue.");
    EXPECT_EQ(ImageOf("DialogPanel/PictureImage"), Picture("Picture/picture5"));
    library->TapOkBtn();
    EXPECT_FALSE(Find("DialogPanel")->activeSelf());
}

TEST_F(CollectionsTest, HintKeyTextSitsUnderTheVideoButtonUntilARewardAndOfflineShowsTheCaution) {
    auto* library = Open<PictureLibraryManager>("PictureLibrary", "PictureLibraryManager");
    // The argument numbers the hint key, not the stage: 12 brings up the text for Stage 16, and 0
    // is a valid key.
    library->TapHintKey(12);
    EXPECT_TRUE(Find("HintPanel")->activeSelf());
    EXPECT_TRUE(Find("HintPanel/ViewHintBtn")->activeSelf());
    // The text is already filled in while the video button is still active; the reward only takes
    // the button away.
    EXPECT_EQ(TextOf("HintPanel/HintLog/HintLogText"),
              "Stage 16: The right locker, just one sheep, the shaver on the boss. Try them all.");
    library->ReturnReward();
    EXPECT_FALSE(Find("HintPanel/ViewHintBtn")->activeSelf());
    library->TapCancelBtn();
    library->TapHintKey(0);  // a later key covers its text again
    EXPECT_TRUE(Find("HintPanel/ViewHintBtn")->activeSelf());

    Device::SetReachable(false);
    library->TapViewHintBtn();
    EXPECT_TRUE(Find("ErrorPanel")->activeSelf());
    EXPECT_EQ(TextOf("ErrorPanel/ErrorText"), "Please connect to the internet and try again");
    // Called with the error panel still open, so this shows that its text is replaced and not left
    // at the offline message.
    library->OpenCantLoad();
    EXPECT_EQ(TextOf("ErrorPanel/ErrorText"), "The video could not be loaded. Please try again later");
}

TEST_F(CollectionsTest, TablesAndFontsFollowTheDeviceLanguage) {
    struct Case {
        const char* lang;
        const char* pictures;
        const char* items;
        const char* font;
    };
    // The two Chinese scripts have separate tables but share a font, and `de` stands for a
    // language without tables of its own, which gets the English ones.
    const Case cases[] = {
        {"ja", "PictureDatabase_jp", "ItemDatabase_jp", ""},
        {"zh-Hans", "PictureDatabase_cn", "ItemDatabase_cn", "zh"},
        {"zh-Hant", "PictureDatabase_tw", "ItemDatabase_tw", "zh"},
        {"ko", "PictureDatabase_ko", "ItemDatabase_ko", "ko"},
        {"de", "PictureDatabase_en", "ItemDatabase_en", ""},
    };
    // Stored once before the loop, so item 26 can be opened in every language.
    Store().SetInt("ITEM26", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        auto* pictures = Open<PictureLibraryManager>("PictureLibrary", "PictureLibraryManager", c.lang);
        EXPECT_EQ(pictures->statusFileName, c.pictures);
        // One row more than the 32 picture thumbnails.
        EXPECT_EQ(pictures->pictureDatabase.size(), 33u);
        EXPECT_EQ(pictures->hintKeyDatabase.size(), 16u);
        EXPECT_EQ(Find("Header/HeaderText")->GetComponent<TextComponent>()->font, c.font);
        auto* items = Open<ItemLibraryManager>("ItemLibrary", "ItemLibraryManager", c.lang);
        EXPECT_EQ(items->fileName, c.items);
        items->TapThumbnail(26);
        EXPECT_EQ(ImageOf("DialogPanel/ItemImage"), Picture("Item/m135_medal_pop"));
        // Read from the table just loaded, so one check serves all languages. Row 26 belongs to
        // thumbnail 26 and column 1 holds the name.
        EXPECT_EQ(TextOf("DialogPanel/ItemNameText"), items->itemDatabase[26][1]);
        EXPECT_EQ(Find("DialogPanel/ItemNameText")->GetComponent<TextComponent>()->font, c.font);
    }
}

TEST_F(CollectionsTest, FooterBadgesShowForOneAndClearOnlyTheirOwnKey) {
    // Both badges start on, so that clearing one can be seen to leave the other alone.
    Store().SetInt("PIC_NEW", 1);
    Store().SetInt("ITEM_NEW", 1);
    auto* footer = Open<FooterAreaManager>("StageSelect", "StageSelectManager");
    EXPECT_TRUE(Find("AlbumBtn/PicNew")->activeSelf());
    EXPECT_TRUE(Find("ItemsBtn/ItemNew")->activeSelf());
    footer->TapPictureLibraryBtn();
    // The default of -1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(Store().GetInt("PIC_NEW", -1), 0);
    EXPECT_EQ(Store().GetInt("ITEM_NEW", -1), 1);
    EXPECT_FALSE(Find("AlbumBtn/PicNew")->activeSelf());
    // The tap only raises the load panel; the scene changes in the next frame. Checks on the stage
    // select's own objects therefore have to come before that frame.
    EXPECT_TRUE(Find("LoadPanel")->activeSelf());
    engine.Frame(1 / 60.f);
    EXPECT_EQ(engine.activeSceneName(), "PictureLibrary");

    Store().SetInt("PIC_NEW", 2);  // only exactly 1 shows a badge
    Open<FooterAreaManager>("StageSelect", "StageSelectManager");
    EXPECT_FALSE(Find("AlbumBtn/PicNew")->activeSelf());
    EXPECT_TRUE(Find("ItemsBtn/ItemNew")->activeSelf());
}

TEST_F(CollectionsTest, SettingsPanelShowsThePolicyOfTheDeviceLanguage) {
    struct Case {
        const char* lang;
        const char* header;
        const char* policyStart;
        int fontSize;
    };
    const Case cases[] = {
        {"ja", "プライバシーについて", "進行状況", 52},
        {"en", "About your privacy", "Your progress", 65},
        {"ko", "개인정보 안내", "진행 상황", 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        auto* footer = Open<FooterAreaManager>("StageSelect", "StageSelectManager", c.lang);
        footer->TapSettingBtn();
        EXPECT_TRUE(Find("SettingPanel")->activeSelf());
        EXPECT_EQ(TextOf("SettingPanel/PolicyPanel/PolicyHeader"), c.header);
        auto* policy = Find("SettingPanel/PolicyPanel/PolicyArea/PolicyText")->GetComponent<TextComponent>();
        // A search from the end limited to position 0 can match only there, so this tests that the
        // text begins with `policyStart`.
        EXPECT_EQ(policy->text.rfind(c.policyStart, 0), 0u) << policy->text;
        EXPECT_EQ(policy->fontSize, c.fontSize);
        footer->TapPolicyOkBtn();
        EXPECT_FALSE(Find("SettingPanel")->activeSelf());
        footer->TapSettingBtn();  // opened again, the policy shows again
        EXPECT_TRUE(Find("SettingPanel/PolicyPanel")->activeSelf());
        // The second way out: the OK button closed the panel above, and the footer's cancel button
        // must close it too.
        footer->TapFooterCancelBtn();
        EXPECT_FALSE(Find("SettingPanel")->activeSelf());
    }
}

// The settings panel's terms button shows the game's own terms; its store-page button is offered only when
// the settings give the store page, and the row closes up without it.
TEST_F(CollectionsTest, SettingsPanelLinksOfferOnlyWhatIsSet) {
    for (const char* page : {"https://store.test/slip-away", ""}) {
        SCOPED_TRACE(*page ? "store page set" : "no store page");
        GameRunState next;
        TempDataFolder nextFolder;
        // In place before the start-up hook and the scene load, so both run with this pass's store
        // page.
        const ShippedFileRoot settings("config/settings.json", Setting("pages", "storePageUrl", page));
        Trace::StartRecording();
        Engine local;
        AppOptions options;
        options.headless = true;
        MakeGameHooks().beforeFirstScene(local, options);
        std::string errors;
        ASSERT_TRUE(local.LoadSceneNow("StageSelect", &errors)) << errors;
        local.Frame(1 / 60.f);
        local.FindByName("StageSelectManager")->GetComponent<FooterAreaManager>()->TapSettingBtn();
        local.Frame(1 / 60.f);  // the panel's buttons start
        const auto x = [&](const char* button) {
            return local.Find(std::string("Canvas/SafeArea/SettingPanel/LinkRow/") + button)->transform.AnchoredPosition().x;
        };
        GameObject* review = local.Find("Canvas/SafeArea/SettingPanel/LinkRow/ReviewBtn");
        EXPECT_EQ(review->activeSelf(), *page != 0);
        // The gap between the two buttons is 240 either way, from -180 to 60 or from -120 to 120.
        // Without the store-page button both move right by 60, which centres the pair on 0.
        EXPECT_EQ(x("TermsBtn"), *page ? -180 : -120);
        EXPECT_EQ(x("InfoBtn"), *page ? 60 : 120);
        RunCalls(local.Find("Canvas/SafeArea/SettingPanel/LinkRow/TermsBtn")->GetComponent<Button>()->onClick);
        ASSERT_NE(local.Find("PolicyPage/Frame/TermsTitle"), nullptr);
        EXPECT_TRUE(local.Find("PolicyPage/Frame/TermsTitle")->activeSelf());
        if (*page) RunCalls(review->GetComponent<Button>()->onClick);
        std::vector<std::string> opened;
        for (const auto& line : TraceLines("url")) opened.push_back(line["url"]);
        // The whole list is compared, so it also shows that the terms button opened no address,
        // and that the second pass sees no lines from the first.
        EXPECT_EQ(opened, *page ? std::vector<std::string>{page} : std::vector<std::string>{});
        Trace::StopRecording();
        // Closed inside the loop, while this pass's data folder still exists and before the next
        // pass starts up again.
        AnalyticsJournal::Close();
    }
}

TEST_F(CollectionsTest, SoundButtonFlipsTheSavedSwitchAndItsFace) {
    auto* footer = Open<FooterAreaManager>("StageSelect", "StageSelectManager");
    // The flip is only meaningful from a known start: with nothing stored, sound is on.
    ASSERT_TRUE(MirvoEditor::Work1Host::Current()->SoundEnabled());
    EXPECT_EQ(ImageOf("SoundBtn"), Picture("UI/sound_on"));
    footer->TapSoundBtn();
    EXPECT_FALSE(MirvoEditor::Work1Host::Current()->SoundEnabled());
    EXPECT_EQ(ImageOf("SoundBtn"), Picture("UI/sound_off"));
    // Loading the scene again rebuilds the button, so its face now has to come from the saved
    // switch and not from the tap.
    Open<FooterAreaManager>("StageSelect", "StageSelectManager");
    EXPECT_EQ(ImageOf("SoundBtn"), Picture("UI/sound_off"));
}

}  // namespace
