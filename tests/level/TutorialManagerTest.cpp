// Tests of the Work 2 tutorials: which one a level visit runs, and how their one-shot handlers attach to
// and detach from the right-scroll button and the item window's close button.
#include "level/TutorialManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "level/LevelManager.hpp"
#include "level/UIHandler.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "shell/GameManager.hpp"
#include "shell/GameSetup.hpp"
#include "widgets/SoundButton.hpp"
#include "shell/TempDataFolder.hpp"
#include "FrameStep.hpp"

namespace MirvoEditor {
namespace {

// Runs the tutorial component in a small scene built in code and checks which overlay shows, which
// handlers hang on the two buttons and what reaches the save data. SetUp builds the parts that
// outlast a tutorial: the game manager, the item bar and two buttons, each with one handler of its
// own. Begin then sets the level number, wires a new tutorial to those same buttons and steps one
// frame to start it. From there a test drives the chain by clicking buttons and calling the Close
// methods, and reads the result from the overlays, the onClick lists and the save flags.
class TutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameTypes();
        Time::Reset();
        Log::SetQuiet(true);
        // The level number is static and outlives a test, so it goes back to a value for which no
        // tutorial runs.
        LevelManager::LevelNumber() = -1;
        GameManager::Create(engine);
        engine.Frame(kFrame);  // the game manager loads the (fresh) save data
        // The element the buttons' own handlers show, so a test sees that they still run.
        GameObject* controller = engine.CreateObject("Controller");
        ui = controller->AddComponent<UIHandler>();
        marker = engine.CreateObject("Marker");
        // The marker starts hidden: a right click shows it and a close click hides it again, so
        // each button's own handler leaves a visible change.
        marker->SetActive(false);

        right = engine.CreateObject("Button_R")->AddComponent<Button>();
        // The first hint is placed from this position: (310 - 70, 90 - 70) gives the (240, 20)
        // expected below.
        right->gameObject().transform.localPosition = {310, 90, 0};
        right->onClick = {Call(ui, "UIHandler.ShowElement", marker)};
        close = engine.CreateObject("Button_Close")->AddComponent<SoundButton>();
        close->onClick = {Call(ui, "UIHandler.HideElement", marker)};
        bar = engine.CreateObject("ItemBar");
        bar->transform.localPosition = {0, -498, 0};
        // The item's place on the canvas is (-272, -498), bar plus child. The hints start 70 right
        // of and 70 above it, at (-202, -428).
        engine.CreateObject("Coffee", bar)->transform.localPosition = {-272, 0, 0};
    }
    void TearDown() override { Log::SetQuiet(false); }

    // The name serves twice: it finds the operation to run, and it stays in the call as the text
    // that Has compares.
    static BoundCall Call(Component* target, const char* name, GameObject* argument) {
        BoundCall call;
        call.name = name;
        call.target = target;
        call.operation = ComponentTypes::FindOperation(name);
        call.argument = argument;
        return call;
    }
    // Overlays start hidden, so one that is shown later was opened by the tutorial.
    GameObject* Overlay(const char* name) {
        GameObject* overlay = engine.CreateObject(name);
        overlay->SetActive(false);
        return overlay;
    }
    // The tutorial component of a level visit at `levelNumber`, started on the next frame.
    TutorialManager& Begin(int levelNumber) {
        LevelManager::LevelNumber() = levelNumber;
        GameObject* object = engine.CreateObject("TutorialManager");
        // The object stays inactive while its fields are filled, so the component cannot start
        // with null references.
        object->SetActive(false);
        tutorial = object->AddComponent<TutorialManager>();
        tutorial->_tutorial1Canvas = Overlay("Tutorial_1");
        tutorial->_tutorial2Canvas = Overlay("Tutorial_2");
        tutorial->_tutorial3Canvas = Overlay("Tutorial_3");
        tutorial->_tutorial4Canvas = Overlay("Tutorial_4");
        tutorial->_tutorialStartCanvas = Overlay("Tutorial_Start");
        tutorial->_nav1 = engine.CreateObject("Nav1");
        tutorial->_nav3 = engine.CreateObject("Nav3");
        tutorial->_nav4 = engine.CreateObject("Nav4");
        // These are the fixture's own buttons, so handlers the tutorial attaches show up in
        // right->onClick and close->onClick.
        tutorial->_rightButton = right;
        tutorial->_itemGetDialogCloseButton = close;
        object->SetActive(true);
        engine.Frame(kFrame);
        return *tutorial;
    }
    void Run(float seconds) {
        // The small tolerance keeps rounding in the summed frame times from adding an extra frame.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Frame(kFrame);
    }
    // Calls the button directly, without a screen position, so an overlay on top of it makes no
    // difference.
    void Click(Component* button) {
        button->OnPointerClick({});
        engine.Frame(kFrame);
    }
    static bool Has(const CallList& calls, std::string_view name) {
        return std::any_of(calls.begin(), calls.end(), [&](const BoundCall& c) { return c.name == name; });
    }
    static bool Shown(GameObject* overlay) { return overlay->activeSelf(); }
    SaveData& Save() { return GameManager::Instance()->GetSaveData(); }

