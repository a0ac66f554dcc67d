// The Work 1 stage guide on a stage screen: each step's figure, speech box and text, OK closing steps 1 to 3,
// the OK after step 4 running the drag demonstration (step 5) and the next OK closing the guide.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameRunState.hpp"
#include "e2e/RunScript.hpp"
#include "platform/App.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "shell/GameSetup.hpp"
#include "shell/TempDataFolder.hpp"
#include "work1/TutorialManager.hpp"
#include "work1/Work1Setup.hpp"

namespace {

// Loads a small stage scene and drives its guide in two ways: directly through TutorialStart, and
// through scripted taps that go by way of the engine.
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        RegisterWork1Types();
        Log::SetQuiet(true);
        AppOptions options;
        options.headless = true;
        MakeGameHooks().beforeFirstScene(engine, options);
        // Must come before Start, which loads the TutorialStage scene and needs the fixtures
        // folder among the resource roots.
        Resources::Get().AddRootFront(std::string(GAME_SOURCE_DIR) + "/tests/work1/fixtures");
    }
    // May be called again within one test: it reloads the scene and fetches the guide anew,
    // because the old pointer belongs to the scene that was replaced. The language is set before
    // the load so that the scene comes up with it.
    void Start(const std::string& lang) {
        Device::SetLanguageOverride(lang);
        std::string errors;
        ASSERT_TRUE(engine.LoadSceneNow("TutorialStage", &errors)) << errors;
        engine.Frame(1 / 60.f);
        guide = engine.Find("TutorialManager")->GetComponent<TutorialManager>();
        ASSERT_NE(guide, nullptr);
    }
    void TearDown() override {
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    // The path is either empty, for the panel itself, or starts with a slash.
    GameObject* Find(const std::string& path) { return engine.Find("Canvas/NaviPanel" + path); }
    Vec3 Pos(const std::string& path) { return Find(path)->transform.localPosition; }
    std::string Text() { return Find("/NaviLog/NaviText")->GetComponent<TextComponent>()->text; }
    // Returns the script's error text; an empty string means that every line of it held.
    std::string Play(const std::string& text) { return RunScript(engine, text, "tutorial", 60 * 10); }
    // Compares x and y only, with a small tolerance for float layout sums; z is ignored.
    static void ExpectNear(Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 0.01);
        EXPECT_NEAR(a.y, b.y, 0.01);
    }

    GameRunState run;
    TempDataFolder folder;
    Engine engine;
    TutorialManager* guide = nullptr;
};

// The figure points at the things themselves on screen: under the thing to tap, on top of the slot, and
// the demonstration ends in the middle of what the item is dropped on.
TEST_F(TutorialTest, FiveStepsWithTheDragDemonstration) {
    Start("en");
    // The expected places are taken from the loaded scene, not written as numbers, so the test
    // follows the layout when the fixture's objects are moved.
    const Vec3 right = engine.Find("Canvas/SafeArea/RightBtn")->transform.localPosition;
    const RectTransform& slot = engine.Find("Canvas/SafeArea/Itemlist/Item1")->transform;
    const RectTransform& shop = engine.Find("Canvas/Background/shop")->transform;
    const Vec2 shopCentre = shop.WorldCenter(), slotCentre = slot.WorldCenter();
    // Half the height below the centre is the middle of the bottom edge, since y grows upwards.
    const Vec3 underShop{shopCentre.x, shopCentre.y - shop.Size().y / 2, 0};
    struct Step {
        int no;
        Vec3 navi;
        float scaleY;
        Vec3 log;
        const char* text;
    };
    const Step steps[] = {
        {1, right - Vec3{80, 80, 0}, 1, {0, -118, 0}, "Tap the arrow to see the other side of the stage."},
        {2, underShop, 1, {-40, 455, 0}, "Tap people and things. Something might happen!"},
        {3, underShop, 1, {0, 380, 0}, "Tap something you could pick up to take it as an item."},
    };
    // OK hides the whole panel after each of these steps, so the active check at the top of the
    // next round shows that TutorialStart opens it again.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.no);
        guide->TutorialStart(s.no);
        EXPECT_TRUE(Find("")->activeSelf());
        ExpectNear(Pos("/Navi"), s.navi);
        EXPECT_EQ(Find("/Navi")->transform.localScale.y, s.scaleY);
        ExpectNear(Pos("/NaviLog"), s.log);
        EXPECT_EQ(Text(), s.text);
        EXPECT_EQ(Play("tap NaviOkBtn\nexpect-active NaviPanel false\n"), "");
    }

    guide->TutorialStart(4);
    // The slot's top edge: its centre plus half its height.
    ExpectNear(Pos("/Navi"), {slotCentre.x, slotCentre.y + slot.Size().y / 2, 0});
    ExpectNear(Pos("/NaviLog"), {0, 380, 0});
    EXPECT_EQ(Text(), "The items you get are kept down here.");
    // OK after step 4: the box goes, half a second later step 5 glides the figure from the slot to the
    // middle of the target in 60 fixed steps.
    EXPECT_EQ(Play("tap NaviOkBtn\nexpect-active NaviPanel true\nexpect-active NaviLog false\nwait 0.45\n"
                   "expect-active NaviLog false\nwait 0.1\nexpect-active NaviLog true\n"
                   "expect-text NaviText Drag an item onto a person or a thing to use it!\n"),
              "");
    ExpectNear(Pos("/NaviLog"), {0, 380, 0});
    // The flag is true while the figure glides and drops when it arrives; the 1.5 s wait outlasts
    // the glide.
    EXPECT_TRUE(guide->swipeGuideStart);
    EXPECT_EQ(Play("wait 1.5\n"), "");
    EXPECT_FALSE(guide->swipeGuideStart);
    // The glide ends at the centre of the shop, not under its bottom edge where steps 2 and 3 put
    // the figure.
    ExpectNear(Pos("/Navi"), {shopCentre.x, shopCentre.y, 0});
    EXPECT_EQ(Play("tap NaviOkBtn\nexpect-active NaviPanel false\n"), "");
}

TEST_F(TutorialTest, SpeechBoxSpeaksTheDeviceLanguage) {
    struct Case {
        const char* lang;
        const char* text;
        const char* font;
    };
    // French has no text of its own here and falls back to English. The font is named only for
    // Chinese and Korean, where "zh-Hant" gives the shorter "zh"; Japanese and the fallback leave
    // it empty.
    const Case cases[] = {
        {"ja", "矢印をタップすると、ステージの反対側が見られるよ。", ""},
        {"zh-Hant", "點擊箭頭，就能看到關卡的另一邊。", "zh"},
        {"ko", "화살표를 탭하면 스테이지의 반대편을 볼 수 있어요.", "ko"},
        {"fr", "Tap the arrow to see the other side of the stage.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Reloads the scene for each language, so no text or font carries over from the case
        // before.
        Start(c.lang);
        guide->TutorialStart(1);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Find("/NaviLog/NaviText")->GetComponent<TextComponent>()->font, c.font);
    }
}

}  // namespace
