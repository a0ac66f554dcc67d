// Native advertisements: the placeholder's one measurement per run in screen pixels, the controller's
// rule for the first Work 2 stage's clear panel, and the simulated card over the placeholder.
#include <gtest/gtest.h>

#include <string>

#include "PublisherFixture.hpp"
#include "platform/Device.hpp"
#include "platform/GameObject.hpp"
#include "publisher/NativeADController.hpp"
#include "publisher/NativeAd.hpp"
#include "publisher/SimulatedAdNetwork.hpp"
#include "publisher/VashelAdManager.hpp"

namespace {

// Checks how a placeholder on the canvas becomes a rectangle in screen pixels, when the controller
// asks for the native advertisement, and where the simulated card is drawn. The constructor makes
// one canvas unit two pixels wide: the 720 by 1280 canvas covers 1440 by 2560 of the 1640 by 2560
// window, which leaves a bar of 100 pixels on each side. The first successful measurement is kept
// for the run, so a test has to set up the screen, canvas and placeholder before it reads a value.
class NativeAdTest : public PublisherFixture {
protected:
    NativeAdTest() {
        // A window of twice the canvas's size with 100 pixels of bars left and right.
        Device::SetScreenSize({1640, 2560});
        canvas = engine.CreateObject("Canvas");
        canvas->transform.sizeDelta = {720, 1280};
    }
    NativeAd* Placeholder(const std::string& name, Vec2 position, Vec2 size, bool horizontal = false) {
        GameObject* object = engine.CreateObject(name, canvas);
        object->transform.localPosition = {position.x, position.y, 0};
        object->transform.sizeDelta = size;
        NativeAd* ad = object->AddComponent<NativeAd>();
        // Set after the component is added and still honoured by the horizontal test, so the
        // measurement must not be taken while the component is being created.
        ad->horizontal = horizontal;
        return ad;
    }
    GameObject* canvas = nullptr;
};

TEST_F(NativeAdTest, MeasuredOnceInScreenPixelsAndKeptForTheRun) {
    Placeholder("First", {0, -548}, {640, 150});
    // Positions are centres measured from the canvas's centre, so the left edge is 360 - 320 = 40
    // units in: 100 + 80 = 180 pixels.
    EXPECT_FLOAT_EQ(NativeAd::GetX(), 100 + 40 * 2);
    // Pixels count down from the top while canvas y grows upwards. The top edge is 640 + 548 - 75
    // = 1113 units down, or 2226 pixels.
    EXPECT_FLOAT_EQ(NativeAd::GetY(), (640 + 548 - 75) * 2);
    EXPECT_FLOAT_EQ(NativeAd::GetWidth(), 640 * 2);
    EXPECT_FLOAT_EQ(NativeAd::GetHeight(), 150 * 2);
    NativeAd* second = Placeholder("Second", {0, 300}, {200, 100});
    EXPECT_EQ(NativeAd::Run().s_instance.get(), second) << "the later placeholder is the current one";
    // Measuring the second placeholder would have given (640 - 300 - 50) * 2 = 580 here and a
    // width of 400.
    EXPECT_FLOAT_EQ(NativeAd::GetY(), (640 + 548 - 75) * 2) << "the first measurement stays";
    EXPECT_FLOAT_EQ(NativeAd::GetWidth(), 640 * 2);
}

TEST_F(NativeAdTest, HorizontalCardIsAtMostSixFifthsAsWideAsTallAndCentred) {
    Placeholder("Card", {0, 0}, {600, 200}, true);
    // 1200 x 400 pixels: the width shrinks to 480, the left edge moves in by 360.
    EXPECT_FLOAT_EQ(NativeAd::GetWidth(), 480);
    EXPECT_FLOAT_EQ(NativeAd::GetHeight(), 400);
    // Half of the 1200 - 480 = 720 pixels taken off the width goes to the left edge. That puts it
    // at 580, and 580 + 240 = 820 is still the middle of the window.
    EXPECT_FLOAT_EQ(NativeAd::GetX(), 100 + 60 * 2 + 360);
    EXPECT_FLOAT_EQ(NativeAd::GetY(), 1280 - 200);
}

TEST_F(NativeAdTest, NoPlaceholderYetLogsAndMeasuresNothing) {
    EXPECT_EQ(NativeAd::GetWidth(), 0);
    EXPECT_TRUE(Logged("s_instance == null "));
    // A read without a placeholder must not use up the run's one measurement, so a placeholder
    // made later can still be measured.
    EXPECT_TRUE(NativeAd::Run().firstFlg);
}

struct ControllerCase {
    const char* name;
    const char* panel;
    int progress;
    bool shown;
};

class NativeAdControllerRule : public NativeAdTest, public ::testing::WithParamInterface<ControllerCase> {};

TEST_P(NativeAdControllerRule, ShownWhileThePanelIsActiveExceptTheFirstStagesClear) {
    const ControllerCase& c = GetParam();
    NativeADController::Work2Progress() = [p = c.progress] { return p; };
    VashelAdManager::Instance().Init();
    GameObject* panel = engine.CreateObject(c.panel, canvas);
    // Switched off while its parts are added, so that the one activation below finds the
    // placeholder and the controller both in place.
    panel->SetActive(false);
    Placeholder("Placeholder", {0, -548}, {640, 150})->gameObject().SetParent(panel);
    panel->AddComponent<NativeADController>();
    panel->SetActive(true);
    EXPECT_EQ(sdk.Count("showNativeAd"), c.shown ? 1 : 0);
    panel->SetActive(false);
    // The removal is sent when the panel goes inactive even if nothing was shown, and just once
    // over the whole test.
    EXPECT_EQ(sdk.Count("removeNativeAd"), 1);
}

// Only the clear panel at progress 1 holds the advertisement back; progress 0 or 2, or the
// game-over panel at 1, lets it through.
INSTANTIATE_TEST_SUITE_P(Cases, NativeAdControllerRule,
                         ::testing::Values(ControllerCase{"FirstStageClear", "Panel_GameClear", 1, false},
                                           ControllerCase{"LaterStageClear", "Panel_GameClear", 2, true},
                                           ControllerCase{"FreshSaveClear", "Panel_GameClear", 0, true},
                                           ControllerCase{"FirstStageFail", "Panel_GameOver", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativeAdTest, SimulatedCardFillsThePlaceholderUntilRemoved) {
    // Takes the fixture's scripted SDK out, so that the simulated network answers the calls that
    // follow.
    NorvikNativeSdk::SetCurrent(nullptr);
    SimulatedAdNetwork::Options options;
    SimulatedAdNetwork& network = SimulatedAdNetwork::Install(options);
    NativeAd* ad = Placeholder("Placeholder", {0, -548}, {640, 150});
    VashelAdManager::Instance().Init();
    ad->ShowNativeAd();
    GameObject* card = network.nativeCard();
    ASSERT_NE(card, nullptr);
    // The pixel rectangle has to convert back to the placeholder's own place: its middle is 180 +
    // 640 = 820, and (820 - 100) / 2 - 360 = 0. The tolerance covers float rounding on the way.
    EXPECT_NEAR(card->transform.WorldCenter().x, 0, 0.01);
    EXPECT_NEAR(card->transform.WorldCenter().y, -548, 0.01);
    EXPECT_NEAR(card->transform.Size().x, 640, 0.01);
    EXPECT_NEAR(card->transform.Size().y, 150, 0.01);
    VashelAdManager::Instance().HideNative(false);
    EXPECT_EQ(network.nativeCard(), nullptr);
}

}  // namespace
