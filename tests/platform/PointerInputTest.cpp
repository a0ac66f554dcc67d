// The front-to-back hit test and pointer events: click versus drag.
#include <gtest/gtest.h>

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PointerInput.hpp"
#include "platform/Sequence.hpp"
#include "platform/Tween.hpp"

namespace {

// Records the pointer calls it receives as words in one string, so a single comparison checks both
// which handlers ran and in what order. Each word ends in a space, so an expected string needs the
// trailing space as well.
class Probe : public Component {
public:
    static constexpr std::string_view kTypeName = "Probe";
    std::string_view TypeName() const override { return kTypeName; }
    std::string log;
    // One flag for each of the seven overrides below; keep the two in step.
    unsigned PointerHandlers() const override { return kPointerDown | kPointerUp | kPointerClick | kBeginDrag | kDrag | kEndDrag | kDrop; }
    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnPointerUp(const PointerEvent&) override { log += "up "; }
    void OnPointerClick(const PointerEvent&) override { log += "click "; }
    void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
    void OnDrag(const PointerEvent&) override { log += "drag "; }
    void OnEndDrag(const PointerEvent&) override { log += "end "; }
    void OnDrop(const PointerEvent&) override { log += "drop "; }
};

class PointerInputTest : public ::testing::Test {
protected:
    // The position is local to the parent and, with the default pivot, names the centre: a box of
    // 400 at the origin reaches from -200 to 200. The image carries the raycastTarget switch that
    // the hit test obeys.
    GameObject* Box(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = engine.CreateObject(name, parent);
        o->transform.sizeDelta = size;
        o->transform.localPosition = {pos.x, pos.y, 0};
        o->AddComponent<ImageComponent>();
        return o;
    }
    // A miss becomes "-", so hits and misses compare as plain strings.
    std::string HitName(Vec2 p) {
        GameObject* o = engine.input().Raycast(p);
        return o ? o->name() : "-";
    }
    Engine engine;
};

TEST_F(PointerInputTest, FrontToBackSkippingHiddenAndSwitchedOff) {
    Box("back", {0, 0}, {400, 400});
    GameObject* front = Box("front", {0, 0}, {100, 100});
    // All three boxes share a centre and this one is created last, so it would win at the origin
    // if it were not skipped.
    GameObject* off = Box("off", {0, 0}, {100, 100});
    off->GetComponent<ImageComponent>()->raycastTarget = false;
    EXPECT_EQ(HitName({0, 0}), "front") << "later siblings are in front; switched-off hit testing is skipped";
    // 150 is beyond the half width 50 of "front" but within the 200 of "back".
    EXPECT_EQ(HitName({150, 0}), "back");
    front->SetActive(false);
    EXPECT_EQ(HitName({0, 0}), "back");
    EXPECT_EQ(HitName({300, 0}), "-");
    std::vector<GameObject*> all;
    // Shown again, so that the list has two entries; "off" must stay out of it.
    front->SetActive(true);
    engine.input().RaycastAll({0, 0}, all);
    // Fatal on failure, because the two index reads below need both entries.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "front");
    EXPECT_EQ(all[1]->name(), "back");
}

TEST_F(PointerInputTest, RotatedScaledAndMirroredRectangles) {
    struct Case {
        float rotation;
        Vec2 scale;
        Vec2 pivot;
        Vec2 point;
        bool hit;
    };
    // A 200 x 20 bar at the origin.
    const Case cases[] = {
        {0, {1, 1}, {0.5f, 0.5f}, {90, 0}, true},
        {0, {1, 1}, {0.5f, 0.5f}, {0, 50}, false},
        {90, {1, 1}, {0.5f, 0.5f}, {0, 90}, true},   // rotated upright
        {90, {1, 1}, {0.5f, 0.5f}, {90, 0}, false},
        {0, {-1, 1}, {0, 0.5f}, {-150, 0}, true},    // pivot at the left end, mirrored: it extends to the left
        {0, {-1, 1}, {0, 0.5f}, {150, 0}, false},
        {0, {2, 1}, {0.5f, 0.5f}, {190, 0}, true},
        {0, {0, 1}, {0.5f, 0.5f}, {0, 0}, false},    // collapsed to a line
    };
    GameObject* bar = Box("bar", {0, 0}, {200, 20});
    for (const auto& c : cases) {
        // One bar serves all the cases, so each sets rotation, scale and pivot anew and nothing is
        // left from the case before. Pivoted at its left end the bar spans 0 to 200; a scale of -1
        // turns that into -200 to 0, so -150 hits and 150 misses. A scale of 0 leaves no width,
        // and even the pivot point misses.
        bar->transform.localRotationZ = c.rotation;
        bar->transform.localScale = {c.scale.x, c.scale.y, 1};
        bar->transform.pivot = c.pivot;
        EXPECT_EQ(HitName(c.point) == "bar", c.hit) << "rotation " << c.rotation << " scale " << c.scale.x << " point "
                                                    << c.point.x << "," << c.point.y;
    }
}

TEST_F(PointerInputTest, ClickVersusDrag) {
    GameObject* target = Box("target", {0, 0}, {200, 200});
    // Spans x from 200 to 400, clear of the target's -100 to 100, so a release at 300 lands on
    // this box alone.
    GameObject* other = Box("other", {300, 0}, {200, 200});
    auto* t = target->AddComponent<Probe>();
    auto* o = other->AddComponent<Probe>();
    auto& input = engine.input();

    input.Press({0, 0});
    input.Move({5, 0});  // below the threshold: still a click
    input.Release({5, 0});
    EXPECT_EQ(t->log, "down up click ");

    t->log.clear();
    input.Press({0, 0});
    // 40 units count as a drag where 5 did not. For the two moves the log expects one begin and
    // two drags; on release the pressed object gets "up" before "end", and the object under the
    // pointer gets the drop.
    input.Move({40, 0});
    input.Move({300, 0});
    input.Release({300, 0});
    EXPECT_EQ(t->log, "down begin drag drag up end ") << "a drag is never a click";
    EXPECT_EQ(o->log, "drop ");

    t->log.clear();
    input.Press({0, 0});
    input.Release({300, 0});  // released elsewhere without dragging far enough to count as a drag step first
    // Only the absence of a click is asserted; whether this gesture also begins a drag is left
    // open.
    EXPECT_EQ(t->log.find("click"), std::string::npos);
}

TEST_F(PointerInputTest, HandlersBubbleUpToParents) {
    GameObject* panel = Box("panel", {0, 0}, {400, 400});
    auto* p = panel->AddComponent<Probe>();
    // The child has an image but no handlers and covers the pressed point, so the events reach the
    // panel's probe only by climbing from the child.
    Box("child", {0, 0}, {100, 100}, panel);
    engine.input().Press({0, 0});
    engine.input().Release({0, 0});
    EXPECT_EQ(p->log, "down up click ");
}

}  // namespace

