// Stage 12's script.
#include "work1/Stage12Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kRod = "Item/m52_rod1_pop";
const std::string kApple = "Item/m57_apple_pop";
const std::string kDress = "Item/m51_dress_pop";
const std::string kHair = "Item/m54_hair_pop";
const std::string kDressSet = "Item/m130_dressSet_pop";
}

void Stage12Manager::Register() {
    ComponentTypes::Register<Stage12Manager>()
        .Bind("TapShelf1", &Stage12Manager::TapShelf1)
        .Bind("TapShelf2", &Stage12Manager::TapShelf2)
        .Bind("TapRod1", &Stage12Manager::TapRod1)
        .Bind("TapApple", &Stage12Manager::TapApple)
        .Bind("TapDress", &Stage12Manager::TapDress)
        .Bind("TapOkama3", &Stage12Manager::TapOkama3)
        .Bind("TapEventPoint", &Stage12Manager::TapEventPoint);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage12Manager::Register);

Stage12Manager::Stage12Manager() : StageScript(12) {
    Movers({&otsuAway, &otsuStop});
    Drops({
        // The rod fishes the wig off the flamboyant one while the boss looks round.
        {.item = kRod, .tags = {"okama"}, .action = [this](const std::string&) {
             Block();
             Swap(boss2, rod2);
             Effect("rod");
             Show(boss13);
             Place(boss13, {300, -195});
             After(1.0f, [this] { RodToOkama_2(); });
         }},
        {.item = kDressSet, .tags = {"boss2"}, .action = [this](const std::string&) {
             Swap(boss2, boss33);
             usedDressSet = true;
             Effect("clothe");
         }},
    });
}

void Stage12Manager::FixedUpdate() {
    MergeDressSet();
    StageScript::FixedUpdate();
}

// Once the last piece's dialog is confirmed, the three pieces leave the bar together (they can only be in
// its first four slots: the rod, the fourth item, is used up before the wig comes) and the set arrives.
void Stage12Manager::MergeDressSet() {
    if (Shown(dialogPanel) || !getDress || !getApple || !getHair) return;
    Log::Info("reset");
    getDress = getApple = getHair = false;
    Hide(item1);
    Hide(item2);
    Hide(item3);
    Hide(item4);
    PickUp(kDressSet, "ITEM12");
}

// ---- taps ----

void Stage12Manager::TapShelf1() {
    Hide(shelf1);
    Effect("open");
}

void Stage12Manager::TapShelf2() {
    Show(shelf1);
    Effect("open");
}

void Stage12Manager::TapRod1() { PickUp(kRod, "ITEM13", rod1); }

void Stage12Manager::TapApple() {
    PickUp(kApple, "ITEM14", apple);
    getApple = true;
}

void Stage12Manager::TapDress() {
    PickUp(kDress, "", dress);
    getDress = true;
}

void Stage12Manager::RodToOkama_2() {
    Hide(rod2);
    Swap(boss13, boss2);
    PickUp(kHair, "");
    getHair = true;
    Swap(okama3, okama6);
    Unblock();
}

// Out B: the flamboyant one takes a fancy to the worker and dresses him up, in front of the boss.
void Stage12Manager::TapOkama3() {
    Block();
    Lock();
    Swap(boss2, boss13);
    Effect("set");
    StartSequence(OkamaFlow());
}

Sequence Stage12Manager::OkamaFlow() {
    co_await Wait(0.5f);
    Swap(okama3, okama4);
    co_await Wait(1.0f);
    Swap(okama4, okama5);
    Effect("clothe");
    co_await Wait(0.5f);
    Swap(boss13, boss14);
    Effect("ex");
    co_await Wait(1.0f);
    Out(kDressedOut);
}

// The worker heads for the door: past the boss lost in the mirror, or in full view.
void Stage12Manager::TapEventPoint() {
    if (usedDressSet)
        Dash(boss33, boss34, otsuAway);
    else
        Dash(boss2, boss15, otsuStop);
}
