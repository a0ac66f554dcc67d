// Stage 7's script.
#include "work1/Stage7Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"

namespace {
const std::string kUniform = "Item/m32_uniform1_pop";
}

void Stage7Manager::Register() {
    ComponentTypes::Register<Stage7Manager>()
        .Bind("TapLocker1_R", &Stage7Manager::TapLocker1_R)
        .Bind("TapLocker2_R", &Stage7Manager::TapLocker2_R)
        .Bind("TapLocker1_L", &Stage7Manager::TapLocker1_L)
        .Bind("TapLocker2_L", &Stage7Manager::TapLocker2_L)
        .Bind("TapUniform1", &Stage7Manager::TapUniform1)
        .Bind("TapToilet1", &Stage7Manager::TapToilet1)
        .Bind("TapToilet2", &Stage7Manager::TapToilet2)
        .Bind("OutFlow1_2", &Stage7Manager::OutFlow1_2)
        .Bind("OutFlow2", &Stage7Manager::OutFlow2);
}

Stage7Manager::Stage7Manager() : StageScript(7) {
    Movers({&otsuAway, &otsuStop, &policeStop});
    Drops({
        {.item = kUniform, .tags = {"boss2"}, .action = [this](const std::string&) {
             Hide(boss2);
             Show(boss23);
             Effect("clothe");
             // Both restroom taps turn on this flag: it shuts off the men's room and makes the
             // ladies' room the way to clear.
             usedUniform = true;
         }},
    });
}

void Stage7Manager::Fields(FieldVisitor& f) {
    f.Field("boss2", boss2);
    f.Field("boss14", boss14);
    f.Field("boss20", boss20);
    f.Field("boss21", boss21);
    f.Field("boss23", boss23);
    f.Field("boss24", boss24);
    f.Field("otsu1", otsu1);
    f.Field("mobB1", mobB1);
    f.Field("mobB2", mobB2);
    f.Field("buka2", buka2);
    f.Field("buka3", buka3);
    f.Field("buka4", buka4);
    f.Field("police1", police1);
    f.Field("locker1_R", locker1_R);
    f.Field("locker1_L", locker1_L);
    f.Field("uniform1", uniform1);
    f.Field("toile1", toile1);
    f.Field("toile2", toile2);
}

// ---- the lockers ----

void Stage7Manager::TapLocker1_R() {
    // Only the door's visibility changes, and TapLocker2_R brings it back, so a locker can be
    // opened and shut again and again without touching any progress flag.
    Hide(locker1_R);
    Effect("locker");
}

void Stage7Manager::TapLocker2_R() {
    Show(locker1_R);
    Effect("locker");
}

void Stage7Manager::TapLocker1_L() {
    Hide(locker1_L);
    Effect("locker");
}

void Stage7Manager::TapLocker2_L() {
    Show(locker1_L);
    Effect("locker");
}

void Stage7Manager::TapUniform1() { PickUp(kUniform, "ITEM6", uniform1); }

// ---- the restrooms ----

// Out A: in the men's room the boss meets the colleague, who points out the worker. Once the boss is in
// the overalls the men's room no longer interests him.
void Stage7Manager::TapToilet1() {
    // The check comes before Block and Lock, so a tap in the overalls changes nothing and the
    // player can go on to the ladies' room.
    if (usedUniform) return;
    Block();
    Lock();
    Hide(boss2);
    Show(boss20);
    Effect("set");
    StartSequence(MensRoom());
}

// The waits add up: buka3 appears at 1.0 second, buka4 at 2.0, the startled boss at 2.5, and the
// worker at 3.5. otsuStop then leads to OutFlow1_2 half a second after its last step.
Sequence Stage7Manager::MensRoom() {
    co_await Wait(1.0f);
    Show(buka3);
    co_await Wait(1.0f);
    Hide(buka3);
    Show(buka4);
    co_await Wait(0.5f);
    Hide(boss20);
    Show(boss14);
    Effect("ex");
    co_await Wait(1.0f);
    Hide(buka4);
    Show(buka2);
    // No wait stands between this and Place, so the worker is at his starting point before the
    // sequence gives way again. A wait added in between could let him move from his old position.
    Set(otsuStop);
    Show(otsu1);
    Place(otsu1, {-1100, 110});
}

void Stage7Manager::TapToilet2() {
    Block();
    Lock();
    if (!usedUniform) {  // out B: the boss walks into the ladies' room
        Hide(boss2);
        Show(boss21);
        Effect("set");
        StartSequence(MobsMove());
    } else {  // the clear path: the janitor goes to mop the ladies' room
        Hide(boss23);
        Show(boss24);
        Effect("set");
        Show(otsu1);
        // The same otsu1 serves both ways out, so each sets its own start: here -400, 35 for the
        // walk of 150 steps, in MensRoom -1100, 110 for 70.
        Place(otsu1, {-400, 35});
        // There is no closing scene in this stage; otsuAway calls Clear itself after its last
        // step.
        Set(otsuAway);
    }
}

Sequence Stage7Manager::MobsMove() {
    co_await Wait(1.0f);
    Hide(mobB1);
    Show(mobB2);
    // The police start moving half a second before the boss is swapped below, and the sequence
    // does not wait for them. The out comes from policeStop's own follow-up, OutFlow2.
    Set(policeStop);
    Effect("policeStop");
    Effect("ex");
    co_await Wait(0.5f);
    Hide(boss21);
    Show(boss14);
    // MensRoom shows boss14 where it stands, but here he has to appear by the ladies' room, so he
    // is moved.
    Place(boss14, {650, 165});
}

void Stage7Manager::OutFlow1_2() { Out(kToldOnOut); }

void Stage7Manager::OutFlow2() { Out(kPoliceOut); }