namespace {

TEST(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentIsResized) {
    Engine engine;
    GameObject* panel = engine.CreateObject("panel");
    panel->transform.sizeDelta = {720, 1280};
    GameObject* top = engine.CreateObject("top", panel);
    top->transform.anchorMin = top->transform.anchorMax = {0.5f, 1};
    top->transform.pivot = {0.5f, 1};
    top->transform.sizeDelta = {720, 100};
    // Set after anchors, pivot and size, because an anchored offset has a meaning only relative to
    // them.
    top->transform.SetAnchoredPosition({0, 0});
    GameObject* stretched = engine.CreateObject("fill", panel);
    stretched->transform.anchorMin = {0, 0};
    stretched->transform.anchorMax = {1, 1};
    stretched->transform.sizeDelta = {0, 0};
    stretched->transform.SetAnchoredPosition({0, 0});

    // The children exist by now and must follow, so the resize goes through the method instead of
    // the plain field. The top edge moves from 1280 / 2 = 640 to 1100 / 2 = 550, and the child
    // anchored there with its pivot at its own top follows to 550. The stretched child adds a
    // sizeDelta of 0 to the whole parent size.
    panel->transform.SetSizeDelta({720, 1100});
    EXPECT_FLOAT_EQ(top->transform.WorldPosition().y, 550) << "stays at the top edge";
    EXPECT_EQ(stretched->transform.Size(), (Vec2{720, 1100}));
    EXPECT_FLOAT_EQ(stretched->transform.WorldCenter().y, 0);
}

}  // namespace

