// Stage 5's script.
#include "work1/Stage5Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
// One key for both the pickup and the drop on the boss, so the two always mean the same item.
const std::string kPaint = "Item/m23_paint_pop";
}

void Stage5Manager::Register() {
    ComponentTypes::Register<Stage5Manager>()
        .Bind("TapPaint", &Stage5Manager::TapPaint)
        .Bind("TapStatue2", &Stage5Manager::TapStatue2);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage5Manager::Register);

Stage5Manager::Stage5Manager() : StageScript(5) {
    Movers({&otsuAway, &otsuStop});
    Drops({
        {.item = kPaint, .tags = {"boss2"}, .action = [this](const std::string&) {
             Swap(boss2, boss17);
             Effect("paint");
             usedPaint = true;
         }},
    });
}

void Stage5Manager::TapPaint() { PickUp(kPaint, "ITEM4", paint); }

void Stage5Manager::TapStatue2() {
    // The first figure passed must be the one now showing: boss17 after the drop, boss2 before it.
    // The mover passed picks the ending, since otsuAway leads to ClearFlow and otsuStop to Caught
    // with kOut.
    if (usedPaint)  // the boss takes the empty plinth, still as bronze
        Dash(boss17, boss18, otsuAway);
    else  // he turns to admire the statue, facing the worker's way
        Dash(boss2, boss16, otsuStop);
}

// Started by otsuAway after its last step; the second's wait holds the scene before the ending.
Sequence Stage5Manager::ClearFlow() {
    co_await Wait(1.0f);
    Clear(kClear);
}
