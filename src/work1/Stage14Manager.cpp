// Stage 14's script.
#include "work1/Stage14Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kBalloon1 = "Item/m65_balloon1_pop";
const std::string kBalloon2 = "Item/m66_balloon2_pop";
const std::string kBalloon3 = "Item/m67_balloon3_pop";
}

void Stage14Manager::Register() {
    ComponentTypes::Register<Stage14Manager>()
        .Bind("TapBalloon1", &Stage14Manager::TapBalloon1)
        .Bind("TapBalloon2", &Stage14Manager::TapBalloon2)
        .Bind("TapBalloon3", &Stage14Manager::TapBalloon3)
        .Bind("TapBucket1", &Stage14Manager::TapBucket1);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage14Manager::Register);

// The three balloons can be tied in any order, as each rule shows its own picture and TieBalloon
// only counts.
Stage14Manager::Stage14Manager() : StageScript(14) {
    Movers({&bossAway});
    Drops({
        {.item = kBalloon1, .tags = {"boss2"}, .action = [this](const std::string&) { TieBalloon(balloon1_UI); }},
        {.item = kBalloon2, .tags = {"boss2"}, .action = [this](const std::string&) { TieBalloon(balloon2_UI); }},
        {.item = kBalloon3, .tags = {"boss2"}, .action = [this](const std::string&) { TieBalloon(balloon3_UI); }},
    });
}

// ---- the balloons: the boss takes each from its owner and hands it over ----

void Stage14Manager::FetchBalloon(GameObject* balloon, Vec2 bossAt, Vec2 balloonAt, std::function<void()> then) {
    // Held until BossBack unblocks, so the callback passed as then must end there or the stage
    // stays blocked.
    Block();
    Swap(boss2, boss40);
    Place(boss40, bossAt);
    // The two positions go together: the balloon sits roughly 90 left of the boss and 230 above
    // him, as with (-313, -103) and (-401, 129) for the first.
    Place(balloon, balloonAt);
    After(1.0f, std::move(then));
    Effect("balloon");
}

void Stage14Manager::TapBalloon1() { FetchBalloon(balloon1, {-313, -103}, {-401, 129}, [this] { GetBalloon1(); }); }
void Stage14Manager::TapBalloon2() { FetchBalloon(balloon2, {341, 183}, {253, 413}, [this] { GetBalloon2(); }); }
void Stage14Manager::TapBalloon3() { FetchBalloon(balloon3, {352, -114}, {261, 118}, [this] { GetBalloon3(); }); }

// Puts boss2 back, which both the next fetch and the balloon drop rules start from.
void Stage14Manager::BossBack() {
    Swap(boss40, boss2);
    Unblock();
}

// Runs one second after the tap, as FetchBalloon's callback: the balloon becomes an item and its
// owner changes picture before the boss returns.
void Stage14Manager::GetBalloon1() {
    PickUp(kBalloon1, "", balloon1);
    Swap(boy3, boy4);
    BossBack();
}

void Stage14Manager::GetBalloon2() {
    PickUp(kBalloon2, "", balloon2);
    Swap(girl3, girl4);
    BossBack();
}

// Only the third balloon counts for the item collection.
void Stage14Manager::GetBalloon3() {
    PickUp(kBalloon3, "ITEM16", balloon3);
    Swap(ota3, ota4);
    BossBack();
}

void Stage14Manager::TieBalloon(GameObject* shown) {
    Show(shown);
    ++usedBalloon;
    // The first two balloons only add a picture and the sound. The third brings the count to 3 and
    // starts bossAway, which raises boss38 by 120 steps of 8, or 960, and then clears the stage;
    // there is no Unblock on this path.
    if (usedBalloon == 3) {
        Block();
        Lock();
        Swap(boss2, boss38);
        Set(bossAway);
        Effect("fly");
    }
    Effect("set");
}

// ---- the out: the boss lifts the bucket the worker hides under ----

void Stage14Manager::TapBucket1() {
    Block();
    Lock();
    Swap(boss2, boss13);
    StartSequence(LookUnderBucket());
}

// The reveal comes in two beats, the bucket and the boss at 1.0 s and buka6 at 2.0 s, with Out
// following at 3.5 s.
Sequence Stage14Manager::LookUnderBucket() {
    co_await Wait(1.0f);
    Swap(bucket1, bucket4);
    Swap(boss13, boss14);
    Effect("ex");
    co_await Wait(1.0f);
    Swap(buka5, buka6);
    Effect("boss4");
    co_await Wait(1.5f);
    Out(kBucketOut);
}
