// Stage 3's script.
#include "work1/Stage3Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

namespace {
// TapBook and the drop entry in the constructor share this key, so the item picked up is the one
// the keeper accepts.
const std::string kBook = "Item/m12_book_pop";
}

void Stage3Manager::Register() {
    ComponentTypes::Register<Stage3Manager>()
        .Bind("TapTrashbox1", &Stage3Manager::TapTrashbox1)
        .Bind("TapBook", &Stage3Manager::TapBook)
        .Bind("TapBall", &Stage3Manager::TapBall);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage3Manager::Register);

Stage3Manager::Stage3Manager() : StageScript(3) {
    Movers({&otsuAway, &otsuStop, &bossAway, &upBoss, &downBoss});
    Drops({
        // The goalkeeper sits down with the book and forgets his goal.
        {.item = kBook, .tags = {"man1"}, .action = [this](const std::string&) {
             Swap(man1, man3);
             usedBook = true;
             Effect("set");
         }},
    });
}

// ---- taps ----

void Stage3Manager::TapTrashbox1() {
    Swap(trashbox1, trashbox2);
    Show(book);
    Effect("trash");
}

void Stage3Manager::TapBook() { PickUp(kBook, "ITEM3", book); }

// The boss runs up to the ball.
void Stage3Manager::TapBall() {
    Block();
    Lock();
    Swap(boss2, boss7);
    After(1.0f, [this] { TapBall_2(); });
}

// The kick: into the net past the reading keeper, or straight into the keeper's hands.
void Stage3Manager::TapBall_2() {
    Swap(boss7, boss8);
    Hide(ball);
    if (usedBook) {
        Swap(goal1, goal2);
        After(1.0f, [this] { GoalSetAgain(); });
        Effect("clothe");
    } else {
        Swap(man1, man2);
        After(1.5f, [this] { TapBall_3(); });
        Effect("soccer");
    }
}

// A goal: the boss jumps for joy with the cheering crowd, the worker walks off meanwhile.
void Stage3Manager::GoalSetAgain() {
    Swap(goal2, goal1);
    Swap(boss8, boss11);
    StartSequence(BossUpDown());
    StartSequence(Mobs());
}

Sequence Stage3Manager::BossUpDown() {
    for (int pass = 0; pass < 3; ++pass) {
        Set(upBoss);
        co_await Wait(0.7f);
        Stop(upBoss);
        co_await Wait(0.2f);
        Set(downBoss);
        if (pass == 0) Set(otsuAway);
        co_await Wait(0.7f);
        Stop(downBoss);
        if (pass == 0) bossMoveValue = 0;
        co_await Wait(0.5f);
    }
    Swap(boss11, boss4);
    Effect("boss4");
    co_await Wait(1.0f);
    Set(bossAway);
    Effect("bossAway");
}

Sequence Stage3Manager::Mobs() {
    for (int pass = 0; pass < 3; ++pass) {
        // The gap comes before each later pass instead of after every one, so the crowd is done at
        // 5.4 seconds, before the boss stops jumping at 6.3.
        if (pass > 0) co_await Wait(0.9f);
        Effect("joy");
        Show(mobA2);
        Show(mobA4);
        Hide(mobA1);
        Hide(mobA3);
        co_await Wait(1.2f);
        Show(mobA1);
        Show(mobA3);
        Hide(mobA2);
        Hide(mobA4);
    }
}

// The out: the keeper gives the ball back and the sulking boss turns round.
void Stage3Manager::TapBall_3() {
    Swap(man2, man1);
    Swap(boss8, boss9);
    Set(otsuStop);
}

Sequence Stage3Manager::CaughtFlow() {
    co_await Wait(0.5f);
    Swap(otsu1, otsu2);
    Effect("question");
    co_await Wait(0.5f);
    Swap(boss9, boss10);
    co_await Wait(1.0f);
    Out(kOut);
}
