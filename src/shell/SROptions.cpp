// The debug options and their page. Setters write through at once and save nothing themselves.
#include "shell/SROptions.hpp"

#include <string>
#include <utility>
#include <vector>

#include "platform/DebugConsole.hpp"
#include "platform/Engine.hpp"
#include "platform/LocalNotifications.hpp"
#include "platform/Log.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/AdManager.hpp"
#include "publisher/SDKManager.hpp"
#include "shell/GameManager.hpp"

namespace {

constexpr std::string_view kWork1Progress = "CLEAR";

// The range only travels with the option: neither this helper nor the Work 1 and Work 2 progress
// setters compare a value with min and max.
DebugOption IntOption(std::string category, std::string name, int sort, int min, int max, std::function<int()> get,
                      std::function<void(int)> set) {
    DebugOption o;
    o.kind = DebugOption::Kind::Int;
    o.category = std::move(category);
    o.displayName = std::move(name);
    o.sort = sort;
    o.min = min;
    o.max = max;
    o.getInt = std::move(get);
    o.setInt = std::move(set);
    return o;
}

DebugOption BoolOption(std::string category, std::string name, int sort, std::function<bool()> get,
                       std::function<void(bool)> set) {
    DebugOption o;
    o.kind = DebugOption::Kind::Bool;
    o.category = std::move(category);
    o.displayName = std::move(name);
    o.sort = sort;
    o.getBool = std::move(get);
    o.setBool = std::move(set);
    return o;
}

DebugOption Action(std::string category, std::string name, int sort, std::function<void()> run) {
    DebugOption o;
    o.kind = DebugOption::Kind::Action;
    o.category = std::move(category);
    o.displayName = std::move(name);
    o.sort = sort;
    o.run = std::move(run);
    return o;
}

}  // namespace

// Looks the manager up afresh on each call and keeps no pointer to it, so callers must test the
// result for null.
SDKManagement::AdManager* SROptions::LoadedAdManager() const {
    SDKManagement::AdManager* manager = SDKManagement::AdManager::Instance().get();
    // The exchange runs only when the manager is missing, and it hands back the old flag while
    // raising it. Three reads in a row without a manager give true, false, false for the whole
    // condition, so one error is logged.
    if (!manager && !std::exchange(adManagerMissingLogged_, true))
        Log::Error("SROptions.NoAds_Work1: no AdManager in the loaded scenes");
    // Lowering the flag here lets a later disappearance be logged again.
    if (manager) adManagerMissingLogged_ = false;
    return manager;
}

int SROptions::ClearStage_Work1() const { return SettingsStore::Current().GetInt(kWork1Progress); }
void SROptions::ClearStage_Work1(int value) { SettingsStore::Current().SetInt(kWork1Progress, value); }

bool SROptions::NoAds_Work1() const {
    const SDKManagement::AdManager* manager = LoadedAdManager();
    return manager && manager->adEnable;
}
void SROptions::NoAds_Work1(bool value) {
    if (SDKManagement::AdManager* manager = LoadedAdManager()) manager->adEnable = value;
}

// Picking a language in the console only changes the LocalizeTarget member; the player's profile
// follows when this runs. Without a game manager nothing happens.
void SROptions::Localize() {
    if (MirvoEditor::GameManager* manager = MirvoEditor::GameManager::Instance())
        manager->GetPlayerProfile().DebugSetTarget(LocalizeTarget);
}

bool SROptions::IsAdEnable() const { return SDKManagement::SDKManager::isAdEnableOption(); }
void SROptions::IsAdEnable(bool value) { SDKManagement::SDKManager::isAdEnableOption() = value; }
bool SROptions::IsTrackEnable() const { return SDKManagement::SDKManager::isTrackingOption(); }
void SROptions::IsTrackEnable(bool value) { SDKManagement::SDKManager::isTrackingOption() = value; }

int SROptions::ClearStage() {
    MirvoEditor::GameManager* manager = MirvoEditor::GameManager::Instance();
    return manager ? manager->GetSaveData().Progress() : 0;
}
void SROptions::ClearStage(int value) {
    // SetProgress would keep the larger value, so going from 20 back to 5 would have no effect;
    // the debug setter stores 5.
    if (MirvoEditor::GameManager* manager = MirvoEditor::GameManager::Instance()) manager->GetSaveData().SetProgressDebug(value);
}

void SROptions::ResetGame() {
    // The save is cleared before the scene is asked for, so the first scene starts from the
    // cleared record. The scene is loaded even when there is no game manager.
    if (MirvoEditor::GameManager* manager = MirvoEditor::GameManager::Instance()) manager->ResetSave();
    Engine::Current().LoadScene(0);
}

void SROptions::OnStartup() {
    // Each callback below captures this object by reference, so the options object must live as
    // long as the console can call them.
    SROptions& o = Current();  // the console belongs to the same run
    // The helpers take their category by value, so this string is copied at each use and still
    // holds its text for the second option.
    const std::string work1(GeneralCategory);
    DebugConsole::Add(IntOption(work1, "ClearStage", 0, 0, 24, [&o] { return o.ClearStage_Work1(); },
                                [&o](int v) { o.ClearStage_Work1(v); }));
    DebugConsole::Add(BoolOption(work1, "AdEnable", 1, [&o] { return o.NoAds_Work1(); }, [&o](bool v) { o.NoAds_Work1(v); }));

    // Built by hand because the helpers above cover only the Int, Bool and Action kinds. The
    // choice travels as the enum's number, so the labels must stand in the order of the
    // LocalizeTarget values.
    DebugOption language;
    language.kind = DebugOption::Kind::Choice;
    language.category = "Mirvo2_Localize";
    language.displayName = "LocalizeTarget";
    language.choices = {"Japanese", "English", "Simplified Chinese", "Traditional Chinese", "Korean"};
    language.getInt = [&o] { return static_cast<int>(o.LocalizeTarget); };
    language.setInt = [&o](int v) {
        // A number outside the enum is ignored and the earlier choice stays.
        if (MirvoEditor::IsLocalizeTarget(v)) o.LocalizeTarget = static_cast<MirvoEditor::LocalizeTarget>(v);
    };
    DebugConsole::Add(std::move(language));
    DebugConsole::Add(Action("Mirvo2_Localize", "Localize", 1, [&o] { o.Localize(); }));

    DebugConsole::Add(BoolOption("Mirvo2", "IsAdEnable", 0, [&o] { return o.IsAdEnable(); }, [&o](bool v) { o.IsAdEnable(v); }));
    DebugConsole::Add(BoolOption("Mirvo2", "IsTrackEnable", 0, [&o] { return o.IsTrackEnable(); }, [&o](bool v) { o.IsTrackEnable(v); }));
    DebugConsole::Add(IntOption("Mirvo2", "ClearStage", 0, 0, 100, [&o] { return o.ClearStage(); }, [&o](int v) { o.ClearStage(v); }));
    DebugConsole::Add(Action("Mirvo2", "ResetGame", 0, [&o] { o.ResetGame(); }));

    // No notification centre on the desktop: the console lists what a phone would have been handed.
    DebugConsole::AddSection({"Reminders", [] {
                                  // The list is built inside the callback, so each call shows the
                                  // reminders pending at that moment and not those at start-up.
                                  std::vector<std::string> lines;
                                  for (const auto& r : LocalNotifications::Pending()) lines.push_back(r.at + "  " + r.text);
                                  return lines;
                              }});
}
