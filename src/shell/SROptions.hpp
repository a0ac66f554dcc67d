// The debug options of development runs: Work 1 and Work 2 progress, the language, the second stack's
// advertising and tracking gates and a reset of the game, registered with the debug console after the
// first scene has loaded.
#pragma once
#include <string_view>

#include "level/LocalizeTarget.hpp"
#include "platform/RunState.hpp"

namespace SDKManagement {
class AdManager;
}

class SROptions {
public:
    static constexpr std::string_view GeneralCategory = "Mirvo1";

    // The run's single options object.
    static SROptions& Current() { return RunState::Current().Part<SROptions>(); }
    // Puts every option (and the pending reminders) on the console's page.
    static void OnStartup();

    // Work 1 progress, the settings-store integer "CLEAR" (0 to 24).
    int ClearStage_Work1() const;
    void ClearStage_Work1(int value);
    // The second stack's AdManager's advertising switch; without one it reads false and sets nothing,
    // with an error in the log once until one is there again (the console reads it every frame).
    bool NoAds_Work1() const;
    void NoAds_Work1(bool value);

    // The language chosen in the console, and making it the player's.
    MirvoEditor::LocalizeTarget LocalizeTarget = MirvoEditor::LocalizeTarget::日本;
    void Localize();

    bool IsAdEnable() const;
    void IsAdEnable(bool value);
    bool IsTrackEnable() const;
    void IsTrackEnable(bool value);

    // Work 2 progress in memory only (0 to 100); the save file keeps what it has.
    int ClearStage();
    void ClearStage(int value);

    // Clears the save file and the whole settings store, then starts again at the first scene.
    void ResetGame();

private:
    SDKManagement::AdManager* LoadedAdManager() const;
    mutable bool adManagerMissingLogged_ = false;
};
