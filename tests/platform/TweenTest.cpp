// Tweens: ease curves, end values, shortest-way turns, sequences, loops, delays, kills, shakes and callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"

namespace {

class TweenTest : public ::testing::Test {
protected:
    // The clock is global to the process, so each test sets it back and does not inherit the time
    // of the one before.
    void SetUp() override { Time::Reset(); }
    // Advances the tweens by `seconds` in steps of `dt` (both exact binary fractions in the tests).
    void Run(float seconds, float dt = 0.125f) {
        // Rounds to the nearest whole number of steps, so Run(0.5f) makes four updates of 0.125.
        // It drives the tween system alone; no engine frame runs, so work that belongs to a frame
        // does not happen here.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) tweens.Update(dt);
    }
    float X() const { return o->transform.localPosition.x; }

    // Must stay declared before the two members below, whose initialisers use it: members are
    // initialised in the order of their declaration.
    Engine engine;
    TweenSystem& tweens = engine.tweens();
    GameObject* o = engine.CreateObject("o");
};

// --- ease curves ---

float BounceOut(float t) {
    // Four parabolas that meet at the value 1. Since 7.5625 is 2.75 squared, the first one reaches
    // exactly 1 at t = 1 / 2.75. For t = 0.5 the second applies: 7.5625 * (0.5 - 0.54545)^2 + 0.75
    // = 0.765625.
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) return 7.5625f * (t - 1.5f / 2.75f) * (t - 1.5f / 2.75f) + 0.75f;
    if (t < 2.5f / 2.75f) return 7.5625f * (t - 2.25f / 2.75f) * (t - 2.25f / 2.75f) + 0.9375f;
    return 7.5625f * (t - 2.625f / 2.75f) * (t - 2.625f / 2.75f) + 0.984375f;
}

TEST(EaseTest, CurvesMatchTheirFormulas) {
    struct Case {
        Ease ease;
        std::function<float(float)> formula;
    };
    // The out-expo formula needs its own case for t = 1, because 1 - 2^-10 is only about 0.999.
    // The in-out bounce is the out-bounce at half size, mirrored for the first half.
    const std::vector<Case> cases = {
        {Ease::Linear, [](float t) { return t; }},
        {Ease::OutExpo, [](float t) { return t == 1 ? 1.f : 1 - std::pow(2.f, -10 * t); }},
        {Ease::InOutBounce,
         [](float t) { return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2; }},
        {Ease::Unset, [](float t) { return 1 - (1 - t) * (1 - t); }},  // the default: out-quad
    };
    for (const Case& c : cases)
        for (float t : {0.f, 0.25f, 0.5f, 1.f})
            EXPECT_NEAR(Evaluate(c.ease, t), c.formula(t), 1e-6f) << "ease " << static_cast<int>(c.ease) << " at " << t;
    // Fixed numbers guard against the same slip in formula and code. Out-expo gives 1 - 2^-2.5 =
    // 0.8232233; in-out bounce gives (1 - BounceOut(0.5)) / 2 = (1 - 0.765625) / 2 = 0.1171875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutExpo, 0.25f), 0.8232233f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutBounce, 0.25f), 0.1171875f);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // Walks the enum by its numeric values, so it covers the curves numbered from Unset to
    // InOutElastic; one numbered outside that span would not be checked. Inputs below 0 and above
    // 1 must give the end values exactly.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutElastic); ++e) {
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0), 0.f) << "ease " << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1), 1.f) << "ease " << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), -0.5f), 0.f) << "ease " << e;
        EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.5f), 1.f) << "ease " << e;
    }
}

// --- tween kinds ---

