// A Work 1 stage left alone shows the same picture frame after frame (a window then draws nothing), though
// its stage script and stage screen run every fixed step; a scroll shows new pictures while it moves.
#include <gtest/gtest.h>

#include <string>

#include "e2e/Work1StageRun.hpp"
#include "platform/DrawnState.hpp"
#include "platform/GameObject.hpp"
#include "platform/PointerInput.hpp"

namespace {

class Work1IdleFrameTest : public Work1StageRun {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1 / 60.f);
    }
    // How many of `count` frames showed a picture other than the frame before.
    int ChangedFrames(int count) {
        int changed = 0;
        uint64_t shown = DrawnStateOf(engine);
        for (int i = 0; i < count; ++i) {
            engine.Frame(1 / 60.f);
            const uint64_t now = DrawnStateOf(engine);
            changed += now != shown;
            shown = now;
        }
        return changed;
    }
};

TEST_F(Work1IdleFrameTest, EveryStageLeftAloneShowsNoNewFrame) {
    for (int stage = 1; stage <= 24; ++stage) {
        const std::string scene = "Stage" + std::to_string(stage);
        Start(scene);
        Frames(3 * 60);  // past the scene's fade-in
        EXPECT_EQ(ChangedFrames(60), 0) << scene;
    }
}

TEST_F(Work1IdleFrameTest, AScrollShowsNewFramesUntilItStops) {
    Start("Stage16");
    Frames(3 * 60);
    const Vec2 arrow = engine.FindByName("RightBtn")->transform.WorldCenter();
    engine.input().Press(arrow);
    engine.input().Release(arrow);
    EXPECT_GE(ChangedFrames(10), 8);
    Frames(60);
    EXPECT_EQ(ChangedFrames(60), 0);
}

}  // namespace
