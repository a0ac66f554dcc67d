// The content check over levels, the game data and the scenes.
#include "shell/ContentCheck.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <system_error>

#include "level/LevelChecker.hpp"
#include "level/LevelFile.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Resources.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/TimelinePlayer.hpp"
#include "publisher/GDPRCanvasCreator.hpp"
#include "publisher/UserAgreementPanel.hpp"
#include "shell/DataManager.hpp"
#include "shell/GameDataFile.hpp"
#include "shell/GameSetup.hpp"
#include "level/LocalizeTarget.hpp"
#include "shell/LanguageGraphic.hpp"
#include "shell/ShownWithAddress.hpp"

namespace fs = std::filesystem;

namespace MirvoEditor {

namespace {

// Indexed by the number of the localize target, so the order must match that enum's; a name
// missing here would leave a null pointer for CheckBundles to add to a string.
constexpr const char* kTargetNames[kLocalizeTargetCount] = {"Japanese (日本)", "English (米国)", "Simplified Chinese (中国)",
                                                            "Traditional Chinese (台湾)", "Korean (韓国)"};

void AddError(ContentFindings& findings, std::string file, std::string path, std::string message) {
    findings.push_back({ContentFinding::Severity::Error, std::move(file), std::move(path), std::move(message)});
}

void CheckLevelFile(const fs::path& file, ContentFindings& findings) {
    // Load adds its own findings; only a level that could be read goes on to the rule checks.
    if (auto level = LevelFile::Load(file, findings)) LevelChecker::Check(*level, file.string(), findings);
}

// The .json files under a folder, in name order.
std::vector<fs::path> LevelFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // Uses the error_code forms, so an unreadable folder ends the walk instead of throwing, and
    // the files found up to then are still returned.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    // Directory iteration has no defined order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

// The level list in play order carries the stage numbers 1 … N.
void CheckNumbering(const GameData& data, const std::vector<LevelListEntry>& levels, const std::string& file,
                    ContentFindings& findings) {
    // Entry i of `levels` describes data.levelDatas[i], so both lists must have the same order,
    // and levelDatas must be at least as long.
    for (size_t i = 0; i < levels.size(); ++i) {
        // The third entry, i = 2, must carry 3. Two swapped levels therefore give two errors, one
        // for each.
        const int expected = static_cast<int>(i) + 1;
        const int actual = data.levelDatas[i]._stageNumber;
        if (actual != expected)
            AddError(findings, file, levels[i].jsonPath,
                     "\"" + levels[i].resourcePath + "\" has _stageNumber " + std::to_string(actual) + ", but level " +
                         std::to_string(expected) + " of the list in play order must have " + std::to_string(expected));
    }
}

// Every language needs its bundle; the Japanese one is also the lookup's last resort.
void CheckBundles(const GameData& data, const std::string& file, ContentFindings& findings) {
    int count[kLocalizeTargetCount] = {};
    // The target's number is used as an index without a check, so it must lie in 0 …
    // kLocalizeTargetCount - 1.
    for (const auto& bundle : data.localizeResources) ++count[static_cast<int>(bundle.localizeTarget)];
    for (int t = 0; t < kLocalizeTargetCount; ++t) {
        // With counts 1, 0, 2, 1, 1 the second language gives an error, since its texts are
        // missing, and the third only a warning, since its first bundle still serves.
        if (count[t] == 0)
            AddError(findings, file, "$.localizeResources", std::string("no bundle for ") + kTargetNames[t]);
        else if (count[t] > 1)
            findings.push_back({ContentFinding::Severity::Warning, file, "$.localizeResources",
                                std::to_string(count[t]) + " bundles for " + kTargetNames[t] + "; only the first is used"});
    }
}

// `checkedLevels` are level files already in the report: their own findings are not repeated.
void CheckGameDataFile(const fs::path& file, const std::set<fs::path>& checkedLevels, ContentFindings& findings) {
    // Load writes into a list of its own, so that findings about levels already reported can be
    // dropped before the rest is passed on.
    ContentFindings read;
    std::vector<LevelListEntry> levels;
    const GameData data = GameDataFile::Load(file, read, &levels);
    // Findings about the game data file itself stay, since the set holds level files only.
    for (auto& finding : read)
        if (!checkedLevels.count(fs::path(finding.file))) findings.push_back(std::move(finding));
    // Levels the report has not covered get the same rule checks as CheckLevelFile gives. With an
    // empty set, as from CheckGameData, that is the whole list.
    for (size_t i = 0; i < levels.size(); ++i)
        if (!checkedLevels.count(fs::path(levels[i].file))) LevelChecker::Check(data.levelDatas[i], levels[i].file, findings);
    // Numbering and bundles belong to the list as a whole, so they are checked whichever levels
    // were covered before.
    CheckNumbering(data, levels, file.string(), findings);
    CheckBundles(data, file.string(), findings);
}

// Every timeline a scene plays reads and resolves its targets and signals in that scene.
void CheckTimelines(const Engine& scene, const std::string& file, ContentFindings& findings) {
    std::vector<TimelinePlayer*> players;
    // One list is filled over all the roots, so GetComponentsInChildren has to add to it rather
    // than replace it; the other scene checks rely on the same.
    for (GameObject* root : scene.roots()) root->GetComponentsInChildren<TimelinePlayer>(players, true);
    for (TimelinePlayer* player : players) {
        // A new list for each player, so that an error is reported under the object it belongs to.
        std::vector<std::string> errors;
        // Prepare resolves the timeline and collects the errors without playing it.
        player->Prepare(errors);
        for (const std::string& error : errors) AddError(findings, file, player->gameObject().Path(), error);
    }
}

// Texts and pictures picked by language list one entry per language.
void CheckLanguageLists(const Engine& scene, const std::string& file, ContentFindings& findings) {
    std::vector<LanguageText*> texts;
    std::vector<LanguageImage*> images;
    for (GameObject* root : scene.roots()) {
        root->GetComponentsInChildren<LanguageText>(texts, true);
        root->GetComponentsInChildren<LanguageImage>(images, true);
    }
    // Shared by both kinds of component. Too many entries are as wrong as too few: with five
    // languages, 4 and 6 are both errors. The finding's path is the object's path, the type name
    // and the field, joined by dots.
    auto check = [&](const Component& component, size_t count, const char* field) {
        if (count != kLocalizeTargetCount)
            AddError(findings, file, component.gameObject().Path() + "." + std::string(component.TypeName()) + "." + field,
                     "lists " + std::to_string(count) + " entries; one per language (ja, en, zh-Hans, zh-Hant, ko) is needed");
    };
    for (const LanguageText* text : texts) check(*text, text->texts.size(), "texts");
    for (const LanguageImage* image : images) check(*image, image->images.size(), "images");
}

// Every object a component finds by name when it wakes (a stage script's pictures) is in its scene.
void CheckNamesFound(const Engine& scene, const std::string& file, ContentFindings& findings) {
    std::vector<Component*> components;
    for (GameObject* root : scene.roots()) root->GetComponentsInChildren<Component>(components, true);
    std::vector<std::string_view> names;
    for (const Component* component : components) {
        // The list is reused, and NamesFound adds to it; without clearing, a component would be
        // blamed for the names of those before it.
        names.clear();
        // The names are views, not copies: the text they point to must outlive the loop below.
        component->NamesFound(names);
        for (const std::string_view name : names)
            if (!scene.FindByName(name, true))
                AddError(findings, file, component->gameObject().Path() + "." + std::string(component->TypeName()),
                         "uses the picture \"" + std::string(name) + "\", which the scene lacks");
    }
}

// Every object shown only with an outside address names one.
void CheckAddressNames(const Engine& scene, const std::string& file, ContentFindings& findings) {
    // ShownWithAddress::Known decides which names count, so the check follows the component's own
    // rule.
    std::vector<ShownWithAddress*> shown;
    for (GameObject* root : scene.roots()) root->GetComponentsInChildren<ShownWithAddress>(shown, true);
    for (const ShownWithAddress* object : shown)
        if (!ShownWithAddress::Known(object->address))
            AddError(findings, file, object->gameObject().Path() + ".ShownWithAddress.address",
                     "names no address \"" + object->address +
                         "\": a pages setting of config/settings.json (such as storePageUrl) or androidReviewURL");
}

// Builds a template into `engine` (whose scene its bindings may name); its errors name the template's file.
void CheckTemplate(Engine& engine, std::string_view path, ContentFindings& findings) {
    SceneLoader loader(engine);
    std::string errors;
    // Building is tried only after a successful parse. Both steps write to the same text, which is
    // split into findings below.
    if (loader.ParseTemplate(path, &errors)) loader.InstantiateTemplate(&errors);
    const std::string file = std::string(path) + ".json";
    size_t start = 0;
    while (start < errors.size()) {
        // On the last line find returns npos, which min cuts to the text's length; `start` then
        // passes the end and the loop stops. "a", an empty line and "b" give two findings, the
        // empty line being skipped.
        const size_t end = std::min(errors.find('\n', start), errors.size());
        if (end > start) AddError(findings, file, "", errors.substr(start, end - start));
        start = end + 1;
    }
}

// The templates a scene makes when it starts, built into that scene.
void CheckTemplatesOf(Engine& scene, ContentFindings& findings) {
    std::vector<GDPRCanvasCreator*> creators;
    // The creators are gathered before anything is built, so a creator that comes in with a
    // template is not followed in turn.
    for (GameObject* root : scene.roots()) root->GetComponentsInChildren<GDPRCanvasCreator>(creators, true);
    for (const GDPRCanvasCreator* creator : creators) CheckTemplate(scene, creator->gdprCanvas, findings);
}

// The templates the code opens on its own.
void CheckCodeTemplates(ContentFindings& findings) {
    // An engine without a scene, since these templates are not tied to one.
    Engine scratch;
    CheckTemplate(scratch, UserAgreementPanel::kTemplatePath, findings);
    // Runs before ReviewPanel is built into the same engine; later it would also see that
    // template's objects and report them under the wrong file.
    CheckLanguageLists(scratch, std::string(UserAgreementPanel::kTemplatePath) + ".json", findings);
    CheckTemplate(scratch, "ReviewPanel", findings);  // the review request the Work 1 ending opens
}

void CheckBuildScene(const std::string& name, ContentFindings& findings) {
    const std::string file = "scenes/" + name + ".json";
    std::string errors;
    bool loaded = false;
    {
        // Lives in an inner block, so the scene and its engine are gone before load errors are
        // reported; `errors` and `loaded` are declared outside because they are needed after it.
        Engine scratch;
        loaded = scratch.LoadSceneNow(name, &errors);
        if (loaded) {
            // Comes first because it builds the templates into the scene, so that the four checks
            // below cover their objects too.
            CheckTemplatesOf(scratch, findings);
            CheckTimelines(scratch, file, findings);
            CheckLanguageLists(scratch, file, findings);
            CheckNamesFound(scratch, file, findings);
            CheckAddressNames(scratch, file, findings);
        }
    }
    if (loaded) return;
    size_t start = 0;
    // `<=` lets empty text through once; its single empty line is skipped, and the case is
    // reported after the loop.
    while (start <= errors.size()) {
        const size_t end = std::min(errors.find('\n', start), errors.size());
        std::string line = errors.substr(start, end - start);
        // A finding already carries its file, so a leading "scenes/Game.json: " is cut from the
        // line; the 2 stands for the colon and the space. Other lines stay whole.
        if (line.rfind(file + ": ", 0) == 0) line.erase(0, file.size() + 2);
        if (!line.empty()) AddError(findings, file, "", line);
        start = end + 1;
    }
    // A failed load without any message must still count as an error.
    if (errors.empty()) AddError(findings, file, "", "the scene does not load");
}

void CheckScenes(ContentFindings& findings) {
    // Comes before the build list is read, so these templates are checked even when the list is
    // unreadable.
    CheckCodeTemplates(findings);
    std::vector<std::string> scenes;
    std::string error;
    // Without the list there are no scene names to go by, so one error stands for all the scenes.
    if (!SceneLoader::ReadBuildList(scenes, &error)) {
        AddError(findings, "scenes/build.json", "", error);
        return;
    }
    for (const auto& name : scenes) CheckBuildScene(name, findings);
}

}  // namespace

int ContentReport::errorCount() const {
    return static_cast<int>(std::count_if(findings.begin(), findings.end(), [](const ContentFinding& f) { return f.IsError(); }));
}

// Whatever is not an error counts as a warning; a further severity would be counted here too.
int ContentReport::warningCount() const { return static_cast<int>(findings.size()) - errorCount(); }

// Takes files and folders mixed. A folder yields only its .json files, while a file named directly
// is checked whatever its extension.
ContentReport ContentCheck::CheckLevels(const std::vector<fs::path>& paths) {
    ContentReport report;
    for (const auto& path : paths) {
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            for (const auto& file : LevelFilesIn(path)) CheckLevelFile(file, report.findings);
        } else if (fs::is_regular_file(path, ec)) {
            CheckLevelFile(path, report.findings);
        } else {
            // A wrong path becomes a finding and the remaining paths are still checked.
            AddError(report.findings, path.string(), "", "no such level file or folder");
        }
    }
    return report;
}

