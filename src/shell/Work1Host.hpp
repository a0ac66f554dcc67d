// What Work 1's screens ask of the game manager, without its header (which brings in the level engine
// Work 1 never sits on): the hints granted during the current stage visit and the save file's sound switch.
#pragma once

namespace MirvoEditor {

class Work1Host {
public:
    // The running game manager, or null while there is none.
    static Work1Host* Current();

    // Hints granted during the current stage visit (not saved); a new visit starts from none.
    virtual int TipCount() const = 0;
    virtual void SetTipCount(int count) = 0;
    static void StartStageVisit() {
        if (Work1Host* host = Current()) host->SetTipCount(0);
    }
    // The sound switch; setting it saves at once, so leaving the app right after keeps the choice.
    virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool on) = 0;

protected:
    ~Work1Host() = default;
};

}  // namespace MirvoEditor