TEST_F(TweenTest, EachKindReachesItsEndValueExactly) {
    auto* image = o->AddComponent<ImageComponent>();
    using Read = std::function<std::vector<float>()>;
    // References, not copies, so that each read sees the value at the time of the call.
    const Vec3& at = o->transform.localPosition;
    const Vec3& size = o->transform.localScale;
    const Color& tint = image->color;
    const Read position = [&] { return std::vector<float>{at.x, at.y, at.z}; };
    const Read scale = [&] { return std::vector<float>{size.x, size.y, size.z}; };
    const Read color = [&] { return std::vector<float>{tint.r, tint.g, tint.b, tint.a}; };
    struct Case {
        const char* name;
        // A factory, because the tween has to be created inside the loop, after the object has
        // been put back to its starting values, and not while the table is being built.
        std::function<Tween()> make;
        Read read;
        std::vector<float> middle, end;
    };
    // The middles are plain averages of start and end under linear ease: MoveLocal takes x from 10
    // to 110 through 60 and z from 30 to 0 through 15. The single-axis moves and Fade must leave
    // the other components as they were.
    const std::vector<Case> cases = {
        {"MoveLocal", [&] { return tweens.MoveLocal(*o, {110, -20, 0}, 1); }, position, {60, 0, 15}, {110, -20, 0}},
        {"MoveLocalX", [&] { return tweens.MoveLocalX(*o, 50, 1); }, position, {30, 20, 30}, {50, 20, 30}},
        {"MoveLocalY", [&] { return tweens.MoveLocalY(*o, -80, 1); }, position, {10, -30, 30}, {10, -80, 30}},
        {"Scale", [&] { return tweens.Scale(*o, {3, 0.5f, 1}, 1); }, scale, {2, 0.75f, 1}, {3, 0.5f, 1}},
        {"Fade", [&] { return tweens.Fade(*image, 0, 1); }, color, {1, 0.5f, 0, 0.4f}, {1, 0.5f, 0, 0}},
        {"ColorTo", [&] { return tweens.ColorTo(*image, {0, 1, 1, 0}, 1); }, color, {0.5f, 0.75f, 0.5f, 0.4f}, {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o->transform.localPosition = {10, 20, 30};
        o->transform.localScale = {1, 1, 1};
        image->color = {1, 0.5f, 0, 0.8f};
        int completions = 0;
        Tween t = c.make().SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Run(0.5f);
        const std::vector<float> middle = c.read();
        for (size_t i = 0; i < middle.size(); ++i) EXPECT_NEAR(middle[i], c.middle[i], 1e-5f) << "component " << i;
        Run(0.5f);
        // Compared without tolerance, unlike the halfway values: the last update has to write the
        // end value itself, not a sum that comes close to it.
        EXPECT_EQ(c.read(), c.end);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.IsActive());
        Run(1);
        EXPECT_EQ(c.read(), c.end) << "a finished tween no longer writes";
        EXPECT_EQ(tweens.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    tweens.MoveLocalX(*o, 100, 1);
    Run(0.5f);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so x is 75, where a linear tween would give
    // 50.
    EXPECT_FLOAT_EQ(X(), 75);
}

TEST_F(TweenTest, RotationsTakeTheShorterWay) {
    struct Case {
        bool absolute;  // RotateTo, else RotateBy
        float start, degrees;
        float end;     // exact value at the end
        float middle;  // orientation halfway (compared modulo 360)
    };
    // RotateBy drops full turns and goes the shorter way: 270 becomes -90, 765 becomes 45, and a
    // half turn keeps its sign. The sum is not wrapped, so 350 plus 20 ends at 370. RotateTo also
    // travels the short way but ends on the number it was given: from 0 to 270 it passes 315 and
    // finishes at 270, not at -90.
    const std::vector<Case> cases = {
        {false, 0, 270, -90, -45},   {false, 0, -270, 90, 45},    {false, 30, 360, 30, 30},
        {false, 10, 90, 100, 55},    {false, 0, 190, -170, -85},  {false, 0, 180, 180, 90},
        {false, 0, -180, -180, -90}, {false, 350, 20, 370, 0},    {false, 0, 765, 45, 22.5f},
        {true, 350, 10, 10, 0},      {true, 10, 350, 350, 0},     {true, 0, 270, 270, 315},
        {true, 90, -270, -270, 90},  {true, 0, 90, 90, 45},
    };
    // The remainder lies between -180 and 180, so angles that differ by whole turns count as
    // equal, such as -45 and 315. The halfway check needs this, while the end value is compared as
    // a plain number.
    auto sameAngle = [](float a, float b) { return std::fabs(std::remainder(a - b, 360.f)) < 1e-3f; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.absolute ? "RotateTo" : "RotateBy") + " from " + std::to_string(c.start) + " by/to " +
                     std::to_string(c.degrees));
        o->transform.localRotationZ = c.start;
        (c.absolute ? tweens.RotateTo(*o, c.degrees, 1) : tweens.RotateBy(*o, c.degrees, 1)).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_TRUE(sameAngle(o->transform.localRotationZ, c.middle)) << o->transform.localRotationZ;
        Run(0.5f);
        EXPECT_FLOAT_EQ(o->transform.localRotationZ, c.end);
    }
}

// --- start values, delays ---

TEST_F(TweenTest, StartValueIsCapturedWhenTheTweenStarts) {
    tweens.MoveLocalX(*o, 100, 1).SetEase(Ease::Linear).OnComplete([&] {
        tweens.MoveLocalX(*o, 0, 1).SetEase(Ease::Linear);  // created during an update: starts with the next one
    });
    // Created while x is 0 but not started for 2.25 s, after both other moves are over. Had it
    // taken its start value at creation, it would set out from 0 and not from the -100 set by hand
    // below.
    Tween later = tweens.MoveLocalX(*o, 300, 1).SetEase(Ease::Linear).SetDelay(2.25f);
    Run(1);
    EXPECT_EQ(X(), 100);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 50) << "the follow-up starts where the first tween ended";
    Run(0.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(later.IsActive());
    EXPECT_FALSE(later.IsPlaying());
    o->transform.localPosition.x = -100;  // moved by hand while the delayed tween waits
    Run(0.25f);
    EXPECT_TRUE(later.IsPlaying());
    // The delay ends exactly with this update, so the tween counts as playing but has made no
    // progress. Half a second later it is midway between -100 and 300, at 100.
    EXPECT_EQ(X(), -100);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 100) << "the delayed tween starts from where the object is after its delay";
    Run(0.5f);
    EXPECT_EQ(X(), 300);
}

