// The editor's session: opening, changing, saving, the level scene's rebuilds and plays.
#include "editor/LevelEditor.hpp"

#include <nlohmann/json.hpp>

#include "level/LevelManager.hpp"
#include "level/StageObject.hpp"
#include "level/UIHandler.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"
#include "shell/GameManager.hpp"
#include "shell/SceneManager.hpp"

namespace MirvoEditor {

namespace {
constexpr float kViewOffset = 360;  // the stage's x when the left view shows; the right view is its negative

// Held in the run state rather than in the component, so the static Shown() can be read and
// switched without an editor object.
struct EditorRun {
    bool shown = false;
    std::filesystem::path levelFile;  // --level-file, for F2
};

bool IsLevelScene(const std::string& name) { return name == SceneName(SceneID::Game); }
bool IsLoadingScene(const std::string& name) { return name == SceneName(SceneID::Load); }
}  // namespace

bool& LevelEditor::Shown() { return RunState::Current().Part<EditorRun>().shown; }

// The object must survive scene loads: ShowLevel loads the level scene again for a rebuild, and a
// plain object would be lost with the scene it was made in. A file given here is opened as level 0
// of the game's list.
LevelEditor& LevelEditor::Create(Engine& engine, std::optional<std::filesystem::path> file, std::filesystem::path levelFile) {
    RunState::Current().Part<EditorRun>().levelFile = std::move(levelFile);
    GameObject* object = engine.CreateObject("LevelEditor");
    engine.DontDestroyOnLoad(object);
    LevelEditor& editor = *object->AddComponent<LevelEditor>();
    if (file) {
        Shown() = true;
        editor.Open(*file, 0);
    }
    return editor;
}

// Selection, reached state and mode belonged to the earlier document, so they start over. The
// impossible revision ~0u makes the next Update in edit mode build the scene; nothing is loaded
// here.
void LevelEditor::Open(const std::filesystem::path& file, int levelIndex) {
    document_ = LevelDocument::Open(file);
    levelIndex_ = levelIndex;
    selection_ = {};
    reached_.reset();
    mode_ = Mode::Edit;
    shownRevision_ = ~0u;
    saveAsPath_ = file.string();
    // The error_code overload does not throw; a path that cannot be examined counts as absent and
    // gets the template message.
    std::error_code error;
    status_ = std::filesystem::exists(file, error) ? "opened " + file.string()
                                                   : "a new level from the template; Save writes " + file.string();
    if (document_->recoveryOffered()) status_ += " (unsaved changes of an earlier session are waiting)";
}

void LevelEditor::Execute(EditCommand command) {
    if (!document_ || mode_ != Mode::Edit) return;
    // Taken before the change, so that Follow can tell whether the view was up to date until now.
    const unsigned before = document_->revision();
    document_->Execute(std::move(command));
    selection_.field.clear();  // the finding it named may be gone
    Follow(before);
}

void LevelEditor::Undo() {
    if (!document_ || mode_ != Mode::Edit) return;
    const unsigned before = document_->revision();
    if (document_->Undo()) Changed(before);
}

void LevelEditor::Redo() {
    if (!document_ || mode_ != Mode::Edit) return;
    const unsigned before = document_->revision();
    if (document_->Redo()) Changed(before);
}

// An undo or redo can take away the very node that is selected, so the selection is tested against
// the new record before anything uses it.
void LevelEditor::Changed(unsigned before) {
    selection_.field.clear();
    if (!selection_.Exists(document_->level())) selection_ = {};
    Follow(before);
}

// Either places the moved object and marks the view current, or leaves shownRevision_ behind so
// that Update rebuilds. With the view built at revision 7 and a move leading to 8, before is 7 and
// the object is simply placed. Had the view still been waiting for a rebuild, the revisions would
// differ and the rebuild would bring the move along.
void LevelEditor::Follow(unsigned before) {
    // Building a level of many objects again takes a moment; a move needs only the object placed.
    const auto moved = document_->history().lastMoved();
    if (!moved || shownRevision_ != before) return;
    StageObject* object = ObjectOnStage(*moved);
    if (!object || *moved >= document_->level()._stageObjects.size()) return;
    const Vec2 at = document_->level()._stageObjects[*moved]._position;
    object->rectTransform->localPosition.x = at.x;
    object->rectTransform->localPosition.y = at.y;
    shownRevision_ = document_->revision();
}

void LevelEditor::Save() {
    if (!document_) return;
    std::string error;
    status_ = document_->Save(&error) ? "saved " + document_->file().string()
                                      : "NOT SAVED: " + error + " (the changes are kept here and in " +
                                            document_->recoveryFile().string() + ")";
}

void LevelEditor::SaveAs(const std::filesystem::path& file) {
    if (!document_) return;
    std::string error;
    status_ = document_->SaveAs(file, &error) ? "saved " + file.string() : "NOT SAVED: " + error;
}

// The level goes to the scene as a copy, so playing leaves the document alone, and Execute, Undo
// and Redo refuse to work until Stop. Without a reached state, fromReached falls back to the
// record's start.
void LevelEditor::Play(bool fromReached) {
    if (!document_) return;
    mode_ = Mode::Play;
    drag_.reset();
    ShowLevel(fromReached && reached_ ? reached_->StartingHere(document_->level()) : document_->level());
}

void LevelEditor::Stop() {
    // The state is captured while the played scene still stands. If Level() is null because that
    // scene has gone, the state reached by an earlier play is kept.
    if (mode_ == Mode::Play)
        if (const LevelManager* level = Level()) reached_ = ReachedState::Of(*level);
    mode_ = Mode::Edit;
    shownRevision_ = ~0u;  // the edit view is built again from the record
}

// The choice is remembered even when there is no stage yet; Update applies it once the scene is
// up. Showing the right view puts the stage at x -360 and leaves only the left move button active,
// as the way back.
void LevelEditor::ShowView(bool right) {
    viewRight_ = right;
    LevelManager* level = Level();
    if (!level || !level->_stage) return;
    level->_stage->transform.localPosition.x = right ? -kViewOffset : kViewOffset;
    if (UIHandler* ui = level->UiHandler()) {
        if (ui->_LMoveButton) ui->_LMoveButton->SetActive(right);
        if (ui->_RMoveButton) ui->_RMoveButton->SetActive(!right);
    }
}

LevelManager* LevelEditor::Level() const {
    Engine& engine = gameObject().engine();
    // While a load is pending the active scene is about to be replaced, so its manager must not be
    // handed out.
    if (!IsLevelScene(engine.activeSceneName()) || engine.sceneLoadPending()) return nullptr;
    for (GameObject* root : engine.roots())
        if (auto* found = root->GetComponentInChildren<LevelManager>(true)) return found;
    return nullptr;
}

StageObject* LevelEditor::ObjectOnStage(size_t index) const {
    const LevelManager* level = Level();
    return level && index < level->Objects().size() ? level->Objects()[index] : nullptr;
}

void LevelEditor::ShowLevel(LevelData level) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    auto& levels = manager->EditableLevels();
    // An index past the end is pulled back to the end and the level is appended. With 3 levels,
    // index 7 becomes 3 and adds a fourth; the next call finds index 3 in range and overwrites
    // that slot.
    if (levelIndex_ >= static_cast<int>(levels.size())) levelIndex_ = static_cast<int>(levels.size());
    if (levelIndex_ == static_cast<int>(levels.size())) levels.push_back(std::move(level));
    else levels[static_cast<size_t>(levelIndex_)] = std::move(level);
    // The game's level statics are set before the scene is requested, with LevelNumber naming the
    // slot just filled.
    LevelManager::LevelNumber() = levelIndex_;
    LevelManager::connectLevelNumber() = 1;
    LevelManager::_nextLevelData().reset();
    gameObject().engine().LoadScene(SceneName(SceneID::Game));
}

