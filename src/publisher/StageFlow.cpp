// A stage's reports and advertisements, in the order the stage screens make them.
#include "publisher/StageFlow.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Audio.hpp"
#include "publisher/AnalyticsManager.hpp"
#include "publisher/SDKManager.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "publisher/VashelSDKManager.hpp"
#include "publisher/VashelStageCommonEvent.hpp"

namespace {
using SDKManagement::SDKManager;

// Turns the moments of a stage into calls on the analytics and advertising singletons and keeps no
// state of its own: the StageRules passed in pick the branch. Clear and Fail share one shape, with
// the reports first, then the caller's step, then the level-end interstitial, so the game's own
// part has run before the ad is asked for. The two rewarded videos differ only in the music:
// AnswerVideo silences it around the ad, HintVideo leaves it alone.
constexpr const char* kHintVideo = "GetTip";

// "D3": at least three digits, zero-padded, the sign in front.
std::string ThreeDigits(int n) {
    char text[24];
    // Widened before the sign is dropped, because the magnitude of the smallest int does not fit
    // an int.
    const long long magnitude = std::llabs(static_cast<long long>(n));
    // The sign is part of the format and not of the width, so 7 gives "007", -7 gives "-007" and
    // 1234 stays "1234".
    std::snprintf(text, sizeof text, n < 0 ? "-%03lld" : "%03lld", magnitude);
    return text;
}

void LevelEndInterstitial(const StageRules& rules, int stage) {
    // With kWork2 the end of stage 1 plays nothing and stage 2 is the first with an ad.
    if (stage != rules.stageWithoutAd)
        VashelSDKManager::Instance().PlayInterstitialAd("level_end", {}, VashelSDKManager::IVType::IV1);
}
}  // namespace

void StageFlow::Enter(const StageRules& rules, int stage) {
    if (rules.removesNative) VashelSDKManager::Instance().RemoveNative();
    VashelStageCommonEvent::Instance().StageStartEvent(stage);
}

void StageFlow::Begin(const StageRules& rules, int stage) {
    // Stage 7 is sent as "Stage7" here and as "stage7" in the other branch; the capital is part of
    // the name each service receives.
    if (rules.reportsEveryProgression)
        AnalyticsManager::Instance().SendData_ProgressionEvent("Start", "Stage" + std::to_string(stage));
    else if (SDKManager::IsTracking())
        SDKManager::GetInstance().NewProgressionEvent(GAProgressionStatus::Start, "stage" + std::to_string(stage));
}

void StageFlow::Completed(const StageRules& rules, int stage) {
    if (rules.reportsEveryProgression)
        AnalyticsManager::Instance().SendData_ProgressionEvent("Complete", "Stage" + std::to_string(stage));
}

void StageFlow::Failed(const StageRules& rules, int stage) {
    if (rules.reportsEveryProgression)
        AnalyticsManager::Instance().SendData_ProgressionEvent("Fail", "Stage" + std::to_string(stage));
}

void StageFlow::Clear(const StageRules& rules, int stage, const std::function<void()>& step) {
    VashelStageCommonEvent& reporter = VashelStageCommonEvent::Instance();
    reporter.StageSuccessEvent(stage);
    reporter.StageTimeEvent(stage);
    // Equality, not "at least": while the parameter stands at 15, clearing stage 16 sends nothing.
    if (rules.newUserMilestone && StaticOnlineParams::NewUserPassXLevelOnlineParams().IntValue() == stage)
        VashelSDKManager::Instance().LogEventByTenjin("New_User_pass_level");
    // May be empty, as it is by default in Fail.
    if (step) step();
    LevelEndInterstitial(rules, stage);
}

void StageFlow::Fail(const StageRules& rules, int stage, const std::function<void()>& step) {
    VashelStageCommonEvent& reporter = VashelStageCommonEvent::Instance();
    // Exactly one of the two StageTimeEvent calls runs, on the side of the failure that the rule
    // names.
    if (rules.timeBeforeFailure) reporter.StageTimeEvent(stage);
    reporter.StageFailureEvent(stage);
    if (!rules.timeBeforeFailure) reporter.StageTimeEvent(stage);
    if (step) step();
    LevelEndInterstitial(rules, stage);
}

void StageFlow::Retry(bool withAd) {
    if (withAd) VashelSDKManager::Instance().PlayInterstitialAd("GameRetry", [] {}, VashelSDKManager::IVType::IV1);
}

void StageFlow::HintVideo(std::function<void()> watched, std::function<void()> notWatched) {
    VashelSDKManager::Instance().PlayRewardAd(kHintVideo, std::move(watched), std::move(notWatched));
}

void StageFlow::AnswerVideo(std::function<void()> watched, std::function<void()> notWatched) {
    // Paused before the ad is requested; both callbacks below must resume, since either may be the
    // one that ends the video.
    Audio::Get().Pause();
    VashelSDKManager::Instance().PlayRewardAd(
        kHintVideo,
        [watched = std::move(watched)] {
            if (watched) watched();
            Audio::Get().Resume();
        },
        [notWatched = std::move(notWatched)] {
            if (notWatched) notWatched();
            Audio::Get().Resume();
        });
}

void StageFlow::Viewed(const StageRules& rules, std::string_view what, int stage, int part) {
    // This form carries no part number, so the parts of a connected stage would share one name.
    if (rules.viewedAsReward) {
        AnalyticsManager::Instance().SendData_ViewReward(std::string(what), "Stage" + std::to_string(stage));
        return;
    }
    if (!SDKManager::IsTracking()) return;
    // "ViewHint" for stage 7, part 2 becomes "ViewHint:Stage007_2"; part 0 leaves the suffix off.
    std::string name = std::string(what) + ":Stage" + ThreeDigits(stage);
    if (part != 0) name.append("_").append(std::to_string(part));
    SDKManager::GetInstance().NewDesignEvent(name);
}
