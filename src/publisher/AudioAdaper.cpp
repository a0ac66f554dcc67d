// The advertising sound pause over the platform's global audio pause.
#include "publisher/AudioAdaper.hpp"

#include "platform/Audio.hpp"

void AudioAdaper::Pause() { Audio::Get().Pause(); }

void AudioAdaper::Reset() { Audio::Get().Resume(); }

void AudioAdaper::SetGameSound() { Audio::Get().Resume(); }
