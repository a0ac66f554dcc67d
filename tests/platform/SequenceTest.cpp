// Timed sequences: waits in game time, frames, conditions, nesting and ownership.
#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Time.hpp"

namespace {

// Steps an engine frame by frame and checks how far coroutine sequences have got from the marks
// and counters they leave. The components here supply the coroutines. A test starts one with
// StartSequence, runs a fixed number of frames, then compares the marks and the number of
// sequences still running. Game time is static state shared between tests, so it is reset before
// any frame is run.
class Runner : public Component {
public:
    static constexpr std::string_view kTypeName = "Runner";
    std::string_view TypeName() const override { return kTypeName; }
    std::vector<double> marks;
    bool flag = false;

    Sequence Timed() {
        marks.push_back(Time::time());
        co_await Wait(0.5f);
        marks.push_back(Time::time());
        co_await Wait(1.0f);
        marks.push_back(Time::time());
    }
    Sequence Child() {
        co_await Wait(0.25f);
        marks.push_back(Time::time());
    }
    // The size of marks tells where this stands: 2 means it waits in Until, 3 in NextFrame, and 4
    // that it has ended.
    Sequence Parent() {
        co_await Child();
        marks.push_back(-1);
        co_await Until([this] { return flag; });
        marks.push_back(Time::time());
        co_await NextFrame();
        marks.push_back(static_cast<double>(Time::frameCount()));
    }
};

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void Run(int frames, float dt = 1 / 60.f) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
    Engine engine;
};

TEST_F(SequenceTest, WaitsFollowGameTime) {
    auto* r = engine.CreateObject("o")->AddComponent<Runner>();
    r->StartSequence(r->Timed());
    ASSERT_EQ(r->marks.size(), 1u) << "runs at once up to its first wait";
    // 200 frames of 1/30 s make about 6.7 s, well past the 1.5 s of both waits. A wait may overrun
    // by up to one frame, hence the tolerance, but may not end early.
    Run(200, 1 / 30.f);
    ASSERT_EQ(r->marks.size(), 3u);
    EXPECT_NEAR(r->marks[1] - r->marks[0], 0.5, 1 / 30.0 + 1e-6);
    EXPECT_GE(r->marks[1] - r->marks[0], 0.5 - 1e-6);
    EXPECT_NEAR(r->marks[2] - r->marks[1], 1.0, 1 / 30.0 + 1e-6);
    EXPECT_EQ(engine.runningSequenceCount(), 0u);
}

TEST_F(SequenceTest, NestedSequenceAndConditions) {
    auto* r = engine.CreateObject("o")->AddComponent<Runner>();
    r->StartSequence(r->Parent());
    // 30 frames make 0.5 s, enough for the child's 0.25 s.
    Run(30);
    ASSERT_EQ(r->marks.size(), 2u);
    EXPECT_EQ(r->marks[1], -1) << "the parent resumes when the child ends";
    Run(10);
    EXPECT_EQ(r->marks.size(), 2u) << "Until waits for its condition";
    r->flag = true;
    Run(1);
    ASSERT_EQ(r->marks.size(), 3u);
    // Until ended in the frame just run, so NextFrame must resume in the one after it, though
    // three are run.
    const int64_t frame = Time::frameCount();
    Run(3);
    ASSERT_EQ(r->marks.size(), 4u);
    EXPECT_EQ(r->marks[3], static_cast<double>(frame + 1));
}

TEST_F(SequenceTest, InactiveOwnerPausesAndDestroyEnds) {
    GameObject* o = engine.CreateObject("o");
    auto* r = o->AddComponent<Runner>();
    r->StartSequence(r->Timed());
    o->SetActive(false);
    Run(120);
    EXPECT_EQ(r->marks.size(), 1u) << "no progress while inactive";
    o->SetActive(true);
    // One frame is enough because the time spent inactive counts towards the 0.5 s wait. The 1 s
    // wait only starts here, so marks stops at 2.
    Run(1);
    EXPECT_EQ(r->marks.size(), 2u);
    engine.Destroy(o);
    Run(120);
    EXPECT_EQ(engine.runningSequenceCount(), 0u);
}

}  // namespace

namespace {

class SelfEnding : public Component {
public:
    static constexpr std::string_view kTypeName = "SelfEnding";
    std::string_view TypeName() const override { return kTypeName; }
    // Kept outside, as the component is freed at the end of the frame that destroys it.
    explicit SelfEnding(int& after) : after(after) {}
    int& after;
    // Without the wait, Destroy runs inside the StartSequence call; with it, during a later frame.
    Sequence EndOwner(bool wait) {
        if (wait) co_await Wait(0.1f);
        gameObject().engine().Destroy(&gameObject());
        ++after;  // the sequence runs on to its next suspension
        co_await Wait(1.0f);
        ++after;
    }
    // Starts, rather than awaits, a sequence that ends the owner of both.
    Sequence StartsOneThatEndsOwner() {
        StartSequence(EndOwner(false));
        ++after;
        co_await Wait(1.0f);
        ++after;
    }
};

TEST(SequenceOwnerTest, SequenceMayDestroyItsOwnObject) {
    Time::Reset();
    Engine engine;
    for (bool wait : {false, true}) {
        int after = 0;
        auto* c = engine.CreateObject("o")->AddComponent<SelfEnding>(after);
        c->StartSequence(c->EndOwner(wait));
        // Two seconds would let the last 1 s wait finish, so a sequence that outlived its owner
        // would raise the counter to 2.
        for (int i = 0; i < 120; ++i) engine.Frame(1 / 60.f);
        EXPECT_EQ(after, 1) << "wait " << wait;
        EXPECT_EQ(engine.runningSequenceCount(), 0u);
    }
}

TEST(SequenceOwnerTest, SequenceStartedInsideAnotherMayEndTheOwnerOfBoth) {
    Time::Reset();
    Engine engine;
    int after = 0;
    auto* c = engine.CreateObject("o")->AddComponent<SelfEnding>(after);
    c->StartSequence(c->StartsOneThatEndsOwner());
    for (int i = 0; i < 120; ++i) engine.Frame(1 / 60.f);
    // If both sequences resumed after their waits, this would be 4.
    EXPECT_EQ(after, 2) << "each runs on to its next wait, then stops";
    EXPECT_EQ(engine.runningSequenceCount(), 0u);
}

}  // namespace
