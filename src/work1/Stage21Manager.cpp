// Stage 21's script.
#include "work1/Stage21Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kScoop = "Item/m40_scoop_pop";
const std::string kSeaweed = "Item/m103_seaweed_pop";
}

void Stage21Manager::Register() {
    ComponentTypes::Register<Stage21Manager>()
        .Bind("TapSand2", &Stage21Manager::TapSand2)
        .Bind("TapSeaweed", &Stage21Manager::TapSeaweed)
        .Bind("TapHole5_R", &Stage21Manager::TapHole5_R)
        .Bind("TapHole5_L", &Stage21Manager::TapHole5_L);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage21Manager::Register);

Stage21Manager::Stage21Manager() : StageScript(21) {
    Movers({&otsuAway, &otsuStop, &yanWalk});
    // Each dug hole replaces its `hole4` picture with the `hole5` one, whose tap handler then
    // plays the ending for that side.
    Drops({
        // The shovel stays in the bar for the other hole.
        {.item = kScoop, .tags = {"eventPoint"}, .keepItem = true, .action = [this](const std::string&) {
             Remove(hole4_R);
             Show(hole5_R);
             Effect("dig");
         }},
        {.item = kScoop, .tags = {"hole"}, .keepItem = true, .action = [this](const std::string&) {
             Remove(hole4_L);
             Show(hole5_L);
             Effect("dig");
         }},
        {.item = kSeaweed, .tags = {"boss2"}, .action = [this](const std::string&) {
             Swap(boss63, boss51);
             // Both hole handlers read this to know whether `boss51` or `boss63` is the boss
             // picture now showing.
             usedSeaweed = true;
             Effect("clothe");
         }},
    });
}

void Stage21Manager::TapSand2() { PickUp(kScoop, "", sand2); }

void Stage21Manager::TapSeaweed() { PickUp(kSeaweed, "", seaweed); }

void Stage21Manager::TapHole5_R() {
    Block();
    Lock();
    if (usedSeaweed) {  // the clear path: the boss buries himself, seaweed over his eyes
        Swap(boss51, hole6);
        Place(hole6, {620, 118});
        Show(otsu1);
        // The two walks can run side by side because `yanWalk` counts in `yanMoveValue` and
        // `otsuAway` in `otsuMoveValue`.
        Set(yanWalk);
        Set(otsuAway);
        // Yan reads this only after the tough's walk and its waits, so setting it after the movers
        // is early enough.
        clear = true;
    } else {  // out A
        Swap(boss63, hole9);
        Place(hole9, {620, 118});
        Show(otsu1);
        Set(otsuStop);
    }
    Effect("set");
}

// Out C: the picture key is stored now, the out only after the tough's walk.
void Stage21Manager::TapHole5_L() {
    Block();
    Lock();
    Hide(usedSeaweed ? boss51 : boss63);
    Show(usedSeaweed ? hole6 : hole9);
    Set(yanWalk);
    // Both variants end in the same `kToughOut` constant, so the key that depends on the seaweed
    // can't be part of it and is chosen here.
    Store(usedSeaweed ? "PICTURE31" : "PICTURE30");
    Effect("set");
}

// Follows `yanWalk` on both sides of the beach, so it has to tell the clear path from the left
// hole's out.
Sequence Stage21Manager::Yan() {
    co_await Wait(0.5f);
    Swap(yanB4, yanB5);
    co_await Wait(1.0f);
    Swap(yanB5, yanB6);
    // On the clear path the ending belongs to `otsuAway`, whose callback calls Clear; going on
    // from here would also call Out.
    if (clear) co_return;
    Effect("punch");
    co_await Wait(1.0f);
    Out(kToughOut);
}
