// The Work 2 cut-scenes: a base that plays the scene's timeline with the cut-scene's own audio source and
// offers the skip-and-continue button, and one subclass per cut-scene with its skip rule, its end
// handling and its next scene.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"
#include "shell/SceneManager.hpp"

class AudioSource;
class GameObject;
class TimelinePlayer;

namespace MirvoEditor {

class AnimationSceneManager : public Component {
public:
    // On the object that carries the TimelinePlayer and the AudioSource of the cut-scene.
    GameObject* skipButton = nullptr;
    // Optional: a full-screen "tap to continue" shown when the cut-scene ends on a still picture.
    GameObject* continuePrompt = nullptr;

    void Start() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& f) override;

    // The timeline stopped at its end: save, then offer the button.
    virtual void OnEventEnd(TimelinePlayer& director);
    virtual bool SkipCondition() = 0;

    // Leaves the cut-scene: the timeline stops (a stop on the way out is no end) and `sceneID` loads,
    // Game through the loading screen.
    void ChangeScene(SceneID sceneID);

protected:
    // Leaves for a scene by name.
    void ChangeScene(std::string_view sceneName);
    void SetSkipButtonActive(bool active);
    // A design event, sent while tracking is on.
    static void DesignEvent(const std::string& name);

private:
    void StopForLeaving();
    TimelinePlayer* director_ = nullptr;
    bool leaving_ = false;
};

class OpeningSceneManager : public AnimationSceneManager {
public:
    static constexpr std::string_view kTypeName = "OpeningSceneManager";
    std::string_view TypeName() const override { return kTypeName; }

    bool isFirstTime = false;

    void Start() override;
    void OnEventEnd(TimelinePlayer& director) override;
    bool SkipCondition() override;
    void ChangeScene();
};

class St15EndingManager : public AnimationSceneManager {
public:
    static constexpr std::string_view kTypeName = "St15EndingManager";
    std::string_view TypeName() const override { return kTypeName; }

    void OnEventEnd(TimelinePlayer& director) override;
    bool SkipCondition() override;
    void ChangeScene();
};

class St30OpeningManager : public AnimationSceneManager {
public:
    static constexpr std::string_view kTypeName = "St30OpeningManager";
    std::string_view TypeName() const override { return kTypeName; }

    void OnEventEnd(TimelinePlayer& director) override;
    bool SkipCondition() override;
    void ChangeScene();
};

class St30EndingManager : public AnimationSceneManager {
public:
    static constexpr std::string_view kTypeName = "St30EndingManager";
    std::string_view TypeName() const override { return kTypeName; }

    bool pushSkip = false;
    bool isFirstTime = false;

    void Start() override;
    void OnEventEnd(TimelinePlayer& director) override;
    bool SkipCondition() override;
    void ChangeScene();
    void PushSkipButton();
    // The ends of the timeline's first three parts.
    void TrackFade1();
    void TrackFade2();
    void TrackFade3();
    // Opens the game's store page.
    void RequestReview();
};

void RegisterAnimationScenes();

}  // namespace MirvoEditor
