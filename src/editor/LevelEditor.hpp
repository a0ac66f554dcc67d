// The level editor over the running level scene: one level document, the selection, editing and
// playing. The level scene always shows the record: while editing it is rebuilt from it after each
// change (without its start steps, so it shows the level as authored, and without taking input); Play
// runs the record as the game does, from its start or from the state a play had reached.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/LevelDocument.hpp"
#include "editor/ReachedState.hpp"
#include "editor/Selection.hpp"
#include "platform/Component.hpp"

class Engine;
class GameObject;
struct ImVec2;

namespace MirvoEditor {

class LevelManager;
class StageObject;

class LevelEditor : public Component {
public:
    static constexpr std::string_view kTypeName = "LevelEditor";
    std::string_view TypeName() const override { return kTypeName; }

    // The editor of a run, on a surviving object: with `file` (--edit) it opens that level at once and
    // shows; without (--dev) it waits for F2 over a Work 2 level (`levelFile` is the run's --level-file).
    static LevelEditor& Create(Engine& engine, std::optional<std::filesystem::path> file, std::filesystem::path levelFile);
    static bool& Shown();

    enum class Mode { Edit, Play };
    Mode mode() const { return mode_; }
    LevelDocument* document() { return document_ ? &*document_ : nullptr; }
    const Selection& selection() const { return selection_; }
    void Select(Selection selection) { selection_ = std::move(selection); }

    // Opens `file` as the level being edited (the game data's level `levelIndex` becomes its record).
    void Open(const std::filesystem::path& file, int levelIndex);
    void Execute(EditCommand command);
    void Undo();
    void Redo();
    void Save();
    void SaveAs(const std::filesystem::path& file);
    // Plays the record from its start, or from the state the last play had reached.
    void Play(bool fromReached);
    // Back to editing; the record is what it was before playing.
    void Stop();
    bool HasReachedState() const { return reached_.has_value(); }
    // Shows the left or the right view of the stage.
    void ShowView(bool right);

    // The level scene's manager, or null while it loads.
    LevelManager* Level() const;
    // The object built for stage object `index` of the record, while the scene shows it.
    StageObject* ObjectOnStage(size_t index) const;

    void Update() override;
    void Draw();

private:
    // After an undo or redo: the selection still names something, and no finding's field.
    void Changed(unsigned before);
    // The edit view, built at revision `before`, follows a change that only moved an object without
    // being built again.
    void Follow(unsigned before);
    // Rebuilds the level scene from the record: for editing, or for a play (start steps given).
    void ShowLevel(LevelData level);
    // The file of the level the scene plays (F2): the level file of --level-file or of the game data's list.
    std::optional<std::filesystem::path> PlayingLevelFile() const;

    // Panels (LevelEditorPanels.cpp, LevelEditorFields.cpp, LevelEditorCanvas.cpp).
    void DrawCompact();
    void DrawToolbar();
    void DrawTree();
    void DrawFields();
    void DrawFindings();
    void DrawRecoveryOffer();
    void DrawCanvas();
    void DrawLevelFields();
    void DrawPlayerStateFields(size_t index);
    void DrawItemFields(size_t index);
    void DrawObjectFields(size_t index);
    void DrawStateFields();
    void DrawEventListFields();
    void DrawStepFields();
    void DrawAddStepMenu(bool startSteps, Place<std::vector<EventResourceContainer>> steps, size_t at);

    std::optional<LevelDocument> document_;
    int levelIndex_ = 0;
    Mode mode_ = Mode::Edit;
    Selection selection_;
    std::optional<ReachedState> reached_;
    unsigned shownRevision_ = ~0u;  // the record revision the edit view was built from
    bool viewRight_ = false;
    std::string status_;  // the last save's outcome and the like
    std::string saveAsPath_;
    // A drag on the canvas: the object, where it started and how far the pointer has gone.
    struct CanvasDrag {
        size_t object = 0;
        bool scaling = false;
        Vec2 start;
        Vec2 startScale;
    };
    std::optional<CanvasDrag> drag_;
};

}  // namespace MirvoEditor
