// The stage-script kit: the building blocks every Work 1 stage script is written with.
//
// A stage script derives from StageScript, sits on the scene object "StageManager" and reads top to bottom
// as its pictures, its taps, its drops and its movers (Stage16Manager is the model):
//
//   class Stage16Manager : public StageScript {
//   public:
//       Stage16Manager() : StageScript(16) {
//           Movers({&otsuAway, &otsuStop, &bossAway});      // stepped in this order in each fixed step
//           Drops({
//               {.item = kShaver, .tags = {"boss2"}, .action = [this](const std::string&) { ... }},
//               {.item = kShaver, .tags = {"sheep_R", "sheep_L"}, .keepItem = true,
//                .action = [this](const std::string& tag) { StartSequence(AfterUsedShaver(tag)); }},
//           });
//       }
//       Picture boss2{this, "boss2"};                        // pictures: named once, found when the stage wakes
//       void TapShaver() { PickUp("Item/m72_shaver_pop", "ITEM17", shaver); }   // taps: bound in Register()
//       Mover otsuAway{.object = &otsu1, .offset = {10, 0}, .steps = 150, .counter = &otsuMoveValue,
//                      .then = [this] { OtsuAwayEnd(); }};
//       Sequence AfterUsedShaver(std::string side) {         // timed scenes: coroutines with waits
//           Block(); Swap(boss2, boss44); Effect("shaver");
//           co_await Wait(1.5f);
//           ...
//           Unblock();
//       }
//   };
//
// Pictures: `Picture name{this, "objectName"}` is the script's handle on the scene object of that name
// (the first, depth first, active or not). The kit finds every picture when the stage wakes; one the scene
// lacks is logged as an error naming the stage, the picture and the scene file, and the content check
// reports it without running the stage. A picture reads null once destroyed.
//
// Continuations are code: movers' follow-ups, timed sequences and After() run the script's own lambdas.
// They may hold `this`: the kit runs them only while the script lives (the engine drops a script's delayed
// calls and sequences when it ends, and movers are the script's own members).
//
// Building blocks (each tolerates a missing or removed picture: that step does nothing):
//   Block() / Unblock()      show / hide "Prefabs/BlockPanel", the full-screen input blocker
//   Lock()                   the scroll buttons go for the rest of the visit (UIManager.BtnsFalse)
//   Show(x) / Hide(x)        switch a picture on or off; Remove(x) destroys it for the rest of the visit
//                            (the picture reads null after). A stage whose own pictures of the worker
//                            ("otsu…") come on only in its scenes keeps him standing in view as
//                            "otsuStand" (a scene object of its own, no picture of the script); showing
//                            any other "otsu…" picture takes the stand-in off, so he is never drawn twice
//   Swap(x, y)               one alternative picture gives way to another: hide x, then show y
//   OpenLocker(x) / CloseLocker(x)  a locker door (or any door picture) off / on, with the effect "locker"
//   Place(x, {x, y})         set its local position (z 0); Move(x, {dx, dy}) adds to it
//   Scale(x, {sx, sy})       set its local scale (z 1): (-1, 1) mirrors a figure to face the other way
//   Shown(x)                 true while the picture exists and is switched on (a step waiting for a panel)
//   co_await Wait(t)         inside a timed sequence (a member returning Sequence, run with StartSequence)
//   After(t, [this] { ... }) run that code t seconds later
//   Effect("name")           the effect "Sound/name"; Music("track") switches the music track;
//                            SoundPaused() is true while the sound front keeps quiet
//   Fade(x, delta)           adds delta to the alpha of picture x's image (a fade panel)
//   Turn(x, degrees)         sets its rotation about z
//   LoadScene("name")        leaves for another scene (the lead-in, the last stage)
//   PickUp(item, key, x)     removes picture x, opens the got-an-item dialog, stores 1 under key ("": none);
//                            PickUp(item, key) leaves the picture to the stage.
//                            The item reaches the bar when the player confirms the dialog
//   Store("KEY")             stores 1 under a settings key
//   Set(mover) / Stop(mover) turns a mover on / off; movers are data (Mover) stepped by the kit
//   Dash(from, to, walk)     the worker makes for the way out: block, lock, effect "set", the boss picture
//                            `from` gives way to `to` and the worker's mover starts (his walk out, or
//                            the walk that ends in his being caught)
//   Caught(walker, caught, ending)   the usual caught sequence: wait 0.5; walker off, caught on, effect
//                            "question"; wait 1; Out(ending). Variants are the stage's own sequences.
//   Clear(ending) / Out(ending)      the result panel with the ending's picture, its effect and picture
//                            keys; a clear raises "CLEAR" (with "Complete") only when below this stage, an out
//                            sends "Fail" and never touches "CLEAR"
//   Drops({...})             the Swipe table: (item, tags) -> action; keepItem runs the action and leaves the
//                            item in the bar; `when` closes a drop while false. Unlisted pairs are refused.
//
// A new stage: derive the script here (src/work1/StageNManager.*), register it where it is defined (its
// Register() binds the taps the scene calls, and `Work1Type` adds it to the Work 1 types), and add its
// scene (see assets/scenes/Stage16.json).
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Handle.hpp"
#include "platform/Vec.hpp"

