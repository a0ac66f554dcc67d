// The editor in a headless run of the game: a level edited and saved plays to its clear in the game and in
// the editor's own play, a play can be stopped and taken on from where it was, and playing never changes
// the record.
#include "editor/LevelEditor.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "ScratchLevel.hpp"
#include "e2e/GameRun.hpp"
#include "e2e/RunScript.hpp"
#include "e2e/TutorialsDone.hpp"
#include "editor/EditorSetup.hpp"
#include "level/LevelFile.hpp"
#include "level/LevelManager.hpp"
#include "level/StageObject.hpp"
#include "platform/App.hpp"
#include "platform/GameObject.hpp"
#include "shell/GameManager.hpp"

namespace MirvoEditor {
namespace {

namespace fs = std::filesystem;

// The coat level's clear play (tests/e2e/levels), in its two halves: the coat taken, then worn and out.
constexpr const char* kTakeTheCoat = "wait 1\ntap CoatRack\nwait 0.6\ntap Canvas/UI/Window_GetItem/Button_Close\n";
constexpr const char* kWearItAndGo =
    "drag Coat Player\nwait 0.5\ntap Button_R\nwait 0.5\ntap Boss\nwait 1\ntap ExitDoor\nwait 3\nexpect-active Image_GameClear true\n";

// Edits an author might make to the coat level, saved: the boss a little further right, a sound after the
// coat is taken, a new English hint.
void EditAndSave(const fs::path& file) {
    LevelDocument document = LevelDocument::Open(file);
    const auto boss = std::find_if(document.level()._stageObjects.begin(), document.level()._stageObjects.end(),
                                   [](const StageObjectData& o) { return o._name == "Boss"; });
    ASSERT_NE(boss, document.level()._stageObjects.end());
    const size_t b = static_cast<size_t>(boss - document.level()._stageObjects.begin());
    const Vec2 at = boss->_position + Vec2{12, 0};
    document.Execute(SetValue<Vec2>("Move Boss", [b](LevelData& l) -> Vec2& { return l._stageObjects[b]._position; }, at));
    EventResourceContainer sound(MirvoEvent::音再生);
    (*sound._clipResources)[0] = "Sound/clothe";
    document.Execute(InsertAt<EventResourceContainer>("Add a sound", StepsPlace(Selection::Of(Selection::Kind::Step, 0, 0, 0)), 99, sound));
    document.Execute(SetValue<std::string>("Hint", [](LevelData& l) -> std::string& { return l._hintTexts[1]; }, "Borrow a coat."));
    std::string error;
    ASSERT_TRUE(document.Save(&error)) << error;
}

class EditorPlay : public GameRun {
protected:
    // The run as `game --edit FILE --headless` starts it, past the tutorials.
    LevelEditor* StartEditing(const fs::path& file) {
        std::ofstream(folder.path() / "SaveData") << kTutorialsDone;
        AppOptions options;
        options.headless = true;
        GameOptions game;
        game.ads = "nofill";
        game.edit = true;
        game.editFile = file;
        GameHooks hooks = MakeGameHooks(game);
        AddLevelEditor(hooks, game);
        hooks.beforeFirstScene(engine, options);
        LevelManager::LevelNumber() = 0;
        std::string errors;
        EXPECT_TRUE(engine.LoadSceneNow("Game", &errors)) << errors;
        GameObject* object = engine.FindByName("LevelEditor");
        return object ? object->GetComponent<LevelEditor>() : nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1 / 60.f);
    }
    std::string Play(const std::string& script) { return RunScript(engine, script, "editor.play", 60 * 30); }
};

TEST_F(EditorPlay, AnEditedLevelPlaysToItsClearFromItsStartAndFromWhereAPlayStopped) {
    ScratchLevel scratch("w2_02_coat");
    EditAndSave(scratch.file());
    if (HasFatalFailure()) return;
    LevelEditor* editor = StartEditing(scratch.file());
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->document(), nullptr);
    EXPECT_TRUE(editor->document()->findings().empty());
    const std::string record = LevelFile::Write(editor->document()->level());
    Frames(3);
    ASSERT_NE(editor->Level(), nullptr) << "the edit view shows the level";

