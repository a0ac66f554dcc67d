// Stage 2's script.
#include "work1/Stage2Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/TutorialManager.hpp"
#include "work1/UIManager.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kCoin = "Item/m06_100yen_pop";
const std::string kPaper = "Item/m08_paper_pop";
}

void Stage2Manager::Register() {
    ComponentTypes::Register<Stage2Manager>()
        .Bind("TapHyakuen", &Stage2Manager::TapHyakuen)
        .Bind("TapBench", &Stage2Manager::TapBench);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage2Manager::Register);

Stage2Manager::Stage2Manager() : StageScript(2) {
    Movers({&otsuAway, &otsuStop, &bossAway});
    Drops({
        // The kiosk swaps the coin for a newspaper.
        {.item = kCoin, .tags = {"store"}, .action = [this](const std::string&) {
             PickUp(kPaper, "ITEM2");
             Effect("money");
         }},
        // The paper on the bench: the boss sits down to read and the worker walks out.
        {.item = kPaper, .tags = {"bench"}, .action = [this](const std::string&) {
             Block();
             Lock();
             Swap(boss2, boss6);
             Set(otsuAway);
             Effect("paper");
         }},
    });
}

void Stage2Manager::Fields(FieldVisitor& f) {
    f.Field("tutorial", tutorial);
}

void Stage2Manager::Start() {
    StageScript::Start();
    if (tutorial && TutorialManager::ShowsOn(thisStageNo)) StartSequence(Guide());
}

// Step 3 points at the coin as the loading cover lifts (a tap on it goes through the guide's overlay); once
// the player has confirmed the got-an-item dialog, step 4 points at the coin in the bar, and its OK runs the
// demonstration of the drag onto the kiosk.
Sequence Stage2Manager::Guide() {
    co_await Wait(1.0f);
    tutorial->TutorialStart(3);
    co_await Until([this] { return !hyakuen && uiManager && !Shown(uiManager->dialogPanel); });
    tutorial->TutorialStart(4);
}

void Stage2Manager::TapHyakuen() { PickUp(kCoin, "ITEM1", hyakuen); }

// The out: the boss sits down with nothing to read and watches the path.
void Stage2Manager::TapBench() {
    Dash(boss2, boss5, otsuStop);
}

// The boss folds the paper and wanders off.
Sequence Stage2Manager::ClearFlow() {
    Swap(boss6, boss4);
    Effect("boss4");
    co_await Wait(1.0f);
    Set(bossAway);
    Effect("bossAway");
}
