// Stage 4's script.
#include "work1/Stage4Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"

void Stage4Manager::Register() {
    ComponentTypes::Register<Stage4Manager>()
        .Bind("TapEventPoint1", &Stage4Manager::TapEventPoint1)
        .Bind("TapCurtain1_L", &Stage4Manager::TapCurtain1_L)
        .Bind("TapEventPoint2", &Stage4Manager::TapEventPoint2)
        .Bind("TapCurtain1_R", &Stage4Manager::TapCurtain1_R)
        .Bind("TapEventPoint2_2", &Stage4Manager::TapEventPoint2_2)
        .Bind("BossAwayStart", &Stage4Manager::BossAwayStart)
        .Bind("OutFlow2_2", &Stage4Manager::OutFlow2_2);
}

Stage4Manager::Stage4Manager() : StageScript(4) { Movers({&otsuAway, &otsuStop, &bossAway, &policeStop}); }

void Stage4Manager::Fields(FieldVisitor& f) {
    f.Field("boss2", boss2);
    f.Field("boss4", boss4);
    f.Field("boss12", boss12);
    f.Field("boss13", boss13);
    f.Field("boss14", boss14);
    f.Field("boss15", boss15);
    f.Field("otsu1", otsu1);
    f.Field("otsu2", otsu2);
    f.Field("police1", police1);
    f.Field("curtain1_L", curtain1_L);
    f.Field("curtain1_R", curtain1_R);
}

// Out A: the worker makes for the door with the boss at the till.
void Stage4Manager::TapEventPoint1() {
    Block();
    Lock();
    Hide(boss2);
    Show(boss15);
    Set(otsuStop);
    Effect("set");
}

// A look into the empty left fitting room; control comes back.
void Stage4Manager::TapCurtain1_L() {
    Block();
    Hide(boss2);
    Show(boss13);
    Place(boss13, {252, 106});
    StartSequence(LookLeft());
}

Sequence Stage4Manager::LookLeft() {
    co_await Wait(0.5f);
    Hide(curtain1_L);
    Effect("curtain");
    co_await Wait(0.5f);
    Hide(boss13);
    Show(boss2);
    Unblock();
}

// The clear path: the boss takes a suit like the mannequin's into the left fitting room.
void Stage4Manager::TapEventPoint2() {
    Block();
    Lock();
    Hide(boss2);
    Show(boss12);
    Effect("set");
    After(1.5f, "TapEventPoint2_2");
}

void Stage4Manager::TapEventPoint2_2() {
    Show(curtain1_L);
    Effect("curtain");
    Hide(boss12);
    Show(otsu1);
    Place(otsu1, {-204, -100});
    Set(otsuAway);
}

// Out B: the right fitting room is taken, and the police are called.
void Stage4Manager::TapCurtain1_R() {
    Block();
    Lock();
    Hide(boss2);
    Show(boss13);
    Place(boss13, {437, 106});
    StartSequence(LookRight());
}

Sequence Stage4Manager::LookRight() {
    co_await Wait(0.5f);
    Hide(curtain1_R);
    Effect("curtain");
    co_await Wait(0.5f);
    Hide(boss13);
    Show(boss14);
    Set(policeStop);
    Effect("policeStop");
    Effect("ex");
}

// The worker is out; the boss steps out of the fitting room in his new suit and strolls off.
void Stage4Manager::OtsuAwayEnd() {
    Hide(curtain1_L);
    Show(boss4);
    Effect("curtain");
    Effect("boss4");
    After(1.0f, "BossAwayStart");
}

void Stage4Manager::BossAwayStart() {
    Set(bossAway);
    Effect("bossAway");
}

void Stage4Manager::OutFlow2_2() { Out(kPoliceOut); }