    editor->Play(false);
    Frames(2);
    EXPECT_EQ(Play(std::string(kTakeTheCoat) + kWearItAndGo), "");
    editor->Stop();
    Frames(3);
    EXPECT_EQ(editor->mode(), LevelEditor::Mode::Edit);
    EXPECT_EQ(LevelFile::Write(editor->document()->level()), record) << "a play leaves the record as it was";

    // Stopped once the coat is taken, the play goes on from there: the coat is still in the bar.
    editor->Play(false);
    Frames(2);
    ASSERT_EQ(Play(kTakeTheCoat), "");
    editor->Stop();
    Frames(3);
    ASSERT_TRUE(editor->HasReachedState());
    editor->Play(true);
    Frames(2);
    EXPECT_EQ(Play(std::string("wait 0.5\n") + kWearItAndGo), "");
}

// Building a level of many objects again takes a moment, so a move is followed on the stage as it is.
TEST_F(EditorPlay, TheEditViewFollowsAMoveAndIsBuiltAgainForAnythingElse) {
    ScratchLevel scratch("w2_02_coat");
    LevelEditor* editor = StartEditing(scratch.file());
    ASSERT_NE(editor, nullptr);
    Frames(3);
    ASSERT_NE(editor->ObjectOnStage(1), nullptr);
    // A mark on the stage as built: a stage built again has none.
    editor->ObjectOnStage(1)->gameObject().SetTag("built before");
    const auto same = [&] { return editor->ObjectOnStage(1) && editor->ObjectOnStage(1)->gameObject().CompareTag("built before"); };
    const auto placed = [&] {
        const Vec3 at = editor->ObjectOnStage(1)->gameObject().transform.localPosition;
        return Vec2{at.x, at.y};
    };
    const Vec2 authored = editor->document()->level()._stageObjects[1]._position;

    editor->Execute(MoveObject("Colleague", 1, {-300, -200}));
    Frames(2);
    EXPECT_TRUE(same()) << "a move is not built again";
    EXPECT_EQ(placed(), (Vec2{-300, -200}));
    editor->Undo();
    Frames(2);
    EXPECT_TRUE(same());
    EXPECT_EQ(placed(), authored);

    editor->Execute(SetValue<bool>("Mirror", [](LevelData& l) -> bool& { return l._stageObjects[1]._isReverse; }, true));
    Frames(2);
    ASSERT_NE(editor->ObjectOnStage(1), nullptr);
    EXPECT_FALSE(same()) << "any other change builds the level again";
    EXPECT_LT(editor->ObjectOnStage(1)->gameObject().transform.localScale.x, 0);
}

TEST_F(EditorPlay, ASavedEditedLevelPlaysToItsClearInTheGame) {
    ScratchLevel scratch("w2_02_coat");
    EditAndSave(scratch.file());
    if (HasFatalFailure()) return;
    std::ofstream(folder.path() / "SaveData") << kTutorialsDone;
    AppOptions options;
    options.headless = true;
    GameOptions game;
    game.ads = "nofill";
    game.levelFile = scratch.file();
    MakeGameHooks(game).beforeFirstScene(engine, options);
    std::string errors;
    ASSERT_TRUE(engine.LoadSceneNow("Game", &errors)) << errors;
    EXPECT_EQ(RunScript(engine, std::string(kTakeTheCoat) + kWearItAndGo, "saved.play", 60 * 30), "");
    EXPECT_EQ(GameManager::Instance()->GetGameData().levelDatas[0]._hintTexts[1], "Borrow a coat.") << "the saved file is what plays";
}

}  // namespace
}  // namespace MirvoEditor
