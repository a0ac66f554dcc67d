// Stage 22's script.
#include "work1/Stage22Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"

namespace {
const std::string kRod = "Item/m52_rod1_pop";
const std::string kHair = "Item/m54_hair_pop";
const std::string kChair = "Item/m111_chair_pop";
}

// GetRod and GetHair are not taps: After calls them by these strings, so a renamed binding must be
// changed in the After calls too.
void Stage22Manager::Register() {
    ComponentTypes::Register<Stage22Manager>()
        .Bind("TapBoy5", &Stage22Manager::TapBoy5)
        .Bind("GetRod", &Stage22Manager::GetRod)
        .Bind("GetHair", &Stage22Manager::GetHair)
        .Bind("TapChair", &Stage22Manager::TapChair)
        .Bind("TapMark", &Stage22Manager::TapMark);
}

Stage22Manager::Stage22Manager() : StageScript(22) {
    Movers({&otsuAway, &otsuStop});
    Drops({
        {.item = kRod, .tags = {"okama"}, .action = [this](const std::string&) {
             // The block lasts until GetHair runs one second later, which lifts it and puts boss2
             // back.
             Block();
             Hide(boss2);
             Show(boss13);
             Show(rod2);
             Effect("rod");
             After(1.0f, "GetHair");
         }},
        {.item = kChair, .tags = {"eventPoint"}, .action = [this](const std::string&) {
             // TapChair hid the chair when it was picked up, so it is shown again before being
             // moved to its new place. With usedChair set, the next tap on it starts an ending.
             Show(chair);
             Place(chair, {-426, -9});
             usedChair = true;
             Effect("set");
         }},
        {.item = kHair, .tags = {"boss2"}, .action = [this](const std::string&) {
             Hide(boss2);
             Show(boss36);
             // boss36 now replaces boss2. TapChair relies on this flag to hide the right one, and
             // TapMark to do nothing.
             usedHair = true;
             Effect("clothe");
         }},
    });
}

void Stage22Manager::Fields(FieldVisitor& f) {
    f.Field("boss2", boss2);
    f.Field("boss13", boss13);
    f.Field("boss15", boss15);
    f.Field("boss36", boss36);
    f.Field("boss40", boss40);
    f.Field("boss53", boss53);
    f.Field("otsu1", otsu1);
    f.Field("otsu2", otsu2);
    f.Field("boy3", boy3);
    f.Field("boy4", boy4);
    f.Field("boy5", boy5);
    f.Field("okama9", okama9);
    f.Field("okama10", okama10);
    f.Field("chair", chair);
    f.Field("rod1", rod1);
    f.Field("rod2", rod2);
}

// The boss fishes the boy's balloon down, then leaves the rod to the worker.
void Stage22Manager::TapBoy5() {
    Block();
    Hide(boy5);
    Show(boy3);
    Hide(boss2);
    Show(boss40);
    Show(rod1);
    After(1.0f, "GetRod");
    Effect("balloon");
}

// Ends the balloon scene that TapBoy5 blocked input for: the rod goes to the bar and the standing
// boss returns, ready to be hidden again by the next step.
void Stage22Manager::GetRod() {
    Unblock();
    PickUp(kRod, "");
    Hide(boss40);
    Hide(rod1);
    Show(boss2);
    Hide(boy3);
    Show(boy4);
}

void Stage22Manager::GetHair() {
    Unblock();
    PickUp(kHair, "");
    Hide(boss13);
    Hide(rod2);
    Hide(okama10);
    Show(okama9);
    Show(boss2);
    // Arms TapChair, which clears the flag again when it hands over the chair.
    usedRod = true;
}

// One handler covers the chair's whole life. Before the hair is fetched both flags are false and a
// tap does nothing; after GetHair a tap picks the chair up; once it has been dropped at its place,
// a tap ends the stage, by usedHair in a clear or an out.
void Stage22Manager::TapChair() {
    if (usedRod) {  // freed by the okama: it can be carried off
        Hide(chair);
        PickUp(kChair, "ITEM24");
        // Must be cleared here, or the tap after the chair is set down would pick it up again
        // instead of reaching the usedChair branch.
        usedRod = false;
    } else if (usedChair) {
        Block();
        Lock();
        if (usedHair) {  // the clear path
            Hide(boss36);
            Show(boss53);
            Show(otsu1);
            Set(otsuAway);
        } else {  // out B: the boss looks in at the window
            Hide(boss2);
            Show(boss15);
            // TapMark shows the same boss15 without moving it, so the place by the window is set
            // only on this path.
            Place(boss15, {-424, 188});
            Show(otsu1);
            Set(otsuStop);
        }
        Effect("set");
    }
}

// Out A: the window is out of reach without the chair.
void Stage22Manager::TapMark() {
    // With the chair in place the ending belongs to TapChair. With the hair given, boss36 is on
    // screen and the lines below, which hide only boss2, would leave it standing.
    if (usedChair || usedHair) return;
    Block();
    Lock();
    Hide(boss2);
    Show(boss15);
    Show(otsu1);
    Set(otsuStop);
    Effect("set");
}