TEST_F(TweenTest, DelayLeavesTheTargetAloneUntilItEnds) {
    o->transform.localPosition.x = 7;
    int completions = 0;
    tweens.MoveLocalX(*o, 100, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Run(0.5f);
    EXPECT_EQ(X(), 7);
    Run(0.5f);
    // Half of the way from 7 to 100: 7 + 93 / 2 = 53.5. The delay comes on top of the duration, so
    // the tween ends at 1.5 s.
    EXPECT_FLOAT_EQ(X(), 53.5f);
    Run(0.5f);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(completions, 1);
}

// --- sequences ---

TEST_F(TweenTest, SequenceRunsInOrderWithJoinsIntervalsAndCallbacks) {
    std::vector<std::string> log;
    // The callbacks capture this by reference and log it. The loop below raises it before each
    // update, so a callback sees the time at which its update ends.
    float clock = 0;
    Tween seq = tweens.NewSequence()
                    .Append(tweens.MoveLocalX(*o, 100, 1).SetEase(Ease::Linear))      // 0 … 1
                    .Join(tweens.Scale(*o, {2, 2, 1}, 0.5f).SetEase(Ease::Linear))    // 0 … 0.5
                    .AppendInterval(0.5f)                                             // 1 … 1.5
                    .AppendCallback([&] { log.push_back("callback at " + std::to_string(clock)); })
                    .Append(tweens.MoveLocalY(*o, 50, 1).SetEase(Ease::Linear))       // 1.5 … 2.5
                    .Join(tweens.MoveLocalX(*o, 0, 0.5f).SetEase(Ease::Linear))       // 1.5 … 2
                    .OnComplete([&] { log.push_back("complete at " + std::to_string(clock)); });
    EXPECT_EQ(tweens.ActiveCount(), 1u) << "nested tweens are not counted or updated on their own";
    struct Sample {
        float time, x, y, scale;
    };
    // The joined x move runs from 1.5 to 2 s while y takes until 2.5 s, so at 1.75 s x is halfway
    // back at 50 and y a quarter up at 12.5. Between 1 and 1.5 s the interval leaves all values
    // alone.
    const std::vector<Sample> samples = {
        {0.25f, 25, 0, 1.5f}, {0.5f, 50, 0, 2},   {1, 100, 0, 2},     {1.25f, 100, 0, 2},
        {1.5f, 100, 0, 2},    {1.75f, 50, 12.5f, 2}, {2, 0, 25, 2},   {2.5f, 0, 50, 2},
    };
    for (const Sample& s : samples) {
        while (clock < s.time) {
            clock += 0.125f;
            tweens.Update(0.125f);
        }
        SCOPED_TRACE("at " + std::to_string(s.time));
        EXPECT_NEAR(X(), s.x, 1e-4f);
        EXPECT_NEAR(o->transform.localPosition.y, s.y, 1e-4f);
        EXPECT_NEAR(o->transform.localScale.x, s.scale, 1e-4f);
        if (s.time < 1.5f) {
            EXPECT_TRUE(log.empty());
        }
    }
    // Steps of 0.125 add up without rounding error, so formatting the same float values gives
    // equal strings.
    const std::vector<std::string> expected = {"callback at " + std::to_string(1.5f), "complete at " + std::to_string(2.5f)};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(seq.IsActive());
    Run(1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenTest, OneLongFrameThroughASequenceLeavesTheLaterTweensValues) {
    std::vector<std::string> log;
    tweens.NewSequence()
        .Append(tweens.MoveLocalX(*o, 100, 1))
        .AppendCallback([&] { log.push_back("callback x=" + std::to_string(static_cast<int>(X()))); })
        .Append(tweens.MoveLocalX(*o, -40, 1))
        .Join(tweens.Scale(*o, {3, 3, 1}, 0.5f))
        .OnComplete([&] { log.push_back("complete"); });
    // A single update covers the whole 2 s sequence. Its parts still have to take effect in order:
    // the callback must see the first move finished at 100 and nothing yet of the second, which
    // ends at -40.
    tweens.Update(10);
    EXPECT_EQ(X(), -40);
    EXPECT_EQ(o->transform.localScale, (Vec3{3, 3, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"callback x=100", "complete"}));
}

TEST_F(TweenTest, NestedSequencePlaysInsideItsParent) {
    GameObject* p = engine.CreateObject("p");
    Tween inner = tweens.NewSequence()
                      .Append(tweens.MoveLocalX(*p, 10, 0.5f).SetEase(Ease::Linear))
                      .Append(tweens.MoveLocalX(*p, 20, 0.5f).SetEase(Ease::Linear));
    int done = 0;
    // The interval shifts the inner sequence to 0.5 to 1.5 s of the parent, so at 0.75 s its first
    // move is half done, at x = 5. The callback may run only once the inner sequence is over.
    tweens.NewSequence().AppendInterval(0.5f).Append(inner).AppendCallback([&] { ++done; });
    const std::vector<std::pair<float, float>> samples = {{0.5f, 0}, {0.75f, 5}, {1, 10}, {1.25f, 15}, {1.5f, 20}};
    float clock = 0;
    for (auto [time, x] : samples) {
        Run(time - clock);
        clock = time;
        EXPECT_FLOAT_EQ(p->transform.localPosition.x, x) << "at " << time;
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, FinishedTweenInASequenceLeavesItsTargetToOthers) {
    tweens.MoveLocalX(*o, -50, 0.5f).SetDelay(1).SetEase(Ease::Linear);  // updated before the sequence
    // This move is over at 0.5 s, but the sequence stays alive through its interval. If it kept
    // writing 100 after that, it would overwrite the other tween's -50, because it is updated
    // later in the same pass.
    Tween seq = tweens.NewSequence().Append(tweens.MoveLocalX(*o, 100, 0.5f)).AppendInterval(2);
    Run(1.5f);
    EXPECT_EQ(X(), -50);
    EXPECT_TRUE(seq.IsActive());
}

// --- loops ---

TEST_F(TweenTest, LoopsRestartOrPlayBackAndForth) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<std::pair<float, float>> samples;  // time, x
        float endX;
    };
    // With Yoyo every second pass runs backwards, so an even number of loops ends at the start and
    // an odd number at the target: two loops end at 0, three at 100. Restart jumps back to 0 each
    // time, which puts x at 25 at 1.25 s.
    const std::vector<Case> cases = {
        {2, LoopType::Yoyo, {{0.5f, 50}, {1, 100}, {1.25f, 75}, {1.5f, 50}}, 0},
        {3, LoopType::Restart, {{0.5f, 50}, {1.25f, 25}, {2.5f, 50}}, 100},
        {3, LoopType::Yoyo, {{1.5f, 50}, {2.25f, 25}}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        tweens.KillAll();
        o->transform.localPosition.x = 0;
        int completions = 0;
        tweens.MoveLocalX(*o, 100, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        float clock = 0;
        for (auto [time, x] : c.samples) {
            Run(time - clock);
            clock = time;
            EXPECT_NEAR(X(), x, 1e-4f) << "at " << time;
        }
        // Stops one step short of the end, so completion is checked on both sides of the last
        // update. For two loops sampled up to 1.5 s, this runs 2 - 0.125 - 1.5 = 0.375 s.
        Run(static_cast<float>(c.loops) - 0.125f - clock);
        EXPECT_EQ(completions, 0) << "not before the last loop ends";
        Run(0.125f);
        EXPECT_EQ(X(), c.endX);
        EXPECT_EQ(completions, 1);
        Run(1);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, SequenceLoopsReplayTheTimelineAndItsCallbacks) {
    struct Case {
        LoopType type;
        float atOneAndAQuarter, endX;
        int callbacks;  // callbacks run on forward passes only
    };
    // At 1.25 s the second pass is a quarter through: Restart stands at 25, Yoyo on its way back
    // at 75. Both end at 100 after three passes, but under Yoyo only the first and third run
    // forward, hence two callbacks instead of three.
    for (const Case& c : {Case{LoopType::Restart, 25, 100, 3}, Case{LoopType::Yoyo, 75, 100, 2}}) {
        SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
        tweens.KillAll();
        o->transform.localPosition.x = 0;
        int callbacks = 0, completions = 0;
        tweens.NewSequence()
            .AppendCallback([&] { ++callbacks; })
            .Append(tweens.MoveLocalX(*o, 100, 1).SetEase(Ease::Linear))
            .SetLoops(3, c.type)
            .OnComplete([&] { ++completions; });
        Run(1.25f);
        EXPECT_NEAR(X(), c.atOneAndAQuarter, 1e-4f);
        Run(1.75f);
        EXPECT_EQ(X(), c.endX);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, YoyoSequencePlaysItsTweensBackInReverseOrder) {
    tweens.NewSequence()
        .Append(tweens.MoveLocalX(*o, 100, 1).SetEase(Ease::Linear))
        .Append(tweens.MoveLocalX(*o, 40, 1).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // One long frame per sample, so each crosses from one tween's time into the other's.
    const std::vector<std::pair<float, float>> samples = {{0.5f, 50}, {1.5f, 70}, {2.5f, 70}, {3.5f, 50}, {4, 0}};
    float clock = 0;
    for (auto [time, x] : samples) {
        tweens.Update(time - clock);
        clock = time;
        EXPECT_FLOAT_EQ(X(), x) << "at " << time;
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    // The reward button's pulse: up and back down, forever.
    bool completed = false;
    Tween pulse = tweens.NewSequence()
                      .Append(tweens.Scale(*o, {1.05f, 1.05f, 1}, 0.5f).SetEase(Ease::Linear))
                      .Append(tweens.Scale(*o, {1, 1, 1}, 0.5f).SetEase(Ease::Linear))
                      .SetLoops(-1)
                      .OnComplete([&] { completed = true; });
    // The result screen's hint button: in-out bounce back and forth, forever.
    GameObject* hint = engine.CreateObject("hint");
    // Its 0.3 s do not divide evenly into the steps of 0.125 s, so the loop checks only that the
    // scale stays within its two ends and not an exact value.
    Tween bounce = tweens.Scale(*hint, {1.1f, 1.1f, 1}, 0.3f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutBounce);
    // Ten minutes of loops show whether rounding errors pile up: the pulse has to be at 1.05 on
    // each half second and back at 1 on each full one.
    for (int second = 0; second < 600; ++second) {
        Run(0.5f);
        ASSERT_NEAR(o->transform.localScale.x, 1.05f, 1e-4f) << "after " << second << ".5 s";
        Run(0.5f);
        ASSERT_NEAR(o->transform.localScale.x, 1, 1e-4f) << "after " << second + 1 << " s";
        ASSERT_GE(hint->transform.localScale.x, 1 - 1e-5f);
        ASSERT_LE(hint->transform.localScale.x, 1.1f + 1e-5f);
    }
    tweens.Update(1e6f);  // one absurd frame neither ends nor stalls them
    EXPECT_FALSE(completed);
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_TRUE(bounce.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 2u);
    // Tapping the button stops its tweens and puts it back to full size.
    tweens.Kill(*o);
    o->transform.localScale = {1, 1, 1};
    Run(1);
    EXPECT_EQ(o->transform.localScale, (Vec3{1, 1, 1}));
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.ActiveCount(), 1u);
}

// --- kills ---

TEST_F(TweenTest, KillStopsWhereItIsOrCompletes) {
    struct Case {
        const char* name;
        std::function<Tween()> make;
        float runFor;
        bool complete;
        float x;
        int completions;
    };
    // Completing jumps to the target from any state. In its delay the tween has not moved yet, and
    // at 3.5 s the endless one is on its fourth pass, heading back to 0, but both land on 100 and
    // report completion once. Killing without completing leaves x at 50 and reports nothing.
    const std::vector<Case> cases = {
        {"halfway", [&] { return tweens.MoveLocalX(*o, 100, 1); }, 0.5f, false, 50, 0},
        {"halfway, completed", [&] { return tweens.MoveLocalX(*o, 100, 1); }, 0.5f, true, 100, 1},
        {"in its delay, completed", [&] { return tweens.MoveLocalX(*o, 100, 1).SetDelay(5); }, 0.5f, true, 100, 1},
        {"endless, coming back", [&] { return tweens.MoveLocalX(*o, 100, 1).SetLoops(-1, LoopType::Yoyo); }, 3.5f, true, 100, 1},
        {"sequence", [&] { return tweens.NewSequence().Append(tweens.MoveLocalX(*o, 100, 1)).AppendInterval(1); }, 0.5f,
         true, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o->transform.localPosition.x = 0;
        int completions = 0;
        Tween t = c.make().SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Run(c.runFor);
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FLOAT_EQ(X(), c.x);
        EXPECT_EQ(completions, c.completions);
        Run(2);
        // The tween has already ended, so neither a second completing kill nor the calls below may
        // move the object, run the callback again or bring the tween back.
        t.Kill(true);
        t.SetLoops(3).SetDelay(1).SetEase(Ease::InBack).AppendInterval(1);  // an ended handle ignores everything
        EXPECT_FLOAT_EQ(X(), c.x);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(tweens.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, KillByTargetCoversTheObjectAndItsGraphicsOnly) {
    auto* image = o->AddComponent<ImageComponent>();
    GameObject* child = engine.CreateObject("child", o);
    GameObject* other = engine.CreateObject("other");
    Tween move = tweens.MoveLocalX(*o, 100, 1);
    Tween fade = tweens.Fade(*image, 0, 1);
    // A mixed sequence: it moves another object and turns this one. Having one tween on the killed
    // object is enough to end it as a whole, including the part that acts on the other object.
    Tween both = tweens.NewSequence().Append(tweens.MoveLocalX(*other, 5, 1)).Join(tweens.RotateBy(*o, 90, 1));
    Tween childMove = tweens.MoveLocalX(*child, 100, 1);
    Tween otherScale = tweens.Scale(*other, {2, 2, 1}, 1);
    Run(0.25f);
    const float x = X(), alpha = image->color.a;
    tweens.Kill(*o);
    for (const Tween& t : {move, fade, both}) EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(childMove.IsActive());
    EXPECT_TRUE(otherScale.IsActive());
    Run(1);
    EXPECT_EQ(X(), x);
    EXPECT_EQ(image->color.a, alpha);
    EXPECT_EQ(other->transform.localScale, (Vec3{2, 2, 1}));
}

TEST_F(TweenTest, DestroyingAnObjectEndsItsTweensAndItsChildrens) {
    GameObject* child = engine.CreateObject("child", o);
    Tween move = tweens.MoveLocalX(*o, 100, 1);
    Tween childMove = tweens.MoveLocalX(*child, 100, 1);
    // Uses whole engine frames and not Run, because the frame also carries out the destruction
    // requested below. The child's tween must end too, although only the parent is destroyed.
    engine.Frame(0.25f);
    engine.Destroy(o);
    engine.Frame(0.25f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(childMove.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenOnADestroyedObjectRunsWithoutTouchingIt) {
    // Run updates only the tweens, so no frame frees the object and its position can still be read
    // at the end. The tween keeps its time and completes, yet must not write: x stays at the 3 set
    // by hand.
    engine.Destroy(o);
    o->transform.localPosition.x = 3;
    int completions = 0;
    Tween t = tweens.MoveLocalX(*o, 100, 1).OnComplete([&] { ++completions; });
    Run(0.5f);
    EXPECT_TRUE(t.IsActive());
    Run(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, InactiveTargetKeepsTweening) {
    o->SetActive(false);
    tweens.MoveLocalX(*o, 100, 1);
    Run(1);
    EXPECT_EQ(X(), 100);
}

// --- callbacks and re-entrancy ---

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    GameObject* p = engine.CreateObject("p");
    int completions = 0, lateCallbacks = 0;
    // A sequence that kills itself half way: nothing after the kill runs.
    Tween self;
    self = tweens.NewSequence()
               .Append(tweens.MoveLocalX(*o, 100, 1))
               .AppendCallback([&] { self.Kill(); })
               .AppendCallback([&] { ++lateCallbacks; })
               .Append(tweens.MoveLocalX(*o, -100, 1))
               .OnComplete([&] { ++completions; });
    // A tween whose OnComplete kills everything and starts a new tween.
    Tween follow;
    tweens.MoveLocalX(*p, 10, 1).OnComplete([&] {
        ++completions;
        tweens.KillAll();
        follow = tweens.MoveLocalX(*p, 20, 1);
    });
    Tween killedByOthers = tweens.MoveLocalY(*p, 10, 5);
    Run(1);
    // The one completion comes from the move on p. The sequence killed itself without completing,
    // so its own OnComplete must not run.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(lateCallbacks, 0);
    EXPECT_EQ(X(), 100);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(killedByOthers.IsActive());
    EXPECT_TRUE(follow.IsActive()) << "a tween made after KillAll lives";
    Run(1);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(p->transform.localPosition.x, 20);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbackCompletingItsOwnSequenceJumpsToTheEndOnce) {
    int completions = 0, lateCallbacks = 0;
    Tween seq;
    // Kill(true) from inside the sequence goes straight to the final -100 and runs OnComplete. The
    // kill repeated in there must have no effect, or completion would call itself again.
    seq = tweens.NewSequence()
              .Append(tweens.MoveLocalX(*o, 100, 1))
              .AppendCallback([&] { seq.Kill(true); })
              .AppendCallback([&] { ++lateCallbacks; })
              .Append(tweens.MoveLocalX(*o, -100, 1))
              .OnComplete([&] {
                  ++completions;
                  seq.Kill(true);
              });
    Run(1);
    EXPECT_EQ(X(), -100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(lateCallbacks, 0) << "completing skips the callbacks on the way";
    Run(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbackDestroyingTheTargetStopsTheSequence) {
    // The position is copied before the object is destroyed, because the object may not be read
    // after the frames below. The callback comes due in the fourth frame, and the frames go on to
    // 2.75 s, past the 2 s the sequence would have taken.
    float atDestroy = 0;
    tweens.NewSequence()
        .Append(tweens.MoveLocalX(*o, 100, 1))
        .AppendCallback([&] {
            atDestroy = X();
            engine.Destroy(o);
        })
        .Append(tweens.MoveLocalX(*o, -100, 1));
    engine.Frame(0.25f);
    for (int i = 0; i < 10; ++i) engine.Frame(0.25f);  // the object is freed: the rest must not touch it
    EXPECT_EQ(atDestroy, 100);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, SceneLoadInACallbackFreesTargetsSafely) {
    // Loading a scene frees the old scene's objects at once, in the middle of the tween update.
    RegisterPlatformTypes();
    // Kept across the load, so its tween can show that an update interrupted by a scene change
    // still serves the remaining tweens. The load happens at 0.5 s, halfway through this move.
    // From then on o is gone, and the checks use only p and the tween handles.
    GameObject* p = engine.CreateObject("p");
    engine.DontDestroyOnLoad(p);
    std::string errors;
    tweens.NewSequence()
        .Append(tweens.MoveLocalX(*o, 100, 0.5f))
        .AppendCallback([&] { ASSERT_TRUE(engine.LoadSceneNow("Sample2", &errors)) << errors; })
        .Append(tweens.MoveLocalX(*o, -100, 0.5f));
    Tween sceneObject = tweens.Scale(*o, {2, 2, 1}, 5);
    Tween survivor = tweens.MoveLocalX(*p, 100, 1).SetEase(Ease::Linear);
    Run(1);
    EXPECT_FALSE(sceneObject.IsActive());
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_EQ(p->transform.localPosition.x, 100) << "the survivor's tween ran to its end";
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// --- shakes ---

class ShakeTest : public TweenTest {
protected:
    // Offsets from the start, one per frame of 1/120 s, until the shake ends.
    static std::vector<Vec3> Record(Engine& engine, GameObject& target, Vec3 strength, float randomness, bool fadeOut) {
        const Vec3 start = target.transform.localPosition;
        Tween shake = engine.tweens().ShakePosition(target, 1, strength, 10, randomness, fadeOut);
        std::vector<Vec3> offsets;
        // Runs until the tween ends by itself, so an endless shake would never return. One second
        // in steps of 1/120 s gives about 120 entries, the last of them taken after the shake has
        // ended.
        while (shake.IsActive()) {
            engine.tweens().Update(1 / 120.f);
            offsets.push_back(target.transform.localPosition - start);
        }
        return offsets;
    }
};

TEST_F(ShakeTest, ReturnsToStartAndStaysWithinStrength) {
    for (bool fadeOut : {true, false}) {
        SCOPED_TRACE(fadeOut ? "fading out" : "full strength");
        o->transform.localPosition = {30, -40, 5};
        const std::vector<Vec3> offsets = Record(engine, *o, {10, 4, 0}, 90, fadeOut);
        EXPECT_EQ(o->transform.localPosition, (Vec3{30, -40, 5}));
        // Leaves room for a frame, since summing 1/120 as a float does not hit one second exactly.
        ASSERT_GE(offsets.size(), 119u);
        float widest = 0;
        for (const Vec3& d : offsets) {
            ASSERT_LE(std::fabs(d.x), 10 + 1e-4f);
            ASSERT_LE(std::fabs(d.y), 4 + 1e-4f);
            ASSERT_EQ(d.z, 0);
            widest = std::max(widest, std::fabs(d.x));
        }
        EXPECT_GT(widest, 3) << "it does shake";
    }
}

TEST_F(ShakeTest, ScrollDuringAShakeEndsWhereTheScrollEnds) {
    // The stage shakes and scrolls at once, whichever of the two started first.
    for (bool shakeFirst : {true, false}) {
        SCOPED_TRACE(shakeFirst ? "shake first" : "scroll first");
        tweens.KillAll();
        o->transform.localPosition = {-360, 0, 0};
        if (shakeFirst) tweens.ShakePosition(*o, 1, {10, 10, 0});
        tweens.MoveLocalX(*o, 360, 0.5f).SetEase(Ease::Linear);
        if (!shakeFirst) tweens.ShakePosition(*o, 1, {10, 10, 0});
        // A quarter second is the middle of the scroll from -360 to 360, so x would be 0 without
        // the shake and what remains is the shake's offset, at most 10. At the end x must be
        // exactly 360: a shake that put back the position it started from would undo the scroll.
        Run(0.25f);
        EXPECT_NEAR(X(), 0, 10 + 1e-3f);
        Run(0.75f);
        EXPECT_EQ(o->transform.localPosition, (Vec3{360, 0, 0}));
    }
}

TEST_F(ShakeTest, FadeOutWeakensTheLastShakes) {
    const std::vector<Vec3> offsets = Record(engine, *o, {10, 10, 0}, 90, true);
    auto widest = [&](size_t from, size_t to) {
        float w = 0;
        for (size_t i = from; i < to; ++i) w = std::max(w, std::hypot(offsets[i].x, offsets[i].y));
        return w;
    };
    // Compares the first and last fifth, about 24 frames each. Taking the widest offset of a
    // stretch matters because single frames can lie near zero even at full strength.
    const size_t fifth = offsets.size() / 5;
    EXPECT_LT(widest(offsets.size() - fifth, offsets.size()), 0.5f * widest(0, fifth));
}

TEST_F(ShakeTest, WithoutRandomnessItShakesAlongOneLineVibratoTimesASecond) {
    const std::vector<Vec3> offsets = Record(engine, *o, {10, 10, 0}, 0, false);
    const Vec3 axis = offsets[5];  // well inside the first move
    int turns = 0;
    float previous = 0, direction = 0;
    for (const Vec3& d : offsets) {
        // The cross product with the reference offset is zero as long as both lie on one line
        // through the start.
        EXPECT_NEAR(d.x * axis.y - d.y * axis.x, 0, 1e-3f) << "off the line";
        const float along = d.x * axis.x + d.y * axis.y;
        const float step = along - previous;
        // Counts changes of direction along the line. A step of zero neither counts as a turn nor
        // replaces the remembered direction, so a pause cannot hide a turn or add one.
        if (step * direction < 0) ++turns;
        if (step != 0) direction = step;
        previous = along;
    }
    EXPECT_EQ(turns, 10);
}

TEST_F(ShakeTest, RunsRepeat) {
    // A fresh engine has to give exactly the same offsets as the first one, so the random part
    // must not depend on shakes made in another engine.
    Engine second;
    GameObject* twin = second.CreateObject("o");
    EXPECT_EQ(Record(engine, *o, {10, 10, 0}, 90, true), Record(second, *twin, {10, 10, 0}, 90, true));
}

// --- misuse ---

TEST_F(TweenTest, SequencesRefuseChangesOnceStarted) {
    Log::SetQuiet(true);
    Tween started = tweens.MoveLocalX(*o, 100, 1).SetEase(Ease::Linear);
    Tween seq = tweens.NewSequence().AppendInterval(1);
    // Brings both the tween and the sequence halfway, so the calls below come too late for either.
    // Each must be ignored and not spoil the rest of the run.
    Run(0.5f);
    seq.Append(started);          // the sequence has started
    tweens.NewSequence().Append(started);  // the tween has started
    started.SetLoops(5);          // too late
    started.AppendInterval(1);    // not a sequence
    Tween never;                  // a handle of no tween
    never.SetEase(Ease::Linear).Append(started).Kill(true);
    EXPECT_FALSE(never.IsActive());
    tweens.NewSequence().AppendCallback([&] { tweens.Update(1); });  // an update inside an update is refused
    Run(0.5f);
    Log::SetQuiet(false);
    EXPECT_EQ(X(), 100);
    // With five loops accepted, it would still be active after its one second; taken into either
    // sequence, it would no longer have run by itself.
    EXPECT_FALSE(started.IsActive()) << "it ran on its own, once";
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
