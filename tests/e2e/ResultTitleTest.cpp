// The result windows' titles on screen: in every language the title's white letters sit inside the body of
// the ribbon, between its stars, centred.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameRunState.hpp"
#include "level/UIHandler.hpp"
#include "platform/App.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/PngPixels.hpp"
#include "platform/RunState.hpp"
#include "platform/SdlPresenter.hpp"
#include "publisher/AnalyticsJournal.hpp"
#include "shell/GameSetup.hpp"
#include "shell/TempDataFolder.hpp"

namespace MirvoEditor {
namespace {

namespace fs = std::filesystem;

// The ribbon art is 560 x 150: its body spans x 50 … 510 and y 20 … 124 (a 6-unit border), its stars reach
// in to x 96 and from x 464.
constexpr float kArtWidth = 560, kArtHeight = 150, kRibbonBottom = 124;
constexpr float kBodyLeft = 100, kBodyRight = 460, kBodyTop = 26, kBodyBottom = 118;
constexpr float kBodyCentreX = 280, kBodyCentreY = 72;

// The white letters of a title on `header`'s art above the ribbon's lower edge (the window's picture starts
// below it), in art units, y down from the art's top.
struct Letters {
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    bool any() const { return right > left; }
};
Letters FindLetters(const PngPixels& shot, const GameObject& header) {
    const Vec2 centre = header.transform.WorldCenter();
    const Vec2 size = header.transform.Size();
    const float x0 = centre.x - size.x / 2, y0 = centre.y + size.y / 2;  // the art's top-left on the canvas
    Letters letters;
    for (int py = 0; py < shot.height; ++py)
        for (int px = 0; px < shot.width; ++px) {
            const Rgba8 p = shot.At(px, py);
            if (p.r < 248 || p.g < 248 || p.b < 248) continue;
            const float ax = (static_cast<float>(px) - 360 - x0) * kArtWidth / size.x;
            const float ay = (y0 - (640 - static_cast<float>(py))) * kArtHeight / size.y;
            if (ax < 0 || ax > kArtWidth || ay < 0 || ay > kRibbonBottom) continue;
            letters = {std::min(letters.left, ax), std::max(letters.right, ax), std::min(letters.top, ay),
                       std::max(letters.bottom, ay)};
        }
    return letters;
}

class ResultTitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Log::SetQuiet(true);
    }
    void TearDown() override {
        AnalyticsJournal::Close();
        Log::SetQuiet(false);
    }
    GameRunState run;  // a new run of the game
    TempDataFolder folder;
};

TEST_F(ResultTitleTest, EveryTitleSitsCentredInsideItsRibbon) {
    // Both tutorials done: no overlay dims the windows.
    std::ofstream(folder.path() / "SaveData") << R"({"_isTutorialWatch":true,"_isTutorial2Watch":true})";
    AppOptions options;
    options.headless = true;
    GameOptions game;
    game.levelFile = fs::path(GAME_SOURCE_DIR) / "tests/e2e/fixtures/levels/w2_coffee.json";
    std::string error;
    auto presenter = CreateSdlPresenter(options, &error);
    ASSERT_TRUE(presenter) << error;
    const fs::path shotFile = folder.path() / "shot.png";
    for (const char* lang : {"ja", "en", "zh-Hans", "zh-Hant", "ko"}) {
        Device::SetLanguageOverride(lang);
        Engine engine;
        MakeGameHooks(game).beforeFirstScene(engine, options);
        ASSERT_TRUE(engine.LoadSceneNow("Game"));
        for (int frame = 0; frame < 120; ++frame) engine.Frame(1 / 60.f);  // past the opening fade
        auto* ui = engine.Find("Canvas/GameController")->GetComponent<UIHandler>();
        ASSERT_NE(ui, nullptr);
        for (GameObject* window : {ui->_GameClearWindow, ui->_GameClearLastWindow, ui->_GameOverWindow}) {
            SCOPED_TRACE(std::string(lang) + " " + window->name());
            ui->OpenWindow(window);
            engine.Frame(1 / 60.f);
            ASSERT_TRUE(presenter->Screenshot(engine, shotFile, &error)) << error;
            const auto shot = ReadPng(shotFile, &error);
            ASSERT_TRUE(shot) << error;
            const Letters letters = FindLetters(*shot, *window->Find("Header"));
            ui->CloseWindow();
            ASSERT_TRUE(letters.any()) << "no title on the ribbon";
            EXPECT_GE(letters.left, kBodyLeft);
            EXPECT_LE(letters.right, kBodyRight);
            EXPECT_GE(letters.top, kBodyTop);
            EXPECT_LE(letters.bottom, kBodyBottom);
            EXPECT_NEAR((letters.left + letters.right) / 2, kBodyCentreX, 6);
            // A descender (the g of "Caught!") pulls the letters' box down a little.
            EXPECT_NEAR((letters.top + letters.bottom) / 2, kBodyCentreY, 8);
        }
    }
}

}  // namespace
}  // namespace MirvoEditor
