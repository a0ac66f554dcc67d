// Stage 23's script.
#include "work1/Stage23Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kGun = "Item/m132_gun_pop";
}

void Stage23Manager::Register() {
    ComponentTypes::Register<Stage23Manager>()
        .Bind("TapTrashbox1", &Stage23Manager::TapTrashbox1)
        .Bind("TapGun", &Stage23Manager::TapGun)
        .Bind("TapBike1", &Stage23Manager::TapBike1)
        .Bind("TapEventPoint", &Stage23Manager::TapEventPoint)
        .Bind("TapKabu2", &Stage23Manager::TapKabu2)
        .Bind("TapHole7", &Stage23Manager::TapHole7);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage23Manager::Register);

// The gun can be held but is dropped nowhere: no drop table.
Stage23Manager::Stage23Manager() : StageScript(23) { Movers({&otsuAway, &otsuStop, &policeStop, &gunCheck, &mansMove}); }

// Runs in every step, so getGun makes it a one-shot: TapGun sets it, and clearing it below keeps
// later steps from setting policeStop and playing both effects again. With no dialog panel the
// dialog counts as closed.
void Stage23Manager::GunCheck() {
    if (!getGun || (dialogPanel && dialogPanel->activeSelf())) return;
    Block();
    Lock();
    Show(boss14);
    Show(police1);
    Set(policeStop);
    getGun = false;
    Effect("policeStop");
    Effect("ex");
}

void Stage23Manager::TapTrashbox1() {
    Swap(trashbox1, trashbox2);
    Show(gun);
    Effect("trash");
}

// Out C: the police come for the worker with the gun once its dialog is closed.
void Stage23Manager::TapGun() {
    Hide(boss2);
    Remove(gun);
    PickUp(kGun, "");
    getGun = true;
}

// Out A.
void Stage23Manager::TapBike1() {
    Block();
    Lock();
    Hide(boss2);
    Swap(bike1, bike2);
    Show(otsu1);
    Set(otsuStop);
    Effect("set");
}

// Blocks without Lock, because play goes on after the pull; AfterPull gives control back.
void Stage23Manager::TapEventPoint() {
    Block();
    Hide(boss2);
    StartSequence(Pull());
}

// Each pass shows one pose for half a second and the other for the next half, so three passes take
// three seconds. The loop must end on yanA6, yanB8 and boss65, the pictures Tumble then moves.
Sequence Stage23Manager::Pull() {
    for (int pass = 0; pass < 3; ++pass) {
        Show(yanA5);
        Show(yanB7);
        Show(boss64);
        Hide(yanA6);
        Hide(yanB8);
        Hide(boss65);
        co_await Wait(0.5f);
        Hide(yanA5);
        Hide(yanB7);
        Swap(boss64, yanA6);
        Show(yanB8);
        Show(boss65);
        co_await Wait(0.5f);
    }
    Swap(kabu1, hole7);
    Show(kabu2);
    Set(mansMove);
    Effect("kabu");
}

// Called in each of mansMove's 25 steps, so the moves add up: kabu2 travels 25 times {6, 2}, that
// is {150, 50}.
void Stage23Manager::Tumble() {
    Move(yanA6, {9, -1});
    Turn(yanA6, -35);
    Move(yanB8, {11, -2});
    Turn(yanB8, -50);
    Move(boss65, {13, -3});
    Turn(boss65, -50);
    Move(kabu2, {6, 2});
}

// Trades the tumbled pictures for the ones that stay, and lifts the block held since
// TapEventPoint.
Sequence Stage23Manager::AfterPull() {
    co_await Wait(1.0f);
    Unblock();
    Hide(kabu2);
    Hide(yanA6);
    Hide(yanB8);
    Swap(boss65, kabu2_2);
    Show(yanA7);
    Show(yanB9);
    Show(boss2);
    Effect("joy");
}

// Out B: the turnip is not a hiding place. Its picture key is stored at the tap.
void Stage23Manager::TapKabu2() {
    Block();
    Lock();
    Hide(boss2);
    Swap(kabu2, kabu3);
    Show(otsu1);
    Place(otsu1, {-500, -200});
    // Caught reads this when otsuStop ends; after TapBike1 it is still 0.
    outNo = 2;
    Set(otsuStop);
    Effect("set");
    Store("PICTURE32");
}

// The clear path: down the hole the turnip left.
void Stage23Manager::TapHole7() {
    Block();
    Lock();
    Hide(boss2);
    Swap(hole7, hole8);
    Show(otsu1);
    Place(otsu1, {-500, -200});
    Set(otsuAway);
    Effect("set");
}

// Takes the place of the three-argument Caught other stages use, since otsu2 needs its own spot in
// one of the two outs.
Sequence Stage23Manager::Caught() {
    co_await Wait(0.5f);
    Swap(otsu1, otsu2);
    Effect("question");
    // otsu1 started at x -500 and made 70 steps of 10, so it stands at x 200, where otsu2 must
    // appear.
    if (outNo == 2) Place(otsu2, {200, -225.5f});
    co_await Wait(1.0f);
    Out(kOut);
}

