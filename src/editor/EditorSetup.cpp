// The editor's place in a run.
#include "editor/EditorSetup.hpp"

#include "editor/LevelEditor.hpp"
#include "level/StepKinds.hpp"
#include "platform/App.hpp"
#include "platform/Handle.hpp"
#include "platform/OverlayPages.hpp"
#include "shell/GameManager.hpp"

namespace MirvoEditor {

namespace {
// Characters the editor shows: the step menu and the texts of the levels it may open.
std::string EditorGlyphs(const LevelEditor& editor) {
    // Gathered once, when the page is added, so names typed into a level later are not in it.
    std::string glyphs;
    for (const StepKind& kind : StepKinds()) (glyphs += kind.label) += kind.name;
    auto addLevel = [&glyphs](const LevelData& level) {
        for (const auto& text : level._hintTexts) glyphs += text;
        for (const auto& text : level._answerTexts) glyphs += text;
        for (const auto& object : level._stageObjects) glyphs += object._name;
        for (const auto& item : level._stageItems) glyphs += item._name;
    };
    // Without a GameManager the texts of the game's levels are left out and the rest is still
    // gathered.
    if (const GameManager* manager = GameManager::Instance())
        for (const LevelData& level : manager->GetGameData().levelDatas) addLevel(level);
    if (const LevelDocument* document = const_cast<LevelEditor&>(editor).document()) addLevel(document->level());
    return glyphs + "日本語简体中文繁體中文한국어";
}
}  // namespace

void AddLevelEditor(GameHooks& hooks, const GameOptions& game) {
    if (!game.edit && !game.dev) return;
    // The hook already set is captured by value and wrapped, because this assignment replaces it.
    hooks.beforeFirstScene = [before = hooks.beforeFirstScene, game](Engine& engine, const AppOptions& options) {
        // The earlier hook runs first, since EditorGlyphs below reads the levels from the
        // GameManager, which has to exist by then.
        if (before) before(engine, options);
        std::optional<std::filesystem::path> file;
        // With dev alone the file stays unset; an edit run that names no file falls back to
        // kNewLevelFile.
        if (game.edit) file = game.editFile.empty() ? std::filesystem::path(kNewLevelFile) : game.editFile;
        LevelEditor& editor = LevelEditor::Create(engine, file, game.levelFile);
        OverlayPages::Add({"F2", &LevelEditor::Shown,
                           [handle = Handle<LevelEditor>(&editor)] {
                               // The callback outlives this hook, so it holds a Handle and tests
                               // it before drawing.
                               if (handle) handle->Draw();
                           },
                           EditorGlyphs(editor)});
    };
}

}  // namespace MirvoEditor
