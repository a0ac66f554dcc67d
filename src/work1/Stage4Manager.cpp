// Stage 4's script.
#include "work1/Stage4Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

void Stage4Manager::Register() {
    ComponentTypes::Register<Stage4Manager>()
        .Bind("TapEventPoint1", &Stage4Manager::TapEventPoint1)
        .Bind("TapCurtain1_L", &Stage4Manager::TapCurtain1_L)
        .Bind("TapEventPoint2", &Stage4Manager::TapEventPoint2)
        .Bind("TapCurtain1_R", &Stage4Manager::TapCurtain1_R);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage4Manager::Register);

Stage4Manager::Stage4Manager() : StageScript(4) { Movers({&otsuAway, &otsuStop, &bossAway, &policeStop}); }

// Out A: the worker makes for the door with the boss at the till.
void Stage4Manager::TapEventPoint1() {
    Dash(boss2, boss15, otsuStop);
}

// A look into the empty left fitting room; control comes back.
void Stage4Manager::TapCurtain1_L() {
    Block();
    Swap(boss2, boss13);
    Place(boss13, {252, 106});
    StartSequence(LookLeft());
}

Sequence Stage4Manager::LookLeft() {
    co_await Wait(0.5f);
    Hide(curtain1_L);
    Effect("curtain");
    co_await Wait(0.5f);
    Swap(boss13, boss2);
    Unblock();
}

// The clear path: the boss takes a suit like the mannequin's into the left fitting room.
void Stage4Manager::TapEventPoint2() {
    Block();
    Lock();
    Swap(boss2, boss12);
    Effect("set");
    After(1.5f, [this] { TapEventPoint2_2(); });
}

void Stage4Manager::TapEventPoint2_2() {
    Show(curtain1_L);
    Effect("curtain");
    Swap(boss12, otsu1);
    Place(otsu1, {-204, -100});
    Set(otsuAway);
}

// Out B: the right fitting room is taken, and the police are called.
void Stage4Manager::TapCurtain1_R() {
    Block();
    Lock();
    Swap(boss2, boss13);
    Place(boss13, {437, 106});
    StartSequence(LookRight());
}

Sequence Stage4Manager::LookRight() {
    co_await Wait(0.5f);
    Hide(curtain1_R);
    Effect("curtain");
    co_await Wait(0.5f);
    Swap(boss13, boss14);
    Set(policeStop);
    Effect("policeStop");
    Effect("ex");
}

// The worker is out; the boss steps out of the fitting room in his new suit and strolls off.
void Stage4Manager::OtsuAwayEnd() {
    Swap(curtain1_L, boss4);
    Effect("curtain");
    Effect("boss4");
    After(1.0f, [this] { BossAwayStart(); });
}

void Stage4Manager::BossAwayStart() {
    Set(bossAway);
    Effect("bossAway");
}