ContentReport ContentCheck::CheckGameData(const fs::path& file) {
    ContentReport report;
    // The empty set means no level has been reported yet, so every listed level is checked in
    // full.
    CheckGameDataFile(file, {}, report.findings);
    return report;
}

// Does not register the game's types as CheckGame does; a caller whose scene needs them has to do
// so first.
ContentReport ContentCheck::CheckScene(const std::string& name) {
    ContentReport report;
    CheckBuildScene(name, report.findings);
    return report;
}

ContentReport ContentCheck::CheckGame() {
    // Comes before any scene is loaded, because scenes and templates are built from the registered
    // types.
    RegisterGameTypes();
    ContentReport report;
    std::set<fs::path> checkedLevels;
    for (const auto& root : Resources::Get().roots()) {
        std::error_code ec;
        // A resource root need not have a levels folder; one without it is passed over.
        if (!fs::is_directory(root / "levels", ec)) continue;
        for (const auto& file : LevelFilesIn(root / "levels")) {
            CheckLevelFile(file, report.findings);
            // Entered even when the file could not be read, so the game data check does not repeat
            // its errors. Paths are compared as written: "a/./b.json" and "a/b.json" would count
            // as two files.
            checkedLevels.insert(file);
        }
    }
    // Runs after the level folders, whose files fill checkedLevels. Missing game data is one error
    // and does not keep the scenes from being checked.
    if (const auto file = Resources::Get().Find(DataManager::_gameResourcePath, ResourceKind::Data))
        CheckGameDataFile(*file, checkedLevels, report.findings);
    else
        AddError(report.findings, "gamedata.json", "", "no game data in any resource root");
    CheckScenes(report.findings);
    return report;
}

}  // namespace MirvoEditor
