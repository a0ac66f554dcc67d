// Tests of the small widgets the level screen is built from: the safe-area fit, the reward button's
// pulse, the click-sound button and the network watcher.
#include <gtest/gtest.h>

#include "GameRunState.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "level/UIHandler.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "publisher/DesignService.hpp"
#include "shell/ConnectionTest.hpp"
#include "shell/GameSetup.hpp"
#include "shell/NetWorkErrorButton.hpp"
#include "widgets/NotchCanvasScaler.hpp"
#include "widgets/RewardButtonAnimation.hpp"
#include "widgets/SoundButton.hpp"
#include "shell/TempDataFolder.hpp"
#include "platform/RunState.hpp"
#include "FrameStep.hpp"
#include "TraceLines.hpp"

namespace MirvoEditor {
namespace {

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Log::SetQuiet(true);
        Trace::StartRecording();
    }
    void TearDown() override {
        Trace::StopRecording();
        Log::SetQuiet(false);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Frame(kFrame);
    }
    // Declared first, so the clock and device are reset before the folder and engine are
    // constructed, and the engine is destroyed before either of them.
    GameRunState run;  // a new run: clock, device, the publisher's values
    TempDataFolder folder;
    Engine engine;
};

TEST_F(WidgetsTest, SafeAreaTakesTheSameShareOfTheLayoutHalfAtEachEnd) {
    GameObject* root = engine.CreateObject("UI");
    // Anchors at both corners with a zero size delta make the object fill the 720 x 1280 canvas,
    // so any later gap comes from Resize.
    root->transform.anchorMin = {0, 0};
    root->transform.anchorMax = {1, 1};
    root->transform.sizeDelta = {0, 0};
    NotchCanvasScaler::Resize(root->transform, 2400, 2200);
    // The safe height lacks 200 of 2400 pixels, one twelfth. The same share of 1280 is 106.67,
    // which leaves a height of 1173.33 with 53.33 taken at each end.
    const float m = (1 - 2200.f / 2400.f) * 1280;  // about 106.67
    EXPECT_NEAR(root->transform.Size().y, 1280 - m, 0.01f);
    // Positions are measured from the canvas centre, so adding 640 gives the distance from the
    // bottom edge. Subtracting 640 below gives the offset from the top edge, negative when inside.
    EXPECT_NEAR(root->transform.localPosition.y + root->transform.RectMin().y + 640, 53.33f, 0.01f) << "bottom offset";
    EXPECT_NEAR(root->transform.localPosition.y + root->transform.RectMax().y - 640, -53.33f, 0.01f) << "top offset";
    EXPECT_EQ(root->transform.Size().x, 720) << "the horizontal edges stay";

    // The two insets add up to 60, and 1280 - 60 gives the expected height of 1220.
    Device::SetSafeArea({40, 20});
    GameObject* other = engine.CreateObject("Other");
    other->transform.anchorMin = {0, 0};
    other->transform.anchorMax = {1, 1};
    other->transform.sizeDelta = {0, 0};
    NotchCanvasScaler::Resize(other->transform);
    EXPECT_NEAR(other->transform.Size().y, 1220, 0.01f) << "the device's own safe area";
}

TEST_F(WidgetsTest, RewardButtonPulsesAfterFiveSecondsUntilItsFirstTap) {
    GameObject* button = engine.CreateObject("Reward");
    auto* pulse = button->AddComponent<RewardButtonAnimation>();
    Run(4.9f);
    EXPECT_FALSE(pulse->isAnimate);
    EXPECT_EQ(button->transform.localScale.x, 1);
    // 5.4 s in total, shortly after the five-second wait, so the button must be visibly larger but
    // not beyond the peak of 1.05.
    Run(0.5f);
    EXPECT_TRUE(pulse->isAnimate);
    EXPECT_GT(button->transform.localScale.x, 1.01f);
    EXPECT_LE(button->transform.localScale.x, 1.05f);
    Run(1.0f);  // on its way back down, then up again: endless
    Run(0.5f);
    EXPECT_GT(button->transform.localScale.x, 1.0f);

    // The scale is back at 1 without a frame in between, so Tap resets it directly.
    pulse->Tap();
    EXPECT_EQ(button->transform.localScale, Vec3(1, 1, 1));
    // Longer than the initial five-second wait, so a tap that merely restarted the countdown would
    // be caught.
    Run(8);
    EXPECT_EQ(button->transform.localScale, Vec3(1, 1, 1)) << "the pulse never returns";
}

