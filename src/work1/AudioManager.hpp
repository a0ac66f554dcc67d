// The Work 1 sound front: five named music tracks and effects by name from "Sound/", one instance for
// the whole run on an object that survives scene loads.
#pragma once
#include <string>
#include <string_view>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/RunState.hpp"

class AudioSource;

class AudioManager : public Component {
public:
    static constexpr std::string_view kTypeName = "AudioManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    // Kept by the run: the first AudioManager that woke in it.
    struct RunValues {
        Handle<AudioManager> instance;
    };
    // The single instance; null until the first one wakes and once its object is gone.
    static AudioManager* instance() { return RunState::Current().Part<RunValues>().instance.get(); }

    AudioSource* audioSource = nullptr;  // the source on the same object, taken when it wakes
    bool pause = false;                  // scene value: effects stay silent; music callers test it
    // Music clips (sound resource paths) of the tracks "normal", "no", "typing", "st25" and "end".
    std::string BGM, BGM_no, BGM_typing, BGM_st25, BGM_end;
    std::string SE;  // the effect last played

    // A later copy destroys its own object at once, so the first copy's clips and `pause` stay in use.
    void Awake() override;
    void Fields(FieldVisitor& f) override;

    // "no", "typing", "st25", "normal" or "end"; any other name is ignored. The track that already plays
    // goes on without a second copy.
    void ChangeBGM(const std::string& BGMname);
    // The clip "Sound/" + name, once; nothing while `pause` is set.
    void SoundSE(const std::string& soundName);
    void ChangeBGMVolume(float value);
    void ChangeSEVolume(float value);
};

// `AudioManager.instance.SoundSE(name)` for callers that may run before any instance woke (they stay silent).
void PlaySE(const std::string& soundName);
