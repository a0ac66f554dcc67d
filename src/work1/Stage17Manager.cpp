// Stage 17's script.
#include "work1/Stage17Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kSign = "Item/m78_sign_pop";
const std::string kUniform = "Item/m81_uniform2_pop";
}

void Stage17Manager::Register() {
    ComponentTypes::Register<Stage17Manager>()
        .Bind("TapSign", &Stage17Manager::TapSign)
        .Bind("TapDoll1", &Stage17Manager::TapDoll1)
        .Bind("TapHole", &Stage17Manager::TapHole)
        .Bind("TapEventPoint", &Stage17Manager::TapEventPoint);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage17Manager::Register);

Stage17Manager::Stage17Manager() : StageScript(17) {
    Movers({&otsuAway, &bossAway});
    Drops({
        // Laid over the pit, the sign makes the way across and the way out appears.
        {.item = kSign, .tags = {"hole"}, .action = [this](const std::string&) {
             Show(sign);
             Place(sign, {-395, 45});
             Show(eventPoint);
             Effect("set");
         }},
        {.item = kUniform, .tags = {"boss2"}, .action = [this](const std::string&) {
             Swap(boss2, boss46);
             usedUniform = true;
             Effect("clothe");
         }},
    });
}

// Hidden, not removed: the drop shows it again over the pit.
void Stage17Manager::TapSign() {
    Hide(sign);
    PickUp(kSign, "ITEM18");
}

void Stage17Manager::TapDoll1() {
    PickUp(kUniform, "ITEM19");
    Swap(doll1, doll2);
}

// The out: the worker steps into the open pit and the boss looks down at him.
void Stage17Manager::TapHole() {
    Hide(usedUniform ? boss46 : boss2);
    StartSequence(FallIn());
}

Sequence Stage17Manager::FallIn() {
    Block();
    Lock();
    Show(boss45);
    Effect("otoshi");
    co_await Wait(1.0f);
    Out(kPitOut);
}

// Only the boss in the guard's uniform waves the worker across.
void Stage17Manager::TapEventPoint() {
    if (!usedUniform) return;
    Dash(boss46, boss47, otsuAway);
    Show(otsu1);
}

void Stage17Manager::OtsuAwayEnd() {
    Swap(boss47, boss4);
    Effect("boss4");
    After(1.0f, [this] { Change(); });
}

void Stage17Manager::Change() {
    Set(bossAway);
    Effect("bossAway");
}