namespace {

class OneShot : public Component {
public:
    static constexpr std::string_view kTypeName = "OneShot";
    std::string_view TypeName() const override { return kTypeName; }
    // Not owned, and used unchecked by Fire, so it must be set before the first click.
    Button* button = nullptr;
    int runs = 0;
    void Fire() {
        ++runs;
        button->onClick.clear();  // removes itself (and everything else) while the list runs
    }
};

TEST(ButtonTest, ACallMayChangeTheListThatIsRunning) {
    // Binding comes first: the lookup of "OneShot.Fire" below relies on it.
    ComponentTypes::Register<OneShot>().Bind("Fire", &OneShot::Fire);
    Engine engine;
    GameObject* o = engine.CreateObject("b");
    o->transform.sizeDelta = {100, 100};
    o->AddComponent<ImageComponent>();
    auto* button = o->AddComponent<Button>();
    auto* shot = o->AddComponent<OneShot>();
    shot->button = button;
    const Operation* fire = ComponentTypes::FindOperation("OneShot.Fire");
    // The first call empties the list that holds both. Walking the live list would lose the second
    // call or read destroyed entries; two runs show that the click finishes the list it began
    // with. The second tap then finds the list empty, so the count stays at 2.
    button->onClick = {BoundCall{shot, fire, {}, "OneShot.Fire"}, BoundCall{shot, fire, {}, "OneShot.Fire"}};
    engine.input().Press({0, 0});
    engine.input().Release({0, 0});
    EXPECT_EQ(shot->runs, 2) << "the list runs as it was when the click came";
    engine.input().Press({0, 0});
    engine.input().Release({0, 0});
    EXPECT_EQ(shot->runs, 2);
}

// What a thing's tap may do, and whether the tap then answers with the "?".
class Reactions : public Component {
public:
    static constexpr std::string_view kTypeName = "Reactions";
    std::string_view TypeName() const override { return kTypeName; }
    // Not owned; the reactions that use it do so unchecked, so it must be set before the tap.
    GameObject* other = nullptr;
    void Nothing() {}
    void ShowOther() { other->SetActive(true); }
    // The delayed call itself changes nothing, so only the fact that it is pending can hold back
    // the question mark.
    void Later() { Invoke("Nothing", 1.0f); }
    void Tween() { gameObject().engine().tweens().Scale(*other, {2, 2, 1}, 0.5f); }
    void Wait() { StartSequence(WaitThenShow()); }
    Sequence WaitThenShow() {
        // Qualified because the member function Wait hides the global one here. The object is
        // still hidden when the tap is judged, so the running sequence has to count by itself.
        co_await ::Wait(0.5f);
        other->SetActive(true);
    }
};

TEST(ButtonTest, ATapThatChangesNothingAndStartsNothingAnswersWithTheQuestionMark) {
    ComponentTypes::Register<Reactions>()
        .Bind("Nothing", &Reactions::Nothing)
        .Bind("ShowOther", &Reactions::ShowOther)
        .Bind("Later", &Reactions::Later)
        .Bind("Tween", &Reactions::Tween)
        .Bind("Wait", &Reactions::Wait);
    const std::pair<const char*, bool> cases[] = {
        {"Nothing", true}, {"ShowOther", false}, {"Later", false}, {"Tween", false}, {"Wait", false}};
    for (const auto& [operation, answered] : cases) {
        SCOPED_TRACE(operation);
        // A new engine for each case, so a question mark or a pending call from one case cannot
        // affect the next.
        Engine engine;
        GameObject* thing = engine.CreateObject("thing");
        thing->transform.sizeDelta = {100, 100};
        thing->AddComponent<ImageComponent>();
        auto* button = thing->AddComponent<Button>();
        button->answersUnchangedTap = true;
        auto* reactions = thing->AddComponent<Reactions>();
        reactions->other = engine.CreateObject("other");
        reactions->other->AddComponent<ImageComponent>();
        // Hidden first, so that ShowOther really changes something.
        reactions->other->SetActive(false);
        const std::string name = std::string("Reactions.") + operation;
        button->onClick = {BoundCall{reactions, ComponentTypes::FindOperation(name), {}, name}};
        engine.input().Press({0, 0});
        engine.input().Release({0, 0});
        // No frame has run since the release, so the question mark must already exist by the end
        // of the release, before any timer or tween has advanced.
        GameObject* question = engine.FindByName("TapQuestion");
        EXPECT_EQ(question != nullptr, answered);
        if (question) {
            EXPECT_FALSE(question->GetComponent<ImageComponent>()->raycastTarget) << "it never takes a tap";
        }
    }
}

}  // namespace
