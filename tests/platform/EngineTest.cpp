// The frame loop and the component lifecycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Time.hpp"

namespace {

std::vector<std::string> events;

class Recorder : public Component {
public:
    static constexpr std::string_view kTypeName = "Recorder";
    std::string_view TypeName() const override { return kTypeName; }
    std::string id = "r";
    int updates = 0, fixedSteps = 0;
    void Awake() override { events.push_back(id + ".Awake"); }
    void OnEnable() override { events.push_back(id + ".OnEnable"); }
    void Start() override { events.push_back(id + ".Start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedSteps; }
    void OnDisable() override { events.push_back(id + ".OnDisable"); }
    void OnDestroy() override { events.push_back(id + ".OnDestroy"); }
    void Later() { events.push_back(id + ".Later"); }
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        Time::Reset();
        ComponentTypes::Register<Recorder>().Bind("Later", &Recorder::Later);
    }
    Engine engine;
};

TEST_F(EngineTest, LifecycleRunsInOrderAndOnlyWhileActive) {
    GameObject* o = engine.CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    EXPECT_EQ(events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    engine.Frame(1 / 60.f);
    EXPECT_EQ(events.back(), "r.Start");
    EXPECT_EQ(r->updates, 1);

    o->SetActive(false);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(events.back(), "r.OnDisable");
    o->SetActive(true);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(events.back(), "r.OnEnable") << "Start runs only once";

    engine.Destroy(o);
    EXPECT_EQ(events[events.size() - 2], "r.OnDisable");
    EXPECT_EQ(events.back(), "r.OnDestroy");
}

TEST_F(EngineTest, InactiveObjectWakesWhenFirstActivated) {
    GameObject* parent = engine.CreateObject("p");
    parent->SetActive(false);
    GameObject* child = engine.CreateObject("c", parent);
    child->AddComponent<Recorder>()->id = "c";
    EXPECT_TRUE(events.empty());
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(events.empty()) << "no Start while inactive";
    parent->SetActive(true);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start"}));
}

TEST_F(EngineTest, FixedStepsRunFiftyPerSecondWhateverTheFrameTimes) {
    auto* r = engine.CreateObject("o")->AddComponent<Recorder>();
    const float frames[] = {0.016f, 0.05f, 0.001f, 0.033f, 0.1f, 0.0f, 0.017f};
    double total = 0;
    for (int round = 0; round < 20; ++round)
        for (float dt : frames) {
            engine.Frame(dt);
            total += dt;
        }
    EXPECT_NEAR(r->fixedSteps, total / 0.02, 1.0);
}

TEST_F(EngineTest, LongStallIsCapped) {
    auto* r = engine.CreateObject("o")->AddComponent<Recorder>();
    engine.Frame(5.0f);
    EXPECT_LE(Time::deltaTime, Time::maximumDeltaTime);
    EXPECT_LE(r->fixedSteps, static_cast<int>(Time::maximumDeltaTime / 0.02f) + 1);
}

TEST_F(EngineTest, DelayedCallByNameRunsOnceWhenDue) {
    auto* r = engine.CreateObject("o")->AddComponent<Recorder>();
    r->Invoke("Later", 0.5f);
    for (int i = 0; i < 29; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.Later"), 0);
    for (int i = 0; i < 40; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "r.Later"), 1);
}

TEST_F(EngineTest, DestroyedObjectLeavesTreeAtOnce) {
    GameObject* parent = engine.CreateObject("p");
    GameObject* child = engine.CreateObject("c", parent);
    engine.Destroy(child);
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(engine.Find("p/c"), nullptr);
    EXPECT_TRUE(child->destroyed()) << "still readable until the scene unloads";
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
    b->SetParent(a);
    EXPECT_EQ(engine.Find("root/a/b"), b);
    root->SetParent(b);  // a cycle is refused
    EXPECT_EQ(root->parent(), nullptr);
}

}  // namespace
