// The fingerprint of what a frame shows: it moves with every drawn change and with nothing else.
#include <gtest/gtest.h>

#include <functional>

#include "platform/DrawnState.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PointerInput.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "platform/Time.hpp"

namespace {

// Runs every fixed step and changes nothing, as a stage script waiting for a tap does.
class Idler : public Component {
public:
    static constexpr std::string_view kTypeName = "Idler";
    std::string_view TypeName() const override { return kTypeName; }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++steps; }
    int updates = 0, steps = 0;
};

TEST(DrawnStateTest, MovesWithWhatIsDrawnAndNothingElse) {
    // Declared before the engine, so it ends after it; the picture given to the image below comes
    // from its resources.
    RunState run;
    // Time is kept in static state, so without this reset the test would start from whatever an
    // earlier test left.
    Time::Reset();
    Engine engine;
    GameObject* parent = engine.CreateObject("parent");
    GameObject* child = engine.CreateObject("child", parent);
    child->transform.sizeDelta = {100, 100};
    auto* image = child->AddComponent<ImageComponent>();
    child->AddComponent<Button>();
    auto* text = engine.CreateObject("label", parent)->AddComponent<TextComponent>();
    text->text = "Hello";
    GameObject* hidden = engine.CreateObject("tapArea", parent);
    // With an alpha of 0 the image draws nothing, which is why moving this object later must leave
    // the number alone.
    hidden->AddComponent<ImageComponent>()->color.a = 0;
    auto* idler = engine.CreateObject("idler")->AddComponent<Idler>();
    // Loaded before the first row, and checked, because the row that sets the sprite needs a real
    // picture to show a change.
    const Image* picture = run.resources().LoadImage("Sample/sample");
    ASSERT_NE(picture, nullptr);
    // At a sixtieth of a second each, the 0.5 s tween below gets one frame in its own row and 40
    // in the next, 41/60 = 0.68 s in all, so it has ended when the row after that is measured.
    auto frame = [&] { engine.Frame(1 / 60.f); };
    // One frame runs before any number is taken, so the first row compares frames of an engine
    // that is already running.
    engine.Frame(0.05f);

    // The rows run in order on the same engine and build on each other: "moved to where it is"
    // expects no change because the row before already set x to 20. Inserting or reordering rows
    // can change what a later one should expect.
    const struct {
        const char* what;
        std::function<void()> act;
        bool changes;
    } cases[] = {
        {"frames with updates and fixed steps", [&] { for (int i = 0; i < 10; ++i) frame(); }, false},
        {"an object moved", [&] { child->transform.localPosition.x = 20; }, true},
        {"moved to where it is", [&] { child->transform.localPosition.x = 20; }, false},
        {"its parent turned", [&] { parent->transform.localRotationZ = 10; }, true},
        {"scaled", [&] { child->transform.localScale = {2, 2, 1}; }, true},
        {"resized", [&] { child->transform.sizeDelta = {50, 100}; }, true},
        {"switched off", [&] { child->SetActive(false); }, true},
        {"switched off again", [&] { child->SetActive(false); }, false},
        {"switched back on", [&] { child->SetActive(true); }, true},
        {"covered by a window", [&] { child->SetCovered(true); }, true},
        {"uncovered", [&] { child->SetCovered(false); }, true},
        {"moved in the tree", [&] { child->SetAsLastSibling(); }, true},
        {"an empty holder added", [&] { engine.CreateObject("holder", parent); }, false},
        {"given a picture", [&] { image->sprite = picture; }, true},
        {"recoloured", [&] { image->color = {1, 0, 0, 1}; }, true},
        {"its image switched off", [&] { image->SetEnabled(false); }, true},
        {"and on", [&] { image->SetEnabled(true); }, true},
        {"a new text", [&] { text->text = "Bye"; }, true},
        {"a larger font", [&] { text->fontSize = 40; }, true},
        {"an invisible tap area moved", [&] { hidden->transform.localPosition.y = 300; }, false},
        {"a tween's frames", [&] { engine.tweens().MoveLocalY(*parent, 50, 0.5f); frame(); }, true},
        {"the frames until it ends", [&] { for (int i = 0; i < 40; ++i) frame(); }, true},
        {"a frame after it ended", frame, false},
        {"a press and release on nothing", [&] { engine.input().Press({300, 500}); engine.input().Release({300, 500}); frame(); }, false},
    };
    for (const auto& c : cases) {
        // Taken afresh for each row, so a row is judged by its own action and not by what earlier
        // rows changed.
        const uint64_t before = DrawnStateOf(engine);
        c.act();
        // Fails both ways: when a drawn change leaves the number as it was, and when an undrawn
        // one moves it.
        EXPECT_EQ(DrawnStateOf(engine) != before, c.changes) << c.what;
    }
    // Proves that fixed steps did run, so the first row's unchanged number is not merely that of
    // an engine standing still.
    EXPECT_GT(idler->steps, 0);
}

// The number depends on what is shown now and not on how it came about: switching off and on again
// returns to the first value, with no frame run in between.
TEST(DrawnStateTest, ShowingWhatWasShownGivesTheSameNumber) {
    RunState run;
    Engine engine;
    GameObject* object = engine.CreateObject("object");
    object->AddComponent<ImageComponent>();
    const uint64_t shown = DrawnStateOf(engine);
    object->SetActive(false);
    // Without this check a number that ignores the switch altogether would pass the comparison
    // below.
    EXPECT_NE(DrawnStateOf(engine), shown);
    object->SetActive(true);
    EXPECT_EQ(DrawnStateOf(engine), shown);
}

}  // namespace
