// The back key presses the frontmost back button that a tap could reach, and nothing else.
#include <gtest/gtest.h>

#include <string>

#include "platform/BackButton.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PointerInput.hpp"

namespace {

// Writes its object's name and a space into the shared log on each click, so the log shows both
// who was pressed and in which order. The log pointer must be set before the first click, as it is
// used unchecked.
class Clicks : public Component {
public:
    static constexpr std::string_view kTypeName = "Clicks";
    std::string_view TypeName() const override { return kTypeName; }
    std::string* log = nullptr;
    unsigned PointerHandlers() const override { return kPointerClick; }
    void OnPointerClick(const PointerEvent&) override { *log += gameObject().name() + " "; }
};

class BackButtonTest : public ::testing::Test {
protected:
    // Objects made later lie in front of earlier ones, so the order of the calls matters. With
    // back set to false the object still takes clicks but is no candidate for the back key.
    GameObject* Button(const char* name, Vec2 pos, GameObject* parent = nullptr, bool back = true) {
        GameObject* o = engine.CreateObject(name, parent);
        o->transform.sizeDelta = {100, 100};
        o->transform.localPosition = {pos.x, pos.y, 0};
        o->AddComponent<ImageComponent>();
        o->AddComponent<Clicks>()->log = &log;
        if (back) o->AddComponent<BackButton>();
        return o;
    }
    Engine engine;
    std::string log;
};

TEST_F(BackButtonTest, TheFrontmostReachableBackButtonIsPressed) {
    EXPECT_FALSE(BackButton::PressFrontmost(engine)) << "a screen without one ignores the key";
    Button("menu", {-200, 500});
    GameObject* window = Button("window", {0, 0}, nullptr, false);
    // Large enough to cover the menu button at (-200, 500).
    window->transform.sizeDelta = {720, 1280};
    GameObject* close = Button("close", {250, 400}, window);
    EXPECT_TRUE(BackButton::PressFrontmost(engine));
    EXPECT_EQ(log, "close ") << "the window's close button is in front of the menu";

    // The window takes clicks itself but has no BackButton. With close switched off, the key
    // therefore neither presses the window nor reaches through it to the menu.
    close->SetActive(false);
    EXPECT_FALSE(BackButton::PressFrontmost(engine)) << "the menu is under the window: no tap could reach it";
    window->SetActive(false);
    EXPECT_TRUE(BackButton::PressFrontmost(engine));
    EXPECT_EQ(log, "close menu ");

    // Nothing lies at (0, 0) now, so the press hits no object. It still blocks the key until it is
    // released, and the log stays as it was.
    engine.input().Press({0, 0});
    EXPECT_FALSE(BackButton::PressFrontmost(engine)) << "not in the middle of a press";
    engine.input().Release({0, 0});
    EXPECT_EQ(log, "close menu ");
}

}  // namespace
