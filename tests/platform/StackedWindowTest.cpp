// Stacked windows show one at a time: the frontmost open one covers the open ones behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/App.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PngPixels.hpp"
#include "platform/PointerInput.hpp"
#include "platform/SdlPresenter.hpp"
#include "platform/StackedWindow.hpp"

namespace {

class StackedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = engine.CreateObject("UI");
        for (GameObject*& w : windows) {
            w = engine.CreateObject("Window" + std::to_string(&w - windows), ui);
            w->transform.sizeDelta = {400, 400};
            w->AddComponent<ImageComponent>();
            w->SetActive(false);
            w->AddComponent<StackedWindow>();
        }
    }
    // One letter per window, back to front: '-' closed, 'o' open and shown, 'c' open but covered.
    std::string State() const {
        std::string s;
        for (const GameObject* w : windows) s += !w->activeSelf() ? '-' : w->covered() ? 'c' : 'o';
        return s;
    }
    Engine engine;
    GameObject* ui = nullptr;
    GameObject* windows[3] = {};
};

TEST_F(StackedWindowTest, OnlyTheFrontmostOpenWindowShows) {
    const struct {
        int window;
        bool open;
        const char* state;
    } steps[] = {
        {0, true, "o--"},   // the result window
        {1, true, "co-"},   // a panel over it
        {2, true, "cco"},   // a message over both
        {2, false, "co-"},  // closing the top shows the one below
        {0, false, "-o-"},  // a covered window closed meanwhile stays closed
        {1, false, "---"},
        {1, true, "-o-"},
        {0, true, "co-"},   // opened behind: covered at once
        {0, false, "-o-"},
    };
    for (const auto& step : steps) {
        windows[step.window]->SetActive(step.open);
        EXPECT_EQ(State(), step.state) << "window " << step.window << (step.open ? " opened" : " closed");
    }
}

TEST_F(StackedWindowTest, ACoveredWindowTakesNoTaps) {
    windows[0]->SetActive(true);
    windows[1]->SetActive(true);
    windows[1]->transform.sizeDelta = {100, 100};
    EXPECT_EQ(engine.input().Raycast({150, 0}), nullptr) << "the covered window around the small one is not hit";
    EXPECT_EQ(engine.input().Raycast({0, 0}), windows[1]);
    windows[1]->SetActive(false);
    EXPECT_EQ(engine.input().Raycast({150, 0}), windows[0]);
}

TEST_F(StackedWindowTest, ACoveredWindowIsNotDrawn) {
    // A red window with a small blue one over it: around the blue one the screen stays black.
    windows[0]->GetComponent<ImageComponent>()->color = {1, 0, 0, 1};
    windows[1]->GetComponent<ImageComponent>()->color = {0, 0, 1, 1};
    windows[1]->transform.sizeDelta = {100, 100};
    windows[0]->SetActive(true);
    windows[1]->SetActive(true);
    AppOptions options;
    options.headless = true;
    std::string error;
    auto presenter = CreateSdlPresenter(options, &error);
    ASSERT_TRUE(presenter) << error;
    const auto file = std::filesystem::temp_directory_path() / "stacked-window-shot.png";
    ASSERT_TRUE(presenter->Screenshot(engine, file, &error)) << error;
    const auto shot = ReadPng(file, &error);
    std::filesystem::remove(file);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->At(360 + 150, 640), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(shot->At(360, 640), (Rgba8{0, 0, 255, 255}));
}

}  // namespace
