// The Work 1 sound front over the game-wide music and effect players.
#include "work1/AudioManager.hpp"

#include "platform/Audio.hpp"
#include "platform/AudioSource.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "work1/Work1Setup.hpp"

// Turns the sound names Work 1 uses into calls on the shared players: a music name picks one of
// five clip fields, an effect name becomes a path under "Sound/". The first instance to wake
// registers itself in the run state, and PlaySE reaches it there, doing nothing while there is
// none.
void AudioManager::Register() {
    ComponentTypes::Register<AudioManager>()
        .Bind("ChangeBGM", &AudioManager::ChangeBGM)
        .Bind("SoundSE", &AudioManager::SoundSE)
        .Bind("ChangeBGMVolume", &AudioManager::ChangeBGMVolume)
        .Bind("ChangeSEVolume", &AudioManager::ChangeSEVolume);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&AudioManager::Register);

void AudioManager::Fields(FieldVisitor& f) {
    f.Field("pause", pause);
    f.Field("BGM", BGM);
    f.Field("BGM_no", BGM_no);
    f.Field("BGM_typing", BGM_typing);
    f.Field("BGM_st25", BGM_st25);
    f.Field("BGM_end", BGM_end);
}

void AudioManager::Awake() {
    // A later copy removes its whole object and returns before registering, so the first instance
    // stays the one PlaySE finds.
    if (AudioManager* first = instance(); first && first != this) {
        gameObject().engine().Destroy(&gameObject());
        return;
    }
    RunState::Current().Part<RunValues>().instance = this;
    // Only a root survives scene loads; the scenes keep the sound object at their top level.
    if (!gameObject().parent()) gameObject().engine().DontDestroyOnLoad(&gameObject());
    audioSource = gameObject().GetComponent<AudioSource>();
}

void AudioManager::ChangeBGM(const std::string& BGMname) {
    const std::string* clip = BGMname == "no"       ? &BGM_no
                              : BGMname == "typing" ? &BGM_typing
                              : BGMname == "st25"   ? &BGM_st25
                              : BGMname == "normal" ? &BGM
                              : BGMname == "end"    ? &BGM_end
                                                    : nullptr;
    // An unknown name, or one whose clip field is empty, leaves the music as it is.
    if (!clip || clip->empty()) return;
    Audio::Get().PlayMusic(*clip);
}

void PlaySE(const std::string& soundName) {
    if (AudioManager* sound = AudioManager::instance()) sound->SoundSE(soundName);
}

void AudioManager::SoundSE(const std::string& soundName) {
    // Only new effects are held back by pause; ChangeBGM does not look at it.
    if (pause) return;
    // The name "click" would give "Sound/click"; SE keeps the last path requested.
    SE = "Sound/" + soundName;
    Audio::Get().PlayEffect(SE);
}

void AudioManager::ChangeBGMVolume(float value) { Audio::Get().SetMusicVolume(value); }

void AudioManager::ChangeSEVolume(float value) { Audio::Get().SetEffectVolume(value); }
