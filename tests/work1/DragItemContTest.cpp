// Dragging an item out of its slot: the drop goes to the tag entered last, a refused drop or a drop over
// nothing sends the item back, an accepted one frees the slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRunState.hpp"
#include "platform/Engine.hpp"
#include "platform/RunState.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/PointerInput.hpp"
#include "platform/TriggerContacts.hpp"
#include "work1/DragItemCont.hpp"
#include "work1/StageScript.hpp"

namespace {

// Takes the bucket anywhere but the "wall"; records every offer.
class DropStage : public StageScript {
public:
    static constexpr std::string_view kTypeName = "DropStage";
    std::string_view TypeName() const override { return kTypeName; }
    DropStage() : StageScript(2) {
        Drops({{.item = "Item/bucket", .tags = {"well", "store"},
                .action = [this](const std::string& tag) { accepted.push_back(tag); }}});
    }
    void Start() override {}  // no stage screen here
    std::vector<std::string> accepted;
};

class DragItemContTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage = engine.CreateObject("StageManager")->AddComponent<DropStage>();
        // Both targets overlap between x = 100 and 140.
        Target("well", {60, 200}, {160, 100});
        Target("store", {180, 200}, {160, 100});
        Target("wall", {-200, 200}, {100, 100});
        slot = engine.CreateObject("Item1");
        slot->transform.sizeDelta = {120, 120};
        slot->transform.localPosition = {-272, -400, 0};
        slot->AddComponent<ImageComponent>();
        slot->AddComponent<Collider2D>()->size = {20, 20};
        drag = slot->AddComponent<DragItemCont>();
        drag->myName = "Item/bucket";
        engine.Frame(1 / 60.f);
    }
    void Target(const char* tag, Vec2 at, Vec2 size) {
        GameObject* o = engine.CreateObject(tag);
        o->SetTag(tag);
        o->transform.sizeDelta = size;
        o->transform.localPosition = {at.x, at.y, 0};
        o->AddComponent<Collider2D>();
    }
    // Press on the slot, move through the points (a frame at each), release at the last.
    void DragThrough(std::initializer_list<Vec2> points) {
        engine.input().Press({-272, -400});
        engine.Frame(1 / 60.f);
        Vec2 last;
        for (Vec2 p : points) {
            engine.input().Move(p);
            engine.Frame(1 / 60.f);
            last = p;
        }
        engine.input().Release(last);
        engine.Frame(1 / 60.f);
    }

    GameRunState run;  // a fresh run: clock, device, settings, every run-wide value
    Engine engine;
    DropStage* stage = nullptr;
    GameObject* slot = nullptr;
    DragItemCont* drag = nullptr;
};

TEST_F(DragItemContTest, TheDropGoesToTheTagEnteredLast) {
    // Into the well, on into the overlap (entering the store), then leaving the well: the store keeps it.
    DragThrough({{-100, -100}, {40, 200}, {120, 200}, {200, 200}});
    EXPECT_EQ(stage->accepted, (std::vector<std::string>{"store"}));
    EXPECT_FALSE(slot->activeSelf()) << "the bucket is used up";
    EXPECT_TRUE(drag->myName.empty());
    EXPECT_EQ(slot->transform.localPosition, (Vec3{-272, -400, 0})) << "hidden at its own place";
}

TEST_F(DragItemContTest, OverlappingTwoTargetsTheLaterEntryCounts) {
    DragThrough({{-100, -100}, {40, 200}, {120, 200}});
    EXPECT_EQ(stage->accepted, (std::vector<std::string>{"store"}));
}

TEST_F(DragItemContTest, ARefusedDropOrADropOverNothingSendsTheItemBack) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;
    };
    const Case cases[] = {
        {"refused by the stage", {{-150, 0}, {-200, 200}}},
        {"crossed the well, let go over nothing", {{40, 200}, {40, 400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.input().Press({-272, -400});
        engine.Frame(1 / 60.f);
        for (Vec2 p : c.path) {
            engine.input().Move(p);
            engine.Frame(1 / 60.f);
        }
        engine.input().Release(c.path.back());
        engine.Frame(1 / 60.f);
        EXPECT_TRUE(stage->accepted.empty());
        EXPECT_TRUE(slot->activeSelf());
        EXPECT_EQ(drag->myName, "Item/bucket");
        EXPECT_EQ(slot->transform.localPosition, (Vec3{-272, -400, 0}));
        engine.Frame(1 / 60.f);
        EXPECT_TRUE(drag->receivingObjTag.empty()) << "back in the bar it touches nothing";
    }
}

}  // namespace