std::optional<std::filesystem::path> LevelEditor::PlayingLevelFile() const {
    const std::filesystem::path& given = RunState::Current().Part<EditorRun>().levelFile;
    if (!given.empty()) return given;
    // The game data names its levels by resource path, in play order.
    const auto text = Resources::Get().LoadText("GameData", ResourceKind::Data);
    // Parsing without exceptions yields a discarded value for bad or missing text, which the
    // is_object test below turns into no file.
    const auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
    const int index = LevelManager::LevelNumber();
    if (!json.is_object() || !json.contains("levelDatas") || !json["levelDatas"].is_array() || index < 0 ||
        index >= static_cast<int>(json["levelDatas"].size()) || !json["levelDatas"][static_cast<size_t>(index)].is_string())
        return std::nullopt;
    return Resources::Get().Find(json["levelDatas"][static_cast<size_t>(index)].get<std::string>(), ResourceKind::Data);
}

void LevelEditor::Update() {
    Engine& engine = gameObject().engine();
    const std::string& scene = engine.activeSceneName();
    if (!document_) {
        // F2 over a Work 2 level opens it.
        if (!Shown() || !Level() || LevelManager::_nextLevelData()) return;
        if (auto file = PlayingLevelFile()) {
            Open(*file, LevelManager::LevelNumber());
        } else {
            // Hiding the editor again keeps this error from being logged every frame.
            Shown() = false;
            Log::Error("editor: this level has no level file to edit");
            return;
        }
    }
    // Comes before the returns for hidden and playing, so changes still waiting are written in
    // those states too.
    document_->FlushRecovery();
    if (!Shown()) {
        // Hidden, the level goes on as the game plays it.
        if (mode_ == Mode::Edit) Play(false);
        return;
    }
    if (mode_ == Mode::Play) {
        // A play that left the level scene (the stage select after a clear) ends there.
        if (!IsLevelScene(scene) && !IsLoadingScene(scene) && !engine.sceneLoadPending()) Stop();
        return;
    }
    if (engine.sceneLoadPending()) return;
    if (!IsLevelScene(scene)) shownRevision_ = ~0u;  // whatever took the scene away, editing shows the level
    if (shownRevision_ != document_->revision() && !drag_) {
        // Noted before the load, so one change requests one rebuild. A drag holds the rebuild
        // back, since it would replace the object under the pointer.
        shownRevision_ = document_->revision();
        LevelData view = document_->level();
        view._startEventContainers.clear();  // the level as authored, before anything runs
        ShowLevel(std::move(view));
        return;
    }
    if (LevelManager* level = Level(); level && level->_stage) {
        const float x = viewRight_ ? -kViewOffset : kViewOffset;
        // A freshly built stage does not know the chosen view, so it is applied again when the
        // position differs.
        if (level->_stage->transform.localPosition.x != x) ShowView(viewRight_);
    }
}

}  // namespace MirvoEditor
