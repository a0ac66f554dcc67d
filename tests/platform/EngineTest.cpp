// The frame loop and the component lifecycle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Handle.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"

namespace {

// Drives an engine frame by frame and checks the order of component calls, the timing of fixed
// steps and delayed calls, and how long objects stay readable. Recorder components append their
// lifecycle calls to this shared list, which the fixture empties before each of its tests. Hooked
// components instead change the tree from inside their own callbacks, after which ExpectConsistent
// walks the result. Destroying has two stages throughout: the object leaves the tree and its
// handles read empty at once, while its memory goes at the end of the next frame.
std::vector<std::string> events;

// Writes lifecycle calls to the shared list under its id, but merely counts updates and fixed
// steps. Were those listed too, events.back() would no longer give the last lifecycle call, which
// the tests rely on.
class Recorder : public Component {
public:
    static constexpr std::string_view kTypeName = "Recorder";
    std::string_view TypeName() const override { return kTypeName; }
    std::string id = "r";
    int updates = 0, fixedSteps = 0;
    // Lets a test run code from inside a frame; it is called again on each update while set.
    std::function<void()> onUpdate;
    void Awake() override { events.push_back(id + ".Awake"); }
    void OnEnable() override { events.push_back(id + ".OnEnable"); }
    void Start() override { events.push_back(id + ".Start"); }
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { ++fixedSteps; }
    void OnDisable() override { events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { events.push_back(id + ".OnDestroy"); }
    void Later() { events.push_back(id + ".Later"); }
};

// A component that updates every frame and whose sequence waits a second, changing nothing drawn;
// its delayed call does nothing either.
class EngineTest : public ::testing::Test {
protected:
    // Runs after the engine member is built and before the test body, so whatever the list or the
    // clock held from an earlier test is gone before the first object is made.
    void SetUp() override {
        events.clear();
        Time::Reset();
        // Invoke finds its target by this string, so the bound name must match the one that the
        // delayed call test passes.
        ComponentTypes::Register<Recorder>().Bind("Later", &Recorder::Later);
    }
    Engine engine;
};

TEST_F(EngineTest, LifecycleRunsInOrderAndOnlyWhileActive) {
    GameObject* o = engine.CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    // No frame has run yet: AddComponent itself calls Awake and OnEnable on an active object,
    // while Start waits for the first frame.
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    engine.Frame(1 / 60.f);
    EXPECT_EQ(events.back(), "r.Start");
    EXPECT_EQ(r->updates, 1);

    o->SetActive(false);
    engine.Frame(1 / 60.f);
    // The count stays at 1 through a whole frame, since an inactive object gets no Update.
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(events.back(), "r.OnDisable");
    o->SetActive(true);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(events.back(), "r.OnEnable") << "Start runs only once";

    engine.Destroy(o);
    // Destroy makes both calls before it returns, OnDisable first; no frame runs in between.
    EXPECT_EQ(events[events.size() - 2], "r.OnDisable");
    EXPECT_EQ(events.back(), "r.OnDestroy");
}

TEST_F(EngineTest, InactiveObjectWakesWhenFirstActivated) {
    GameObject* parent = engine.CreateObject("p");
    parent->SetActive(false);
    GameObject* child = engine.CreateObject("c", parent);
    // Setting the id after AddComponent works here because the parent is inactive, so Awake has
    // not run yet. Under an active parent the first entries would already read "r.Awake" and
    // "r.OnEnable".
    child->AddComponent<Recorder>()->id = "c";
    EXPECT_TRUE(events.empty());
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(events.empty()) << "no Start while inactive";
    parent->SetActive(true);
    engine.Frame(1 / 60.f);
    // Awake and OnEnable were put off while the parent was inactive, not dropped; they come with
    // the activation, and Start with the frame after it.
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start"}));
}

TEST_F(EngineTest, FixedStepsRunFiftyPerSecondWhateverTheFrameTimes) {
    auto* r = engine.CreateObject("o")->AddComponent<Recorder>();
    // One round adds up to 0.217 s, so 20 rounds make 4.34 s, or 217 steps of 0.02 s. The times
    // are uneven on purpose: 0.001 s is shorter than a step and 0.1 s holds five, so leftover time
    // must carry over between frames. Keep each below Time::maximumDeltaTime, or the cap would
    // make the count fall short.
    const float frames[] = {0.016f, 0.05f, 0.001f, 0.033f, 0.1f, 0.0f, 0.017f};
    double total = 0;
    for (int round = 0; round < 20; ++round)
        for (float dt : frames) {
            engine.Frame(dt);
            total += dt;
        }
    // The tolerance of one step covers time not yet used up by a step, and rounding.
    EXPECT_NEAR(r->fixedSteps, total / 0.02, 1.0);
}

TEST_F(EngineTest, LongStallIsCapped) {
    auto* r = engine.CreateObject("o")->AddComponent<Recorder>();
    // Uncapped, five seconds would mean 250 fixed steps in this one frame.
    engine.Frame(5.0f);
    EXPECT_LE(Time::deltaTime(), Time::maximumDeltaTime);
    // The extra step leaves room for rounding in the division.
    EXPECT_LE(r->fixedSteps, static_cast<int>(Time::maximumDeltaTime / 0.02f) + 1);
}

TEST_F(EngineTest, DelayedCallByNameRunsOnceWhenDue) {
    auto* r = engine.CreateObject("o")->AddComponent<Recorder>();
    r->Invoke("Later", 0.5f);
    // 29 frames are 0.483 s, just short of the half second.
    for (int i = 0; i < 29; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.Later"), 0);
    // Now 69 frames, or 1.15 s, have passed. That is beyond twice the delay, so a call that
    // repeated itself would be counted twice.
    for (int i = 0; i < 40; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.Later"), 1);
}

// Code given to CallLater runs as a delayed call by name does: once when due, not while its object is
// inactive, and never once its component ended; it may schedule more.
TEST_F(EngineTest, DelayedCodeRunsOnceWhenDueAndNeverAfterItsComponentEnded) {
    GameObject* o = engine.CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    auto* ended = engine.CreateObject("ended")->AddComponent<Recorder>();
    int ran = 0, ranAgain = 0, ranEnded = 0;
    // Schedules again from inside the running call, so the pending calls must tolerate an addition
    // while they are being worked through.
    r->CallLater(0.5f, [&] {
        ++ran;
        r->CallLater(0.1f, [&] { ++ranAgain; });
    });
    ended->CallLater(0.5f, [&] { ++ranEnded; });
    // Ends the component well before its call is due; the pending code must go with it, or
    // ranEnded would rise in the frames below.
    engine.Destroy(&ended->gameObject());
    o->SetActive(false);
    // One second passes, twice the delay, with the object switched off throughout.
    for (int i = 0; i < 60; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(ran, 0) << "it waits while the object is inactive";
    o->SetActive(true);
    // A single frame is enough after switching on, so the time spent inactive counts towards the
    // delay: the call is held back, not restarted.
    engine.Frame(1 / 60.f);
    EXPECT_EQ(ran, 1);
    for (int i = 0; i < 60; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(ran, 1) << "once";
    // The inner call was due 0.1 s later, about six frames, so 60 frames leave it ample time.
    EXPECT_EQ(ranAgain, 1);
    EXPECT_EQ(ranEnded, 0);
}

TEST_F(EngineTest, DestroyedObjectLeavesTreeAtOnce) {
    GameObject* parent = engine.CreateObject("p");
    GameObject* child = engine.CreateObject("c", parent);
    engine.Destroy(child);
    EXPECT_TRUE(parent->children().empty());
    // The path search must miss the child as well, although its memory is still there.
    EXPECT_EQ(engine.Find("p/c"), nullptr);
    EXPECT_TRUE(child->destroyed()) << "still readable until the end of the frame";
}

// A component that says when it is freed.
class Freed : public Component {
public:
    std::string_view TypeName() const override { return "Freed"; }
    // Keeps a reference to the caller's flag, which therefore has to outlive the component.
    explicit Freed(bool& freed) : freed_(freed) {}
    ~Freed() override { freed_ = true; }

private:
    bool& freed_;
};

TEST_F(EngineTest, HandlesReadEmptyOnceDestroyedAndTheObjectIsFreedAtTheEndOfTheFrame) {
    struct Case {
        const char* name;
        // Gets both objects, so that a case can end the child directly or through something above
        // it.
        std::function<void(Engine&, GameObject& parent, GameObject& child)> end;
    };
    const Case cases[] = {
        {"the object is destroyed", [](Engine& e, GameObject&, GameObject& child) { e.Destroy(&child); }},
        {"its parent is destroyed", [](Engine& e, GameObject& parent, GameObject&) { e.Destroy(&parent); }},
        {"its scene unloads", [](Engine& e, GameObject&, GameObject&) {
             // On failure the assertion leaves just this lambda, not the test, so the checks after
             // it still run.
             ASSERT_TRUE(e.LoadSceneNow("Sample2"));
         }},
    };
    RegisterPlatformTypes();
    Log::SetQuiet(true);
    for (const auto& c : cases) {
        // Hides the fixture's engine, giving each case a fresh one whose scene and objects no
        // earlier case has touched.
        Engine engine;
        GameObject* parent = engine.CreateObject("p");
        GameObject* child = engine.CreateObject("c", parent);
        bool freed = false;
        auto* component = child->AddComponent<Freed>(freed);
        const Handle<GameObject> object(child);
        // The same component is held through its base type and its own type; both handles must
        // empty together.
        const Handle<Component> asComponent(component);
        const Handle<Freed> typed(component);
        EXPECT_EQ(object.get(), child) << c.name;
        EXPECT_EQ(typed.get(), component) << c.name;
        c.end(engine, *parent, *child);
        // Checked before any frame runs, so the handle empties through the ending itself and not
        // through the memory being freed.
        EXPECT_FALSE(object) << c.name << ": empty at once";
        EXPECT_FALSE(asComponent) << c.name;
        EXPECT_FALSE(typed) << c.name;
        // This frame has to free the component while the flag it writes to still exists.
        engine.Frame(1 / 60.f);
        EXPECT_TRUE(freed) << c.name << ": freed by the end of the frame";
        // Asked again once the memory is gone: the handle must still read empty and must not touch
        // the old object.
        EXPECT_FALSE(object) << c.name;
        EXPECT_EQ(Handle<GameObject>().get(), nullptr);
    }
    Log::SetQuiet(false);
}

TEST_F(EngineTest, AnObjectDestroyedInAFrameStaysReadableUntilTheFrameEnds) {
    GameObject* target = engine.CreateObject("target");
    bool freed = false;
    target->AddComponent<Freed>(freed);
    auto* r = engine.CreateObject("o")->AddComponent<Recorder>();
    // Destroys the target in the middle of a frame, while components are updating. The test runs
    // one frame only, because a second would run this hook again with a pointer to a freed object.
    r->onUpdate = [&] {
        engine.Destroy(target);
        EXPECT_TRUE(target->destroyed());  // the caller's pointer still reads
        EXPECT_FALSE(freed);
    };
    engine.Frame(1 / 60.f);
    // Freed by the same frame that destroyed it, with no further frame needed.
    EXPECT_TRUE(freed);
}

TEST_F(EngineTest, SiblingOrderAndReparenting) {
    GameObject* root = engine.CreateObject("root");
    GameObject* a = engine.CreateObject("a", root);
    GameObject* b = engine.CreateObject("b", root);
    GameObject* c = engine.CreateObject("c", root);
    a->SetAsLastSibling();
    EXPECT_EQ(root->children(), (std::vector<GameObject*>{b, c, a}));
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->children(), (std::vector<GameObject*>{c, b, a}));
    // The tree is now root with c and a, and b below a, which makes b a descendant of root for the
    // cycle check that follows.
    b->SetParent(a);
    EXPECT_EQ(engine.Find("root/a/b"), b);
    root->SetParent(b);  // a cycle is refused
    EXPECT_EQ(root->parent(), nullptr);
}

// A component whose lifecycle calls run a hook, and that tracks its own state to check against.
class Hooked : public Component {
public:
    static constexpr std::string_view kTypeName = "Hooked";
    std::string_view TypeName() const override { return kTypeName; }
    std::function<void(Hooked&)> onAwake, onEnable, onDisable, onDestroy;
    bool awake = false, enabledNow = false;
    int destroys = 0;
    void Awake() override {
        awake = true;
        Run(onAwake);
    }
    void OnEnable() override {
        // Set before the hook, because the hook may switch the object off again. The nested
        // OnDisable then has the last word; setting the flag afterwards would overwrite its false
        // with true.
        enabledNow = true;
        Run(onEnable);
    }
    void OnDisable() override {
        // Also set before the hook, which may switch the object back on and so call OnEnable
        // inside this call.
        enabledNow = false;
        Run(onDisable);
    }
    void OnDestroy() override {
        ++destroys;
        Run(onDestroy);
    }

private:
    // Each hook runs once: it changes the tree, and running it again would change it again.
    void Run(std::function<void(Hooked&)>& hook) {
        // The hook is emptied before it is called, so a nested callback of the same kind finds
        // nothing to run, and the local copy keeps the code alive while it runs.
        if (auto once = std::exchange(hook, {})) once(*this);
    }
};

// Every object's flag follows its parent's, and every component is enabled exactly when it is active.
void ExpectConsistent(const GameObject& o, bool parentActive, const std::string& context) {
    EXPECT_EQ(o.activeInHierarchy(), parentActive && o.activeSelf()) << context << ": " << o.Path();
    for (const auto& c : o.components())
        if (auto* h = dynamic_cast<Hooked*>(c.get())) {
            EXPECT_EQ(h->enabledNow, c->isActiveAndEnabled()) << context << ": " << o.Path();
            // Reads as: whatever is enabled must have had its Awake.
            EXPECT_TRUE(h->awake || !c->isActiveAndEnabled()) << context << ": " << o.Path();
        }
    // Hands down the object's own flag, so one wrong flag is reported where it occurs and not
    // again for its whole subtree.
    for (const GameObject* child : o.children()) ExpectConsistent(*child, o.activeInHierarchy(), context);
}

TEST(EngineTreeChangeTest, CallbacksThatChangeTheTreeLeaveItConsistent) {
    struct Case {
        const char* name;
        bool startActive;  // the parent's state before the action
        std::function<void(Engine&, GameObject& parent, std::vector<Hooked*>& kids)> arrange;
        std::function<void(Engine&, GameObject& parent)> act;
    };
    // Builds the action for a case; the inner lambda copies the flag, since the outer parameter is
    // gone when the action runs.
    auto setActive = [](bool active) { return [active](Engine&, GameObject& p) { p.SetActive(active); }; };
    const Case cases[] = {
        {"a child's OnEnable adds children beside it", false,
         [](Engine& e, GameObject& p, std::vector<Hooked*>& kids) {
             kids[0]->onEnable = [&e, &p](Hooked&) {
                 // Eight additions can make the list of children grow and move in memory while the
                 // activation is still going through it.
                 for (int i = 0; i < 8; ++i) e.CreateObject("extra", &p)->AddComponent<Hooked>();
             };
         },
         setActive(true)},
        {"a child's Awake moves it behind its siblings", false,
         [](Engine&, GameObject&, std::vector<Hooked*>& kids) {
             // The order becomes kid1, kid2, kid0, so a plain walk by index that had just done
             // place 0 would go on to kid2 and skip kid1.
             kids[0]->onAwake = [](Hooked& h) { h.gameObject().SetAsLastSibling(); };
         },
         setActive(true)},
        {"a child's OnEnable switches the parent off again", false,
         [](Engine&, GameObject& p, std::vector<Hooked*>& kids) {
             // The parent goes off in the middle of its own activation; kids not yet reached must
             // not end up enabled.
             kids[0]->onEnable = [&p](Hooked&) { p.SetActive(false); };
         },
         setActive(true)},
        {"a child's OnDisable destroys the sibling before it", true,
         [](Engine& e, GameObject&, std::vector<Hooked*>& kids) {
             // Removes an earlier entry from the list during deactivation, which shifts the later
             // ones. The hook refers to the kids vector itself, which lives until the end of the
             // case.
             kids[1]->onDisable = [&e, &kids](Hooked&) { e.Destroy(&kids[0]->gameObject()); };
         },
         setActive(false)},
        {"an OnDisable switches the parent on again", true,
         [](Engine&, GameObject& p, std::vector<Hooked*>& kids) {
             kids[1]->onDisable = [&p](Hooked&) { p.SetActive(true); };
         },
         setActive(false)},
        {"an OnDestroy destroys the parent", true,
         [](Engine& e, GameObject& p, std::vector<Hooked*>& kids) {
             // Destroying the parent reaches the kid whose own destruction is still under way; it
             // must not get OnDestroy a second time.
             kids[0]->onDestroy = [&e, &p](Hooked&) { e.Destroy(&p); };
         },
         [](Engine& e, GameObject& p) { e.Destroy(p.children().front()); }},
        {"an OnDestroy adds components to its own object", true,
         [](Engine&, GameObject&, std::vector<Hooked*>& kids) {
             kids[0]->gameObject().AddComponent<Hooked>();  // one more to end after the hook's
             kids[0]->onDestroy = [](Hooked& h) {
                 // The object's components grow in number while they are being ended.
                 for (int i = 0; i < 8; ++i) h.gameObject().AddComponent<Hooked>();
             };
         },
         [](Engine& e, GameObject& p) { e.Destroy(p.children().front()); }},
    };
    for (const auto& c : cases) {
        Engine engine;
        GameObject* parent = engine.CreateObject("parent");
        parent->SetActive(false);  // nothing wakes before the hooks are in place, unless the case starts awake
        // The parent carries one as well, so its own enabled state is checked along with the
        // kids'.
        parent->AddComponent<Hooked>();
        std::vector<Hooked*> kids;
        for (int i = 0; i < 3; ++i) kids.push_back(engine.CreateObject("kid" + std::to_string(i), parent)->AddComponent<Hooked>());
        // For cases that start active the kids wake here, before their hooks are set; for the
        // others they stay asleep until the action.
        parent->SetActive(c.startActive);
        c.arrange(engine, *parent, kids);
        c.act(engine, *parent);
        // Destroyed kids are freed at the end of the frame: check them while they are readable.
        std::vector<Handle<Hooked>> handles;
        for (Hooked* h : kids) {
            EXPECT_LE(h->destroys, 1) << c.name;
            EXPECT_FALSE(h->destroyed() && h->enabledNow) << c.name;
            handles.emplace_back(h);
        }
        engine.Frame(1 / 60.f);
        // Covers whatever the hooks added too; a root has no parent to follow, so it counts as
        // having an active one.
        for (const GameObject* root : engine.roots()) ExpectConsistent(*root, true, c.name);
        for (const Handle<Hooked>& h : handles) {
            // An empty handle means the case destroyed that kid and the frame freed it.
            if (!h) continue;
            EXPECT_FALSE(h->enabledNow && !h->gameObject().activeInHierarchy()) << c.name;
        }
    }
}

TEST(EngineLifetimeTest, EndingEngineLoadsNoRequestedScene) {
    Trace::StartRecording();
    Log::SetQuiet(true);
    {
        Engine engine;
        const std::string scene = engine.buildScenes().front();
        // Merely asks for the scene. No frame follows, so the request is still open when the
        // engine ends at the closing brace.
        engine.LoadScene(scene);
        // A second request arrives while the engine is already ending its objects. The name is
        // captured by copy because the local string, declared after the engine, is gone by then.
        engine.CreateObject("o")->AddComponent<Hooked>()->onDestroy = [scene](Hooked& h) { h.gameObject().engine().LoadScene(scene); };
    }
    Log::SetQuiet(false);
    for (const std::string& line : Trace::Recorded()) EXPECT_EQ(line.find(R"("kind":"scene")"), std::string::npos) << line;
    Trace::StopRecording();
}

TEST(EngineLifetimeTest, ScratchEngineLeavesTheOtherOneCurrent) {
    Engine game;
    {
        Engine scratch;
        EXPECT_EQ(&Engine::Current(), &scratch);
    }
    // The scratch engine's end must hand the place back to the engine that was current before it,
    // not leave it empty.
    EXPECT_EQ(Engine::TryCurrent(), &game);
}

}  // namespace
