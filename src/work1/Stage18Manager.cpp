// Stage 18's script.
#include "work1/Stage18Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"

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
        .Bind("TapCrack2", &Stage18Manager::TapCrack2)
        .Bind("ChangeBoss", &Stage18Manager::ChangeBoss);
}

Stage18Manager::Stage18Manager() : StageScript(18) {
    Movers({&otsuAway, &otsuStop, &bossAway});
    Drops({
        // Out B: the boss takes the hammer to the right crack and breaks the wall.
        {.item = kHummer, .tags = {"crack_R"}, .action = [this](const std::string&) {
             // Without keepItem the hammer is used up by this drop, as it is by the one on the
             // left crack.
             Block();
             Lock();
             Hide(boss2);
             Show(boss61);
             Place(boss61, {604, 157});
             StartSequence(HammerRight());
         }},
        // The left crack opens into a way out; the boss goes back to his place.
        {.item = kHummer, .tags = {"crack_L"}, .action = [this](const std::string&) {
             // Only Block, no Lock: play resumes, and the matching Unblock is the last step of
             // HammerLeft.
             Block();
             Hide(boss2);
             Show(boss61);
             Place(boss61, {-239, 217});
             StartSequence(HammerLeft());
         }},
    });
}

void Stage18Manager::Fields(FieldVisitor& f) {
    f.Field("boss2", boss2);
    f.Field("boss4", boss4);
    f.Field("boss14", boss14);
    f.Field("boss42", boss42);
    f.Field("boss48", boss48);
    f.Field("boss61", boss61);
    f.Field("boss62", boss62);
    f.Field("otsu1", otsu1);
    f.Field("otsu2", otsu2);
    f.Field("locker1_R", locker1_R);
    f.Field("locker1_L", locker1_L);
    f.Field("hummer", hummer);
    f.Field("crack1_R", crack1_R);
    f.Field("crack1_L", crack1_L);
    f.Field("crack2", crack2);
    f.Field("crack3", crack3);
    f.Field("crack4", crack4);
}

void Stage18Manager::TapLocker1_R() {
    // The lockers only toggle their pictures; neither affects which ending is reached.
    Hide(locker1_R);
    Effect("locker");
}

void Stage18Manager::TapLocker1_L() {
    Hide(locker1_L);
    Effect("locker");
}

void Stage18Manager::TapLocker2_R() {
    Show(locker1_R);
    Effect("locker");
}

void Stage18Manager::TapLocker2_L() {
    Show(locker1_L);
    Effect("locker");
}

void Stage18Manager::TapHummer() { PickUp(kHummer, "ITEM20", hummer); }

Sequence Stage18Manager::HammerRight() {
    co_await Wait(1.0f);
    Hide(boss61);
    Show(boss62);
    // The striking picture sits 31 left of and 6 above the raised one: 604 to 573, 157 to 163.
    // HammerLeft keeps the same shift (-239 to -270, 217 to 223), so move both positions of a pair
    // together.
    Place(boss62, {573, 163});
    Hide(crack1_R);
    Show(crack3);
    Effect("otoshi");
    co_await Wait(1.5f);
    Hide(crack3);
    Show(crack4);
    Hide(boss62);
    Show(boss14);
    Effect("ex");
    co_await Wait(1.0f);
    Out(kWallOut);
}

Sequence Stage18Manager::HammerLeft() {
    co_await Wait(1.0f);
    Hide(boss61);
    Show(boss62);
    Place(boss62, {-270, 223});
    // From here on the crack leads to TapCrack2 instead of TapCrack1_L.
    Hide(crack1_L);
    Show(crack2);
    Effect("otoshi");
    co_await Wait(1.5f);
    Hide(boss62);
    Show(boss2);
    Unblock();
}

// Out A: the worker tries the crack before it is open and walks into the boss's view.
void Stage18Manager::TapCrack1_L() {
    Block();
    Lock();
    Hide(boss2);
    Show(boss42);
    Show(otsu1);
    Set(otsuStop);
    Effect("set");
}

// The clear path: the opened crack.
void Stage18Manager::TapCrack2() {
    Block();
    Lock();
    Hide(boss2);
    Show(boss48);
    Show(otsu1);
    Set(otsuAway);
    Effect("set");
}

// Follow-up of otsuAway. ChangeBoss is run by name a second later and starts bossAway, which ends
// in the clear.
void Stage18Manager::OtsuAwayEnd() {
    Hide(boss48);
    Show(boss4);
    Effect("boss4");
    After(1.0f, "ChangeBoss");
}

void Stage18Manager::ChangeBoss() {
    Set(bossAway);
    Effect("bossAway");
}
