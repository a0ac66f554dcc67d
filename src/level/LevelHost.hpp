// What the level scene asks of the game around it: the level list, saved progress and tutorial flags,
// the hint count of the current visit, the language bundle, the item sound and the ways to the other
// scenes. The game installs one before the first level scene; with none installed the level scene
// builds nothing and its exits only log.
#pragma once
#include <string>

#include "level/LocalizeTarget.hpp"
#include "platform/RunState.hpp"

namespace MirvoEditor {

class LevelData;
struct LocalizeResource;

// The scenes the level scene leads to.
enum class LevelExit {
    Level,         // the level scene again (the next level or a connected stage)
    Select,        // the stage select
    FinalOpening,  // the cut-scene before the final level
    Ending,        // the cut-scene after the final level
};

enum class LevelTutorial { First, Second };

class LevelHost {
public:
    virtual ~LevelHost() = default;

    // The run's installed host, or null.
    static LevelHost* Current() { return Slot(); }
    static void Install(LevelHost* host) { Slot() = host; }
    // Uninstalls `host` if it is the installed one.
    static void Uninstall(const LevelHost* host) {
        if (Slot() == host) Slot() = nullptr;
    }

    virtual int LevelCount() const = 0;
    // The caller keeps `index` below LevelCount().
    virtual const LevelData& Level(int index) const = 0;
    virtual bool IsPrototype() const = 0;
    // Records `stageNumber` as cleared and writes the save file.
    virtual void SaveProgress(int stageNumber) = 0;
    virtual bool TutorialWatched(LevelTutorial tutorial) const = 0;
    virtual void SetTutorialWatched(LevelTutorial tutorial) = 0;
    // Hint videos watched during the current stage visit.
    virtual int TipCount() const = 0;
    virtual void SetTipCount(int count) = 0;
    // The bundle of the player's language, or null when the game data has none.
    virtual const LocalizeResource* Language() const = 0;
    virtual LocalizeTarget LanguageTarget() const = 0;
    // Played when an item is picked up; empty for none.
    virtual const std::string& ItemSound() const = 0;
    // Loads `exit` at the end of the frame; with `throughLoading` the loading screen comes first.
    virtual void Open(LevelExit exit, bool throughLoading) = 0;

private:
    struct RunValues {
        LevelHost* current = nullptr;
    };
    static LevelHost*& Slot() { return RunState::Current().Part<RunValues>().current; }
};

}  // namespace MirvoEditor
