// Stage 16's script.
#include "work1/Stage16Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
// Runs a stage whose outcome hangs on usedShaver, the number of shaves so far. A drop on a sheep
// plays a shave and hands control back, while a drop on the boss leads to an out. The event point
// reads the count and sends the worker off on otsuAway or otsuStop, whose follow-ups in the header
// lead to OtsuAwayEnd, Caught or LockerOut.
const std::string kShaver = "Item/m72_shaver_pop";
}

void Stage16Manager::Register() {
    ComponentTypes::Register<Stage16Manager>()
        .Bind("TapLocker1_L", &Stage16Manager::TapLocker1_L)
        .Bind("TapLocker2_L", &Stage16Manager::TapLocker2_L)
        .Bind("TapLocker1_R", &Stage16Manager::TapLocker1_R)
        .Bind("TapShaver", &Stage16Manager::TapShaver)
        .Bind("TapEventPoint", &Stage16Manager::TapEventPoint);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage16Manager::Register);

Stage16Manager::Stage16Manager() : StageScript(16) {
    Movers({&otsuAway, &otsuStop, &bossAway});
    Drops({
        // The shaver on the boss himself is used up.
        {.item = kShaver, .tags = {"boss2"}, .action = [this](const std::string&) {
             Block();
             Swap(boss2, boss60);
             Effect("shaver");
             After(1.5f, [this] { Out(kShavedBossOut); });
         }},
        // On a sheep it stays in the bar for the other one.
        {.item = kShaver, .tags = {"sheep_R", "sheep_L"}, .keepItem = true, .action = [this](const std::string& tag) {
             StartSequence(AfterUsedShaver(tag == "sheep_R" ? "R" : "L"));
         }},
    });
}

// ---- taps ----

void Stage16Manager::TapLocker1_L() { OpenLocker(locker1_L); }
void Stage16Manager::TapLocker2_L() { CloseLocker(locker1_L); }

// Out A: the boss opens the right locker and finds the colleague; the worker walks into his view.
void Stage16Manager::TapLocker1_R() {
    Block();
    Lock();
    Swap(boss2, boss13);
    StartSequence(BossOpensLocker());
}

Sequence Stage16Manager::BossOpensLocker() {
    co_await Wait(1.0f);
    OpenLocker(locker1_R);
    co_await Wait(0.5f);
    Swap(boss13, boss14);
    Effect("ex");
    co_await Wait(0.5f);
    Swap(buka1, buka2);
    Show(otsu1);
    Set(otsuStop);
}

void Stage16Manager::TapShaver() { PickUp(kShaver, "ITEM17", shaver); }

void Stage16Manager::TapEventPoint() {
    if (usedShaver == 2) {  // the clear path
        Block();
        Lock();
        Swap(boss2, boss5);
        Set(otsuAway);
        Show(otsu1);
        Place(otsu1, {-570, -170});
        Effect("set");
    } else if (usedShaver == 1) {  // out B
        Block();
        Lock();
        Swap(boss2, boss5);
        Show(otsu1);
        Place(otsu1, {-401, -173});
        otsu2set = true;
        Set(otsuStop);
        Effect("set");
    }
}

// ---- the shaver ----

Sequence Stage16Manager::AfterUsedShaver(std::string side) {
    Block();
    Swap(boss2, boss44);
    Effect("shaver");
    Place(boss44, side == "R" ? Vec2{540, -53} : Vec2{180, 57});
    co_await Wait(1.5f);
    if (side == "R") {
        Swap(sheep1_R, sheep2_R);
    } else {
        Swap(sheep1_L, sheep2_L);
    }
    ++usedShaver;
    WoolSetting();
    Swap(boss44, boss2);
    Unblock();
}

void Stage16Manager::WoolSetting() {
    if (usedShaver == 2) Show(wool2);
    else if (usedShaver == 1) Show(wool1);
}

// ---- movers' follow-ups ----

void Stage16Manager::OtsuAwayEnd() {
    Swap(boss5, boss4);
    Effect("boss4");
    After(1.0f, [this] { BossSet(); });
}

void Stage16Manager::BossSet() {
    Set(bossAway);
    Effect("bossAway");
}

// The worker walked into the boss's view by the open locker.
Sequence Stage16Manager::LockerOut() {
    co_await Wait(0.5f);
    Out(kLockerOut);
}
