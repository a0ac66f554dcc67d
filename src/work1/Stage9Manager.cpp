// Stage 9's script.
#include "work1/Stage9Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
// Two routes end this stage, and each is started by one tap. The drops raise tireCount, and
// TapEventPoint reads it once to choose between otsuAway, which leads on to bossAway and Clear,
// and otsuStop, which leads to CaughtFlow and Out. TapHole1 takes the otsuStop route whatever the
// count. Both worker movers share otsuMoveValue, which is not set back here, so a visit has one
// walk; Block and Lock come first on both routes.
const std::string kTire = "Item/m37_tire1_pop";
const std::string kScoop = "Item/m40_scoop_pop";
}

void Stage9Manager::Register() {
    ComponentTypes::Register<Stage9Manager>()
        .Bind("TapScoop", &Stage9Manager::TapScoop)
        .Bind("TapTire1a", &Stage9Manager::TapTire1a)
        .Bind("TapTire1b", &Stage9Manager::TapTire1b)
        .Bind("TapTire1c", &Stage9Manager::TapTire1c)
        .Bind("TapHole1", &Stage9Manager::TapHole1)
        .Bind("TapEventPoint", &Stage9Manager::TapEventPoint);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage9Manager::Register);

Stage9Manager::Stage9Manager() : StageScript(9) {
    Movers({&otsuAway, &otsuStop, &bossAway});
    Drops({
        // Each tyre goes on top of the stack; a fifth only thuds.
        {.item = kTire, .tags = {"eventPoint"}, .action = [this](const std::string&) {
             // Built when the drop happens, because the picture fields are still null while the
             // constructor runs. The first drop finds tireCount 1, shows next[0] and makes it 2;
             // the third makes it 4, and the range check then keeps the index inside the array.
             GameObject* const next[] = {tire2_2, tire2_3, tire2_4};
             if (tireCount >= 1 && tireCount <= 3) {
                 Show(next[tireCount - 1]);
                 ++tireCount;
             }
             Effect("set");
         }},
        {.item = kScoop, .tags = {"sand"}, .action = [this](const std::string&) {
             Show(hole1);
             Effect("dig");
         }},
    });
}

void Stage9Manager::TapScoop() { PickUp(kScoop, "ITEM9", scoop); }

// Only the first tyre counts for the item collection.
void Stage9Manager::TapTire1a() { PickUp(kTire, "ITEM8", tire1a); }
void Stage9Manager::TapTire1b() { PickUp(kTire, "", tire1b); }
void Stage9Manager::TapTire1c() { PickUp(kTire, "", tire1c); }

// Out B: the worker crawls through the dug hole and comes up right under the boss's nose.
void Stage9Manager::TapHole1() {
    Block();
    Lock();
    Hide(boss2);
    Swap(hole1, hole2);
    Show(otsu1);
    Effect("set");
    Move(otsu1, {740, 0});
    holeOut = true;
    Set(otsuStop);
}

// The worker makes his run past the tyre stack: hidden behind four, seen over fewer.
void Stage9Manager::TapEventPoint() {
    Block();
    Lock();
    Swap(boss2, boss19);
    Effect("set");
    if (tireCount != 4) {
        Set(otsuStop);
        Show(otsu1);
    } else {
        Set(otsuAway);
    }
}

void Stage9Manager::OtsuAwayEnd() {
    Swap(boss19, boss4);
    Effect("boss4");
    After(1.0f, [this] { ClearFlow(); });
}

void Stage9Manager::ClearFlow() {
    Set(bossAway);
    Effect("bossAway");
}

Sequence Stage9Manager::CaughtFlow() {
    co_await Wait(0.5f);
    Swap(otsu1, otsu2);
    Effect("question");
    if (holeOut) Move(otsu2, {740, 0});
    co_await Wait(1.0f);
    Out(holeOut ? kUpOutOfTheHole : kSeenOverTheTires);
}
