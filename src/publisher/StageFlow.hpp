// The publisher's part in a stage's life: what is reported and which advertisement plays when a stage
// starts, is cleared or failed, is retried, and when the player buys the hint or the answer with a
// rewarded video; and the stage's progression events. Both works call these at those moments so the
// calls keep one order; where the works differ, their `StageRules` say how. Leaving a stage for the
// next one or for the stage list makes no publisher call.
#pragma once
#include <functional>
#include <string_view>

// What a work's stage screen does differently from the other's.
struct StageRules {
    bool removesNative;      // entering a stage takes the native banner away
    bool timeBeforeFailure;  // a fail reports the play time before the failure (else after it)
    bool newUserMilestone;   // a clear of the milestone stage sends the new-user attribution event
    int stageWithoutAd;      // the stage whose end plays no level-end interstitial (0: every stage has one)
    bool viewedAsReward;     // an opened hint or answer is a viewed reward of "Stage<n>" (else a design event)
    bool reportsEveryProgression;  // start, completion and failure go to the analytics front as
                                   // "pre_stage<n>" (else the start alone, as "stage<n>", while it tracks)
};

class StageFlow {
public:
    static constexpr StageRules kWork1{false, false, false, 0, true, true};
    static constexpr StageRules kWork2{true, true, true, 1, false, false};

    // A stage of the list was entered (a connected part is not): the native banner goes if the work
    // says so, the start is reported to the analytics.
    static void Enter(const StageRules& rules, int stage);
    // The stage is built and play begins (also for a connected part): the progression start.
    static void Begin(const StageRules& rules, int stage);
    // The stored progress rose to this stage (a first clear, a skip, the end of the work): the progression
    // completion, where the work reports it.
    static void Completed(const StageRules& rules, int stage);
    // The stage was failed: the progression failure, where the work reports it.
    static void Failed(const StageRules& rules, int stage);
    // The stage was cleared: success, play time and (if the work sends it) the new-user milestone are
    // reported, `step` runs the game's own part, then the level-end interstitial plays.
    static void Clear(const StageRules& rules, int stage, const std::function<void()>& step);
    // The stage was failed: play time and failure are reported in the work's order, `step` runs the
    // game's own part, then the level-end interstitial plays.
    static void Fail(const StageRules& rules, int stage, const std::function<void()>& step = {});
    // The stage is played again; `withAd` plays the retry interstitial first.
    static void Retry(bool withAd);
    // The hint's rewarded video; exactly one of the calls runs when it ends.
    static void HintVideo(std::function<void()> watched, std::function<void()> notWatched);
    // The answer's rewarded video, with the music paused until it ends; exactly one of the calls runs,
    // then the music resumes.
    static void AnswerVideo(std::function<void()> watched, std::function<void()> notWatched);
    // The hint or answer was opened ("ViewHint" or "ViewAnswer"); `part` numbers a connected stage's
    // parts from 1, 0 for a stage that is not connected (Work 1 has none).
    static void Viewed(const StageRules& rules, std::string_view what, int stage, int part);
};