class StageScript;
class UIManager;

// A stage script's handle on one scene object, by name (see above). Declared as a member of the script,
// which it joins on construction; neither copied nor moved.
class Picture {
public:
    Picture(StageScript* script, std::string name);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    operator GameObject*() const { return object_.get(); }  // NOLINT: used wherever a picture is
    GameObject* operator->() const { return object_.get(); }
    const std::string& name() const { return name_; }

private:
    friend class StageScript;
    std::string name_;
    Handle<GameObject> object_;
};

class StageScript : public Component {
public:
    // A fixed-step mover. While `on` and the counter is below `steps`, each fixed step moves the object by
    // `offset` (and shows it when `showEachStep`) and counts; in the first step that finds the counter at
    // or above `steps`, or `until` true, the mover turns off and runs `then`. Movers step in the order
    // given to Movers(). Counters are the script's own fields, so two movers may share one (otsuAway and
    // otsuStop). A mover without a counter has no limit: it moves in every step until the script turns it
    // off. `each` runs in every counted step after the move: a mover that fades, turns or moves several
    // pictures leaves `object` empty and does its step there; one made `on` from the start with only an
    // `each` is a check that runs in every step, in its place among the movers.
    struct Mover {
        const Picture* object = nullptr;  // the picture it moves
        Vec2 offset = {};
        int steps = 0;
        float* counter = nullptr;  // none: no limit
        std::function<void()> each = {};
        std::function<void()> then = {};
        std::function<bool()> until = {};  // ends the mover before its limit (a branch that needs no steps)
        bool showEachStep = false;
        bool on = false;
    };

    // A drop the stage accepts: `item` let go over a stage object tagged with one of `tags`. The action
    // runs with the tag; the item is used up unless `keepItem`. With `when` false the drop is refused.
    struct Drop {
        std::string item = {};
        std::vector<std::string> tags = {};
        bool keepItem = false;
        std::function<void(const std::string& tag)> action = {};
        std::function<bool()> when = {};
    };

    // An ending: the result picture's resource path ("cl,go/cl1"), the effect played with it, and the
    // picture-collection keys stored with it. `firstClearKeys` are stored only by a clear that raises
    // "CLEAR".
    struct Ending {
        std::string code = {};
        std::string effect = {};
        std::vector<std::string> pictures = {};
        std::vector<std::string> firstClearKeys = {};
    };

    GameObject* prefabs = nullptr;     // "Prefabs", found at start
    GameObject* blockPanel = nullptr;  // "BlockPanel" under it
    UIManager* uiManager = nullptr;    // on the object "UIManager"
    const int thisStageNo;

    // Finds the pictures. A script that wakes to do more calls this first.
    void Awake() override;
    // Finds the three objects and sends the progression event "Start". A script that adds its own start
    // calls this first.
    void Start() override;
    void NamesFound(std::vector<std::string_view>& names) const override;
    // Steps the movers.
    void FixedUpdate() override;
    // From the inventory bar: true when the drop used the item up. An unlisted pair changes nothing.
    bool Swipe(const std::string& dragObj, const std::string& dropObj);

protected:
    explicit StageScript(int stageNo) : thisStageNo(stageNo) {}

    void Movers(std::initializer_list<Mover*> inStepOrder) { movers_.assign(inStepOrder); }
    void Drops(std::vector<Drop> drops) { drops_ = std::move(drops); }

    void Block();
    void Unblock();
    void Lock();
    void Show(GameObject* picture);
    static void Hide(GameObject* picture);
    void Swap(GameObject* from, GameObject* to);
    void Remove(GameObject* picture);
    static void OpenLocker(GameObject* door);
    void CloseLocker(GameObject* door);
    static void Place(GameObject* picture, Vec2 position);
    static void Move(GameObject* picture, Vec2 offset);
    static void Turn(GameObject* picture, float degrees);
    static void Fade(GameObject* picture, float deltaAlpha);
    static void Scale(GameObject* picture, Vec2 scale);
    static bool Shown(const GameObject* picture);
    void After(float seconds, std::function<void()> then) { CallLater(seconds, std::move(then)); }
    static void Effect(const std::string& name);
    static void Music(const std::string& track);
    static bool SoundPaused();
    void LoadScene(std::string_view scene);
    static void Set(Mover& mover) { mover.on = true; }
    static void Stop(Mover& mover) { mover.on = false; }
    void PickUp(const std::string& item, const std::string& key, GameObject* picture);
    void PickUp(const std::string& item, const std::string& key);  // the stage hides the picture itself
    static void Store(const std::string& key);
    void Dash(GameObject* from, GameObject* to, Mover& walk);
    Sequence Caught(GameObject* walker, GameObject* caught, Ending out);
    void Clear(const Ending& ending);
    void Out(const Ending& ending);

private:
    void AnswerUnchangedTaps();

    friend class Picture;
    std::vector<Picture*> pictures_;  // in declaration order
    GameObject* standIn_ = nullptr;   // "otsuStand", when the stage has one
    std::vector<Mover*> movers_;
    std::vector<Drop> drops_;
};
