// The cut-scene base and its four cut-scenes.
#include "shell/AnimationSceneManager.hpp"

#include "level/LevelManager.hpp"
#include "platform/AudioSource.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/TimelinePlayer.hpp"
#include "platform/Tween.hpp"
#include "publisher/SDKManager.hpp"
#include "publisher/VashelUtils.hpp"
#include "shell/GameManager.hpp"
#include "shell/StartRoutes.hpp"

namespace MirvoEditor {

namespace {
constexpr float kContinuePulse = 1.2f;  // the go-on button's size at the top of its pulse
// Null while there is no GameManager. The helpers below build on this, so a cut-scene also runs
// without one: flags then read as unwatched and marks are dropped.
SaveData* Save() { return GameManager::Instance() ? &GameManager::Instance()->GetSaveData() : nullptr; }
// Takes the getter as a member pointer so that the cut-scenes share one null check.
bool Watched(bool (SaveData::*flag)() const) { return Save() && (Save()->*flag)(); }
// Sets the flag on the save data; writing it out is left to WriteSave, which each caller reaches
// afterwards, directly or through the base OnEventEnd.
void MarkWatched(void (SaveData::*set)(bool)) {
    if (Save()) (Save()->*set)(true);
}
void WriteSave() {
    if (GameManager::Instance()) GameManager::Instance()->Save();
}
}  // namespace

// ---- the base ----

void AnimationSceneManager::Fields(FieldVisitor& f) {
    f.Field("skipButton", skipButton);
    f.Field("continuePrompt", continuePrompt);
}

// Looks up the timeline and the audio source on its own object and copes with either missing. The
// volume is set once, here: a sound setting changed during the cut-scene has no effect on it, and
// without save data the scene is silent.
void AnimationSceneManager::Start() {
    director_ = gameObject().GetComponent<TimelinePlayer>();
    if (auto* source = gameObject().GetComponent<AudioSource>()) source->volume = Save() && Save()->IsSoundEnabled() ? 1.0f : 0.0f;
    if (director_) {
        // Registered before Play below, so no stop of that playback is missed. A stop counts as
        // the end of the cut-scene only while leaving_ is false.
        director_->OnStopped([this](TimelinePlayer& director) {
            if (!leaving_) OnEventEnd(director);
        });
    }
    SetSkipButtonActive(SkipCondition());
    // A timeline that is already running is left alone.
    if (director_ && !director_->playing()) director_->Play();
}

// A timeline stopped while the scene is torn down must not be taken for the end, which would save
// and touch the buttons.
void AnimationSceneManager::OnDestroy() { leaving_ = true; }

// The cut-scene has ended on its last picture: the button that goes on pulses, and a "tap to continue"
// shows where the scene has one, so the still screen does not read as a freeze.
void AnimationSceneManager::OnEventEnd(TimelinePlayer&) {
    // Subclasses set their watched flag before they call this, so this write includes it.
    WriteSave();
    // Shown whatever SkipCondition said at the start: on a first viewing this is when the button
    // appears.
    SetSkipButtonActive(true);
    if (continuePrompt) continuePrompt->SetActive(true);
    // Either entry may be null, when the scene has no skip button, no prompt, or no "ContinueText"
    // under the prompt.
    for (GameObject* pulsing : {skipButton, continuePrompt ? continuePrompt->Find("ContinueText") : nullptr}) {
        if (!pulsing) continue;
        // Half a second up to 1.2 and half a second back, so one pulse lasts a second; -1 repeats
        // it without end.
        gameObject().engine().tweens().Scale(*pulsing, {kContinuePulse, kContinuePulse, 1}, 0.5f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
}

void AnimationSceneManager::SetSkipButtonActive(bool active) {
    if (skipButton) skipButton->SetActive(active);
}

void AnimationSceneManager::StopForLeaving() {
    // Set before Stop, which may call the stop handler at once. Otherwise leaving would run
    // OnEventEnd, and in the opening that would start a second ChangeScene.
    leaving_ = true;
    if (director_) director_->Stop();
}

void AnimationSceneManager::ChangeScene(SceneID sceneID) {
    StopForLeaving();
    // The second argument is true for Game alone, which asks for the loading screen.
    SceneManager::LoadScene(sceneID, sceneID == SceneID::Game);
}

void AnimationSceneManager::ChangeScene(std::string_view sceneName) {
    StopForLeaving();
    SceneManager::LoadSceneByName(sceneName);
}

void AnimationSceneManager::DesignEvent(const std::string& name) {
    if (SDKManagement::SDKManager::IsTracking()) SDKManagement::SDKManager::GetInstance().NewDesignEvent(name);
}

// ---- the Work 2 opening: always skippable ----

bool OpeningSceneManager::SkipCondition() { return Watched(&SaveData::IsOpeningWatch); }

void OpeningSceneManager::Start() {
    // Taken once at the start, because OnEventEnd marks the opening as watched before ChangeScene
    // chooses the next scene by this value.
    isFirstTime = !Watched(&SaveData::IsOpeningWatch);
    AnimationSceneManager::Start();
    // Must follow the base Start, which has just set the button by SkipCondition and would hide it
    // on a first viewing.
    SetSkipButtonActive(true);
}

// Does not call the base version: the opening goes straight on to the next scene, without a still
// picture or a pulsing button, and so has to write the save itself.
void OpeningSceneManager::OnEventEnd(TimelinePlayer&) {
    if (isFirstTime) DesignEvent("CommonEvent:OpeningViewFinish");
    MarkWatched(&SaveData::SetIsOpeningWatch);
    WriteSave();
    ChangeScene();
}

void OpeningSceneManager::ChangeScene() {
    // Someone who has seen the opening goes to the stage selection, a first-time viewer straight
    // into the game.
    if (!isFirstTime) {
        // The base class is named because the ChangeScene without parameters hides its overloads.
        AnimationSceneManager::ChangeScene(SceneID::Select);
        return;
    }
    // Set before the load, so the Game scene finds its level number when it starts.
    LevelManager::LevelNumber() = 0;
    AnimationSceneManager::ChangeScene(SceneID::Game);
}

// ---- the stage-15 ending ----

bool St15EndingManager::SkipCondition() { return Watched(&SaveData::IsSt15EndingWatch); }

void St15EndingManager::OnEventEnd(TimelinePlayer& director) {
    // Marked first, so that the save written by the base call holds the flag.
    MarkWatched(&SaveData::SetIsSt15EndingWatch);
    AnimationSceneManager::OnEventEnd(director);
}

void St15EndingManager::ChangeScene() { AnimationSceneManager::ChangeScene(SceneID::Game); }

// ---- before stage 30 ----

bool St30OpeningManager::SkipCondition() { return Watched(&SaveData::IsSt30OpeningWatch); }

void St30OpeningManager::OnEventEnd(TimelinePlayer& director) {
    // As in the stage-15 ending, the mark comes before the base call that writes the save.
    MarkWatched(&SaveData::SetIsSt30OpeningWatch);
    AnimationSceneManager::OnEventEnd(director);
}

void St30OpeningManager::ChangeScene() { AnimationSceneManager::ChangeScene(SceneID::Game); }

// ---- after stage 30 ----

bool St30EndingManager::SkipCondition() { return Watched(&SaveData::IsSt30EndingWatch); }

void St30EndingManager::Start() {
    // Kept for the whole visit: OnEventEnd sets the watched flag, yet Ending_TapNext, sent later
    // from ChangeScene, must still count as part of a first viewing.
    isFirstTime = !Watched(&SaveData::IsSt30EndingWatch);
    if (isFirstTime) DesignEvent("CommonEvent:Ending_Start");
    AnimationSceneManager::Start();
}

void St30EndingManager::OnEventEnd(TimelinePlayer& director) {
    // After PushSkipButton a stop of the timeline is no end: nothing is marked, saved or reported,
    // and the button does not pulse.
    if (pushSkip) return;
    if (isFirstTime) DesignEvent("CommonEvent:Ending_Anim4End");
    MarkWatched(&SaveData::SetIsSt30EndingWatch);
    AnimationSceneManager::OnEventEnd(director);
}

void St30EndingManager::ChangeScene() {
    if (isFirstTime) DesignEvent("CommonEvent:Ending_TapNext");
    const int clear = SettingsStore::Current().GetInt(kClearKey, 0);
    // The stored number picks the scene: 24 or more opens the stage selection, 0 the opening, and
    // the rest, such as 7, the scene NextWork1Stage names for it.
    if (clear > 23) AnimationSceneManager::ChangeScene(std::string_view("StageSelectSelectScene"));
    else if (clear == 0) AnimationSceneManager::ChangeScene(std::string_view("Opening"));
    else AnimationSceneManager::ChangeScene(std::string_view(NextWork1Stage(clear, false)));
}

// Raises the flag only; it neither stops the timeline nor changes the scene.
void St30EndingManager::PushSkipButton() { pushSkip = true; }

// This and the two below report the first three parts; the end of the fourth is reported by
// OnEventEnd.
void St30EndingManager::TrackFade1() {
    if (isFirstTime) DesignEvent("CommonEvent:Ending_Anim1End");
}
void St30EndingManager::TrackFade2() {
    if (isFirstTime) DesignEvent("CommonEvent:Ending_Anim2End");
}
void St30EndingManager::TrackFade3() {
    if (isFirstTime) DesignEvent("CommonEvent:Ending_Anim3End");
}

void St30EndingManager::RequestReview() {
    if (GameManager::Instance()) VashelUtils::OpenUrl(GameManager::Instance()->GetGameData().androidReviewURL);
}

// Binds the methods under text names. Those strings do not follow a rename in C++, so they must be
// kept in step with whatever refers to them.
void RegisterAnimationScenes() {
    ComponentTypes::Register<OpeningSceneManager>().Bind("ChangeScene", &OpeningSceneManager::ChangeScene);
    ComponentTypes::Register<St15EndingManager>().Bind("ChangeScene", &St15EndingManager::ChangeScene);
    ComponentTypes::Register<St30OpeningManager>().Bind("ChangeScene", &St30OpeningManager::ChangeScene);
    ComponentTypes::Register<St30EndingManager>()
        .Bind("ChangeScene", &St30EndingManager::ChangeScene)
        .Bind("PushSkipButton", &St30EndingManager::PushSkipButton)
        .Bind("TrackFade1", &St30EndingManager::TrackFade1)
        .Bind("TrackFade2", &St30EndingManager::TrackFade2)
        .Bind("TrackFade3", &St30EndingManager::TrackFade3)
        .Bind("RequestReview", &St30EndingManager::RequestReview);
}

}  // namespace MirvoEditor
