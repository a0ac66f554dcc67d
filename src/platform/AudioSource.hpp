// The audio source component: a clip played through the game-wide players.
#pragma once
#include <string>

#include "platform/Component.hpp"

// A looping source plays on the music player, any other on the effect player.
class AudioSource : public Component {
public:
    static constexpr std::string_view kTypeName = "AudioSource";
    std::string_view TypeName() const override { return kTypeName; }

    std::string clip;  // sound resource path ("Sound/set"); empty: nothing to play
    float volume = 1.0f;  // rate of the player's base volume
    bool loop = false;
    bool playOnAwake = true;

    void Play();
    // A looping source stops its music if it still plays; effects carry no owner, so a one-shot source
    // stops the effect player.
    void Stop();

    void Awake() override;
    void Fields(FieldVisitor& f) override;
};
