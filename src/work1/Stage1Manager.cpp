// Stage 1's script.
#include "work1/Stage1Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/TutorialManager.hpp"
#include "work1/UIManager.hpp"
#include "work1/Work1Setup.hpp"

void Stage1Manager::Register() {
    ComponentTypes::Register<Stage1Manager>()
        .Bind("TapBucket1", &Stage1Manager::TapBucket1);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage1Manager::Register);

Stage1Manager::Stage1Manager() : StageScript(1) { Movers({&otsuAway, &ditchStart}); }

void Stage1Manager::Fields(FieldVisitor& f) {
    f.Field("tutorial", tutorial);
}

void Stage1Manager::Start() {
    StageScript::Start();
    if (tutorial && TutorialManager::ShowsOn(thisStageNo)) StartSequence(Guide());
}

// Step 1 points at the scroll button as the loading cover lifts, and a tap on the button goes through
// the guide's overlay to it; the scroll to the boss's view brings step 2, pointing at the bucket, which a
// tap reaches through the overlay likewise.
Sequence Stage1Manager::Guide() {
    co_await Wait(1.0f);
    tutorial->TutorialStart(1);
    co_await Until([this] { return uiManager && uiManager->CheckRightTap(); });
    co_await Until([this] { return !uiManager->CheckRightTap(); });
    tutorial->TutorialStart(2);
}

// The bucket tips off the shelf; the boss looks up.
void Stage1Manager::TapBucket1() {
    Block();
    Lock();
    Hide(bucket1);
    Swap(boss2, boss3);
    Effect("set");
    After(1.0f, [this] { TapBucket1_2(); });
}

// It lands over his head and the worker walks out past him.
void Stage1Manager::TapBucket1_2() {
    Swap(boss3, bucket3);
    Effect("set");
    Set(otsuAway);
}

// The boss pulls the bucket off and wanders away.
Sequence Stage1Manager::ClearFlow() {
    Swap(bucket3, boss4);
    Effect("boss4");
    co_await Wait(1.5f);
    Set(ditchStart);
    Effect("bossAway");
}
