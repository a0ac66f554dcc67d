// Stage 18's script.
#include "work1/Stage18Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
// Plays out what the hammer and the two cracks lead to. Dropped on the right crack, the hammer
// runs HammerRight to an out; on the left one, HammerLeft swaps crack1_L for crack2 and gives
// control back. No flag records the opened crack, so the picture on show is the only trace of it.
// Tapping crack1_L starts otsuStop, tapping crack2 starts otsuAway and the clear.
const std::string kHummer = "Item/m88_hummer_pop";
}

void Stage18Manager::Register() {
    ComponentTypes::Register<Stage18Manager>()
        .Bind("TapLocker1_R", &Stage18Manager::TapLocker1_R)
        .Bind("TapLocker1_L", &Stage18Manager::TapLocker1_L)
        .Bind("TapLocker2_R", &Stage18Manager::TapLocker2_R)
        .Bind("TapLocker2_L", &Stage18Manager::TapLocker2_L)
        .Bind("TapHummer", &Stage18Manager::TapHummer)
        .Bind("TapCrack1_L", &Stage18Manager::TapCrack1_L)
        .Bind("TapCrack2", &Stage18Manager::TapCrack2);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage18Manager::Register);

Stage18Manager::Stage18Manager() : StageScript(18) {
    Movers({&otsuAway, &otsuStop, &bossAway});
    Drops({
        // Out B: the boss takes the hammer to the right crack and breaks the wall.
        {.item = kHummer, .tags = {"crack_R"}, .action = [this](const std::string&) {
             Block();
             Lock();
             Swap(boss2, boss61);
             Place(boss61, {604, 157});
             StartSequence(HammerRight());
         }},
        // The left crack opens into a way out; the boss goes back to his place.
        {.item = kHummer, .tags = {"crack_L"}, .action = [this](const std::string&) {
             Block();
             Swap(boss2, boss61);
             Place(boss61, {-239, 217});
             StartSequence(HammerLeft());
         }},
    });
}

void Stage18Manager::TapLocker1_R() { OpenLocker(locker1_R); }
void Stage18Manager::TapLocker1_L() { OpenLocker(locker1_L); }
void Stage18Manager::TapLocker2_R() { CloseLocker(locker1_R); }
void Stage18Manager::TapLocker2_L() { CloseLocker(locker1_L); }

void Stage18Manager::TapHummer() { PickUp(kHummer, "ITEM20", hummer); }

Sequence Stage18Manager::HammerRight() {
    co_await Wait(1.0f);
    Swap(boss61, boss62);
    Place(boss62, {573, 163});
    Swap(crack1_R, crack3);
    Effect("otoshi");
    co_await Wait(1.5f);
    Swap(crack3, crack4);
    Swap(boss62, boss14);
    Effect("ex");
    co_await Wait(1.0f);
    Out(kWallOut);
}

Sequence Stage18Manager::HammerLeft() {
    co_await Wait(1.0f);
    Swap(boss61, boss62);
    Place(boss62, {-270, 223});
    Swap(crack1_L, crack2);
    Effect("otoshi");
    co_await Wait(1.5f);
    Swap(boss62, boss2);
    Unblock();
}

// Out A: the worker tries the crack before it is open and walks into the boss's view.
void Stage18Manager::TapCrack1_L() {
    Dash(boss2, boss42, otsuStop);
    Show(otsu1);
}

// The clear path: the opened crack.
void Stage18Manager::TapCrack2() {
    Dash(boss2, boss48, otsuAway);
    Show(otsu1);
}

void Stage18Manager::OtsuAwayEnd() {
    Swap(boss48, boss4);
    Effect("boss4");
    After(1.0f, [this] { ChangeBoss(); });
}

void Stage18Manager::ChangeBoss() {
    Set(bossAway);
    Effect("bossAway");
}
