// Stage 19's script.
#include "work1/Stage19Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"

namespace {
// Steers the park stage through resultNo, which a tap's path sets before otsuStop starts and which
// Flow and AtackEnd read once the movers finish. The scoop turns the crack into a hole and the
// grass covers it, setting usedGrass, so that the bench walk ends in the clear instead of an out.
// The three otsu movers share otsuMoveValue, so it goes back to 0 between them.
const std::string kGrass = "Item/m90_grass1_pop";
const std::string kScoop = "Item/m40_scoop_pop";
}

void Stage19Manager::Register() {
    ComponentTypes::Register<Stage19Manager>()
        .Bind("TapGrass1_L", &Stage19Manager::TapGrass1_L)
        .Bind("TapTrashBbox1", &Stage19Manager::TapTrashBbox1)
        .Bind("TapScoop", &Stage19Manager::TapScoop)
        .Bind("TapGrass1_U", &Stage19Manager::TapGrass1_U)
        .Bind("TapBench", &Stage19Manager::TapBench)
        .Bind("TapHole", &Stage19Manager::TapHole)
        .Bind("TapHole_2", &Stage19Manager::TapHole_2)
        .Bind("Out2", &Stage19Manager::Out2);
}

Stage19Manager::Stage19Manager() : StageScript(19) {
    Movers({&otsuStop, &otsuAtack, &otsuAtackFix, &bossAway});
    Drops({
        {.item = kScoop, .tags = {"crack_R"}, .action = [this](const std::string&) {
             // Digging comes first: the grass drop hides the hole3 shown here.
             Hide(crack5);
             Show(hole3);
             Effect("dig");
         }},
        {.item = kGrass, .tags = {"hole"}, .action = [this](const std::string&) {
             Hide(hole3);
             Show(grass2);
             // TapBench reads this: 3, the clear, once the hole is covered, otherwise 2.
             usedGrass = true;
             Effect("grass");
         }},
    });
}

void Stage19Manager::Fields(FieldVisitor& f) {
    f.Field("boss2", boss2);
    f.Field("boss4", boss4);
    f.Field("boss13", boss13);
    f.Field("boss14", boss14);
    f.Field("boss43", boss43);
    f.Field("boss45", boss45);
    f.Field("otsu1", otsu1);
    f.Field("otsu2", otsu2);
    f.Field("otsu3", otsu3);
    f.Field("otsu4", otsu4);
    f.Field("buka2", buka2);
    f.Field("buka7", buka7);
    f.Field("buka8", buka8);
    f.Field("crack5", crack5);
    f.Field("hole3", hole3);
    f.Field("grass1_U", grass1_U);
    f.Field("grass1_L", grass1_L);
    f.Field("trashbox1", trashbox1);
    f.Field("trashbox2", trashbox2);
    f.Field("scoop", scoop);
    f.Field("grass2", grass2);
}

void Stage19Manager::TapGrass1_L() { PickUp(kGrass, "ITEM21", grass1_L); }

void Stage19Manager::TapTrashBbox1() {
    Hide(trashbox1);
    Show(trashbox2);
    // Nothing else in this class shows the scoop, so the trash box comes before any digging.
    Show(scoop);
    Effect("trash");
}

void Stage19Manager::TapScoop() { PickUp(kScoop, "ITEM9", scoop); }

// Out A: pulling the upper tuft aside uncovers the colleague hiding behind it.
void Stage19Manager::TapGrass1_U() {
    Block();
    Lock();
    Move(grass1_U, {-140, 0});
    Effect("grass");
    Hide(boss2);
    Show(boss13);
    StartSequence(UpperGrass());
}

Sequence Stage19Manager::UpperGrass() {
    co_await Wait(1.0f);
    Hide(buka7);
    Show(buka8);
    Effect("ex");
    co_await Wait(1.0f);
    Hide(buka8);
    Show(buka2);
    Hide(boss13);
    Show(boss14);
    Show(otsu1);
    // Set before the walk starts, because Flow picks its branch from it when otsuStop ends.
    resultNo = 1;
    Set(otsuStop);
}

void Stage19Manager::TapBench() {
    Block();
    Lock();
    Effect("set");
    resultNo = usedGrass ? 3 : 2;
    Hide(boss2);
    Show(boss43);
    Show(otsu1);
    Place(otsu1, {-435, -163.2f});
    Set(otsuStop);
}

// Out C: the boss steps into the open hole.
void Stage19Manager::TapHole() {
    Block();
    Lock();
    Hide(boss2);
    Show(boss45);
    // Run by name, so the string has to match the binding in Register.
    After(1.0f, "TapHole_2");
    Effect("otoshi");
}

void Stage19Manager::TapHole_2() { Out(kHoleOut); }

Sequence Stage19Manager::Flow() {
    if (resultNo == 1) {
        co_await Wait(0.5f);
        Out(kGrassOut);
    } else if (resultNo == 2 || resultNo == 3) {
        co_await Wait(0.5f);
        Hide(otsu1);
        Show(otsu2);
        Effect("question");
        co_await Wait(0.5f);
        Effect("ex");
        Hide(otsu2);
        Show(otsu3);
        Set(otsuAtack);
    }
}

// Runs in the step the jump ends, as the next mover would.
void Stage19Manager::AtackEnd() {
    // otsuAtackFix counts in the same field and would otherwise start from what the jump left
    // there.
    otsuMoveValue = 0;
    if (resultNo == 2) Set(otsuAtackFix);
    else if (resultNo == 3) StartSequence(ClearFlow());
}

void Stage19Manager::Out2() { Out(kBenchOut); }

// Takes over from the jump with result 3: otsu4 replaces otsu3 as the grass cover goes. Half a
// second later the boss changes to boss4, and after one more second bossAway carries him off to
// the clear.
Sequence Stage19Manager::ClearFlow() {
    Hide(grass2);
    Hide(otsu3);
    Show(otsu4);
    Effect("otoshi");
    co_await Wait(0.5f);
    Hide(boss43);
    Show(boss4);
    Effect("boss4");
    co_await Wait(1.0f);
    Set(bossAway);
    Effect("bossAway");
}
