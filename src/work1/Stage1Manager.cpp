// Stage 1's script.
#include "work1/Stage1Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"

void Stage1Manager::Register() {
    ComponentTypes::Register<Stage1Manager>()
        .Bind("TapBucket1", &Stage1Manager::TapBucket1)
        .Bind("TapBucket1_2", &Stage1Manager::TapBucket1_2);
}

Stage1Manager::Stage1Manager() : StageScript(1) { Movers({&otsuAway, &ditchStart}); }

void Stage1Manager::Fields(FieldVisitor& f) {
    f.Field("boss2", boss2);
    f.Field("boss3", boss3);
    f.Field("boss4", boss4);
    f.Field("bucket1", bucket1);
    f.Field("bucket3", bucket3);
    f.Field("otsu1", otsu1);
}

// The bucket tips off the shelf; the boss looks up.
void Stage1Manager::TapBucket1() {
    Block();
    Lock();
    Hide(bucket1);
    Hide(boss2);
    Show(boss3);
    Effect("set");
    After(1.0f, "TapBucket1_2");
}

// It lands over his head and the worker walks out past him.
void Stage1Manager::TapBucket1_2() {
    Hide(boss3);
    Show(bucket3);
    Effect("set");
    Set(otsuAway);
}

// The boss pulls the bucket off and wanders away.
Sequence Stage1Manager::ClearFlow() {
    Hide(bucket3);
    Show(boss4);
    Effect("boss4");
    co_await Wait(1.5f);
    Set(ditchStart);
    Effect("bossAway");
}
