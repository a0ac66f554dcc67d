// Stage 15's script.
#include "work1/Stage15Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kStand = "Item/m68_stand_pop";
}

void Stage15Manager::Register() {
    ComponentTypes::Register<Stage15Manager>()
        .Bind("TapLocker1_L", &Stage15Manager::TapLocker1_L)
        .Bind("TapLocker2_L", &Stage15Manager::TapLocker2_L)
        .Bind("TapLocker1_R", &Stage15Manager::TapLocker1_R)
        .Bind("TapLocker2_R", &Stage15Manager::TapLocker2_R)
        .Bind("TapStand", &Stage15Manager::TapStand)
        .Bind("TapEventPoint1", &Stage15Manager::TapEventPoint1)
        .Bind("TapEventPoint2", &Stage15Manager::TapEventPoint2)
        .Bind("TapEventPoint3", &Stage15Manager::TapEventPoint3);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage15Manager::Register);

Stage15Manager::Stage15Manager() : StageScript(15) {
    Movers({&otsuAway, &otsuStop, &policeStop});
    Drops({
        // The same picture the pick-up hid comes back in the middle of the room.
        {.item = kStand, .tags = {"eventPoint"}, .action = [this](const std::string&) {
             Show(stand);
             Place(stand, {152, 109});
             usedStand = true;
             Effect("set");
         }},
    });
}

void Stage15Manager::TapLocker1_L() { OpenLocker(locker1_L); }
void Stage15Manager::TapLocker2_L() { CloseLocker(locker1_L); }
void Stage15Manager::TapLocker1_R() { OpenLocker(locker1_R); }
void Stage15Manager::TapLocker2_R() { CloseLocker(locker1_R); }

// Hidden, not removed: the drop shows it again.
void Stage15Manager::TapStand() {
    Hide(stand);
    PickUp(kStand, "");
}

// Out B through either side door: the boss goes to look and the police are behind it.
void Stage15Manager::TapEventPoint1() {
    Block();
    Lock();
    Swap(boss2, boss13);
    Place(boss13, {-206, 36});
    StartSequence(Police(1));
    Effect("set");
}

void Stage15Manager::TapEventPoint3() {
    Block();
    Lock();
    Swap(boss2, boss13);
    StartSequence(Police(3));
    Effect("set");
}

Sequence Stage15Manager::Police(int point) {
    Show(police1);
    Set(policeStop);
    Effect("policeStop");
    Effect("ex");
    if (point == 3) Place(police1, {-439, 153});
    co_await Wait(0.5f);
    Swap(boss13, boss41);
    if (point == 1) Place(boss41, {-219, 36});
}

// The dash for the exit: behind the coat stand the boss sees nothing.
void Stage15Manager::TapEventPoint2() {
    if (usedStand)
        Dash(boss2, boss42, otsuAway);
    else
        Dash(boss2, boss16, otsuStop);
}