    // Declared before the engine, so the folder exists first and is destroyed after it.
    TempDataFolder folder;
    Engine engine;
    UIHandler* ui = nullptr;
    GameObject* marker = nullptr;
    Button* right = nullptr;
    SoundButton* close = nullptr;
    GameObject* bar = nullptr;
    TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialManagerTest, FirstLevelWalksThroughScrollGetAndUse) {
    TutorialManager& t = Begin(0);
    EXPECT_TRUE(Shown(t._tutorialStartCanvas));
    Run(0.5f);
    EXPECT_FALSE(Shown(t._tutorialStartCanvas));
    EXPECT_TRUE(Shown(t._tutorial1Canvas));
    EXPECT_EQ(t._nav1->transform.localPosition, Vec3(240, 20, 0)) << "below and left of the right-scroll button";

    t.CloseTutorial1();
    EXPECT_FALSE(Shown(t._tutorial1Canvas));
    // The handler from SetUp plus the one that closing the first tutorial attached.
    ASSERT_EQ(right->onClick.size(), 2u);
    EXPECT_TRUE(Has(right->onClick, "TutorialManager.ViewTutorial2"));

    Click(right);
    EXPECT_TRUE(Shown(t._tutorial2Canvas));
    EXPECT_TRUE(marker->activeSelf()) << "the button still does its own job";
    EXPECT_FALSE(Has(right->onClick, "TutorialManager.ViewTutorial2")) << "a one-shot handler";
    EXPECT_EQ(right->onClick.size(), 1u);

    // Closing the second tutorial only arms the close button; the third waits for the click.
    t.CloseTutorial2();
    EXPECT_TRUE(Has(close->onClick, "TutorialManager.ViewTutorial3"));
    EXPECT_FALSE(Shown(t._tutorial3Canvas));
    Click(close);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(Shown(t._tutorial3Canvas));
    EXPECT_FALSE(Has(close->onClick, "TutorialManager.ViewTutorial3"));
    EXPECT_EQ(t._nav3->transform.localPosition, Vec3(-202, -428, 0)) << "by the first item of the bar";
    Run(1.6f);
    EXPECT_EQ(t._nav3->transform.localPosition, Vec3(37, 228, 0)) << "glides to where the item is used";

    // The flag is still unset with the third tutorial open; closing that one sets it.
    EXPECT_FALSE(Save().IsTutorialWatch());
    t.CloseTutorial3();
    EXPECT_FALSE(Shown(t._tutorial3Canvas));
    EXPECT_TRUE(Save().IsTutorialWatch());
    Click(right);
    Click(close);
    EXPECT_FALSE(Shown(t._tutorial2Canvas)) << "each tutorial shows once";
    EXPECT_FALSE(Shown(t._tutorial3Canvas));
}

// Each step arms the next, so without the right click the second tutorial never opens and nothing
// is attached to the close button.
TEST_F(TutorialManagerTest, WithoutARightScrollTutorialsTwoAndThreeNeverAppear) {
    TutorialManager& t = Begin(0);
    Run(0.5f);
    t.CloseTutorial1();
    Click(close);
    Run(1);
    EXPECT_FALSE(Shown(t._tutorial2Canvas));
    EXPECT_FALSE(Shown(t._tutorial3Canvas));
    EXPECT_EQ(close->onClick.size(), 1u);
}

TEST_F(TutorialManagerTest, SecondLevelShowsTheWearingTutorialAtEveryItemWindowClose) {
    TutorialManager& t = Begin(1);
    EXPECT_FALSE(Shown(t._tutorialStartCanvas));
    EXPECT_TRUE(Has(close->onClick, "TutorialManager.ViewTutorial4"));
    Click(close);
    EXPECT_TRUE(Shown(t._tutorial4Canvas));
    // The one frame stepped by Click leaves the hint at its starting point; the glide shows only
    // after the longer run.
    EXPECT_EQ(t._nav4->transform.localPosition, Vec3(-202, -428, 0));
    Run(1.6f);
    EXPECT_EQ(t._nav4->transform.localPosition, Vec3(56, -64, 0)) << "onto the protagonist";
    t.CloseTutorial4();
    EXPECT_TRUE(Save().IsTutorial2Watch());
    // The watched flag is already set here, yet the handler attached at the start still answers.
    Click(close);
    EXPECT_TRUE(Shown(t._tutorial4Canvas)) << "never detached during the visit";
}

TEST_F(TutorialManagerTest, NothingRunsWhenWatchedOrOnOtherLevels) {
    struct Case {
        int level;
        bool watched1, watched2;
    };
    // Level numbers count from 0. The first two cases set only the flag of their own level; the
    // last two leave both unset, so the level alone decides.
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Save().SetIsTutorialWatch(c.watched1);
        Save().SetIsTutorial2Watch(c.watched2);
        TutorialManager& t = Begin(c.level);
        // Longer than the half second after which the first level shows its first tutorial.
        Run(0.6f);
        EXPECT_FALSE(Shown(t._tutorialStartCanvas));
        EXPECT_FALSE(Shown(t._tutorial1Canvas));
        EXPECT_EQ(close->onClick.size(), 1u);
        EXPECT_EQ(right->onClick.size(), 1u);
        // The buttons are shared by all cases, so the old tutorial goes before the next one is
        // wired to them.
        engine.Destroy(&t.gameObject());
        engine.Frame(kFrame);
    }
}

}  // namespace
}  // namespace MirvoEditor
