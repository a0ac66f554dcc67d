// The publisher's part in a stage's life: what is reported and which advertisement plays when a stage
// starts, is cleared or failed, is retried, and when the player buys the hint or the answer with a
// rewarded video. Both works call these at those moments so the calls keep one order. Leaving a stage
// for the next one or for the stage list makes no publisher call.
#pragma once
#include <functional>
#include <string_view>

class StageFlow {
public:
    // A stage of the list was entered (a connected part is not): the native banner goes, the start is
    // reported to the analytics.
    static void Enter(int stage);
    // The stage is built and play begins (also for a connected part): the progression start.
    static void Begin(int stage);
    // The stage was cleared: success, play time and the new-user milestone are reported, `record` keeps
    // the progress, then the level-end interstitial plays (none after the first stage).
    static void Clear(int stage, const std::function<void()>& record);
    // The stage was failed: play time and failure are reported, then the level-end interstitial plays
    // (none after the first stage).
    static void Fail(int stage);
    // The stage is played again; `withAd` plays the retry interstitial first.
    static void Retry(bool withAd);
    // The hint's rewarded video; exactly one of the calls runs when it ends.
    static void HintVideo(std::function<void()> watched, std::function<void()> notWatched);
    // The answer's rewarded video, with the music paused until it ends; exactly one of the calls runs,
    // then the music resumes.
    static void AnswerVideo(std::function<void()> watched, std::function<void()> notWatched);
    // The hint or answer was opened ("ViewHint" or "ViewAnswer"); `part` numbers a connected stage's
    // parts from 1, 0 for a stage that is not connected.
    static void Viewed(std::string_view what, int stage, int part);
};