TEST_F(WidgetsTest, SoundButtonPlaysItsClipThenRunsItsCalls) {
    GameObject* controller = engine.CreateObject("Controller");
    auto* ui = controller->AddComponent<UIHandler>();
    GameObject* panel = engine.CreateObject("Panel");
    // Hidden first, so that finding it active proves the bound call ran with the panel as its
    // argument.
    panel->SetActive(false);
    auto* button = engine.CreateObject("Button")->AddComponent<SoundButton>();
    button->audioClip = "Sound/set";
    BoundCall show;
    show.name = "UIHandler.ShowElement";
    show.operation = ComponentTypes::FindOperation(show.name);
    show.target = ui;
    show.argument = panel;
    button->onClick = {show};
    // Called directly, without the engine's hit test or a frame, so both effects must happen
    // inside the click itself.
    button->OnPointerClick({});
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(TraceCount(R"("player":"effect","action":"play","clip":"Sound/set")"), 1);
}

TEST_F(WidgetsTest, NetworkWatcherShowsTheOverlayWhileOfflineAndReportsOneReconnect) {
    Device::SetLanguageOverride("ko");
    DesignService::Initialize("1.0.0", "game-key", "secret-key");  // design events go out from then on
    GameObject* watcher = engine.CreateObject("Watcher");
    GameObject* panel = engine.CreateObject("Panel", watcher);
    auto* text = engine.CreateObject("Text", panel)->AddComponent<TextComponent>();
    auto* test = watcher->AddComponent<ConnectionTest>();
    // Both fields are set before the first frame, in which the watcher fills in the text and hides
    // the panel that was left active above.
    test->panel = panel;
    test->text = text;
    engine.Frame(kFrame);
    EXPECT_EQ(text->text, "전파 상황이 좋지 않습니다. 통신 환경을 확인한 후에 다시 시도하십시오.");
    EXPECT_FALSE(panel->activeSelf());

    // The second round shows that the overlay reacts to every loss of connection, while the
    // reconnect event counted after the loop is sent for the first one only.
    for (int round = 0; round < 2; ++round) {
        Device::SetReachable(false);
        // The watcher notices a change of connection during a frame, so one has to run before the
        // panel is checked.
        engine.Frame(kFrame);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_TRUE(ConnectionTest::IsOffline());
        Device::SetReachable(true);
        engine.Frame(kFrame);
        EXPECT_FALSE(panel->activeSelf());
    }
    EXPECT_EQ(TraceCount("Recconect"), 1) << "sent once per run";
    // The pointer comparison after the load shows that the very same object survived the scene
    // change, not a new one with the same name.
    EXPECT_TRUE(engine.LoadSceneNow("Sample"));
    EXPECT_EQ(engine.FindByName("Watcher"), watcher) << "one watcher for the whole run";
    // Closed inside the test body, while the fixture's temporary folder still exists.
    AnalyticsJournal::Close();
}

TEST_F(WidgetsTest, WeakSignalMessageFollowsTheDeviceLanguage) {
    struct Case {
        const char* lang;
        const char* text;
    };
    // Chinese is matched only with its script, Hans or Hant. Plain "zh" is treated like the
    // unsupported "fr" and leaves the scene's own text alone.
    const Case cases[] = {
        {"en", "You have a weak signal. Check your connection and try again."},
        {"ja", "電波状況がよくありません。通信環境をご確認の上、再度お試しください。"},
        {"zh-Hans", "网络信号较差。请检查网络环境后重试。"},
        {"zh-Hant", "訊號不穩。請確認通訊環境後重試。"},
        {"fr", "scene text"},
        {"zh", "scene text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        Device::SetLanguageOverride(c.lang);
        // Each row gets a new dialog because the message is filled in on the dialog's first frame.
        // The language is therefore set before it, and the dialogs of earlier rows stay in the
        // engine with their own text objects.
        auto* dialog = engine.CreateObject("Dialog")->AddComponent<NetWorkErrorButton>();
        dialog->dialogText = engine.CreateObject("Text")->AddComponent<TextComponent>();
        // Written before the frame as a marker: if it is still there afterwards, the dialog did
        // not touch the text.
        dialog->dialogText->text = "scene text";
        engine.Frame(kFrame);
        EXPECT_EQ(dialog->dialogText->text, c.text);
    }
}

}  // namespace
}  // namespace MirvoEditor
