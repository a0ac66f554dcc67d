// Pauses and resumes all game sound while an advertisement is on screen.
#pragma once

class AudioAdaper {
public:
    static void Pause();
    // Both end the pause.
    static void Reset();
    static void SetGameSound();
};
