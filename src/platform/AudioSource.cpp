// The audio source component.
#include "platform/AudioSource.hpp"

#include "platform/Audio.hpp"

// Sends the clip to one of the two shared players by `loop`, which Play and Stop each read afresh.
void AudioSource::Play() {
    // Playing a looping clip again leaves it running; a one-shot sounds again beside the first.
    if (loop)
        Audio::Get().PlayMusic(clip, volume);
    else
        Audio::Get().PlayEffect(clip, volume);
}

void AudioSource::Stop() {
    Audio& audio = Audio::Get();
    if (!loop)
        audio.StopEffects();
    else if (!clip.empty() && audio.currentMusic() == clip)
        audio.StopMusic();
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Fields(FieldVisitor& f) {
    f.Field("clip", clip);
    f.Field("volume", volume);
    f.Field("loop", loop);
    f.Field("playOnAwake", playOnAwake);
}
