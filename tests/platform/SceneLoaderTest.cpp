// Scene files and scene changes: hostile content is reported by scene, object and field while the rest
// is built; a scene asked for from a callback loads at the frame's end; nothing the leaving scene made
// or was pointed at outlives it; survivors stay in front of the scene that follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.hpp"
#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/JsonText.hpp"
#include "platform/Log.hpp"
#include "platform/PointerInput.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/TriggerContacts.hpp"

namespace {

namespace fs = std::filesystem;

// The fixture scenes under tests/platform/fixtures, and a root for the scenes a test writes.
const fs::path& WrittenRoot() {
    // The initialiser runs once, on the first call, so the two roots are added a single time. The
    // temp folder is added last and is therefore searched first: a written scene goes before a
    // fixture of the same name.
    static const fs::path root = [] {
        const fs::path dir = fs::temp_directory_path() / "scene-loader-test";
        fs::create_directories(dir / "scenes");
        Resources::Get().AddRootFront(fs::path(GAME_SOURCE_DIR) / "tests/platform/fixtures");
        Resources::Get().AddRootFront(dir);
        return dir;
    }();
    return root;
}

// The name may contain folders, as in "parts/Bar", so the file's parent folder is created before
// writing.
void WriteScene(const std::string& name, const std::string& text) {
    const fs::path file = WrittenRoot() / "scenes" / (name + ".json");
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
    // Names are written again with other text, as "Hostile" is within one loop below; without this
    // a load could get the text cached from the earlier write.
    Resources::Get().ClearTextCache();
}

// Empty text gives an empty list, and a final newline adds no blank entry, so the size of the
// result is the number of errors.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Loads a scene quietly; its errors, one a line.
std::vector<std::string> Load(Engine& engine, const std::string& name, bool expectOk) {
    // Called for its side effect: the roots must be in place before the engine looks for the
    // scene.
    WrittenRoot();
    RegisterPlatformTypes();
    std::string errors;
    Log::SetQuiet(true);
    // False here does not mean that nothing was built; a scene with bad fields fails the load and
    // still leaves its good objects in the engine.
    EXPECT_EQ(engine.LoadSceneNow(name, &errors), expectOk) << errors;
    Log::SetQuiet(false);
    return SplitLines(errors);
}

TEST(SceneLoaderTest, HostileSceneIsReportedFieldByFieldAndTheRestIsBuilt) {
    Engine engine;
    // The object's name is itself bad in the fixture, so it goes by the default "GameObject" in
    // messages and in Find.
    const std::string o = "scene Hostile, object GameObject", inner = o + "/Inner";
    // The exact order is part of the check. Objects, component types and "enabled" are reported
    // while the tree is built, and an object's "active" comes after its children. The other
    // component fields follow once the whole tree stands, which is why Inner's Image color comes
    // after the problem in Kept.
    EXPECT_EQ(Load(engine, "Hostile", false),
              (std::vector<std::string>{
                  "scene Hostile, field objects: expected an object {\"name\": …}, found number",
                  o + ", field name: expected a string",
                  o + ", field colour: is not a field of an object",
                  o + ", field scale: expected [x, y]",
                  o + ", field rotation: expected a number",
                  o + ", field pos: expected [x, y]",
                  o + ", field z: expected a number",
                  o + ", field tag: expected a string",
                  o + ", field survive: expected true or false",
                  o + ", field components: expected a list of components",
                  o + ", field children: expected an object {\"name\": …}, found null",
                  inner + ", field components: expected {\"type\": \"Type\", fields…}, found number",
                  inner + ", field components: a component without a \"type\" name",
                  inner + ": unknown component type \"NoSuchComponent\"",
                  inner + ", Image, field enabled: expected true or false",
                  o + ", field active: expected true or false",
                  "scene Hostile, object Kept, field children: expected a list of objects",
                  inner + ", Image, field color: expected [r, g, b, a] in 0…1",
                  inner + ", Image, field sprite: expected an image path or null",
                  inner + ", Text, field text: expected a string",
                  inner + ", Text, field fontSize: expected an integer",
                  inner + ", Text, field alignment: expected an integer",
                  inner + ", Button, field onClick: no operation \"Nobody.Tap\"",
                  inner + ", Button, field onClick: expected {\"call\": \"Type.Operation\", \"arg\": …}",
                  inner + ", Button, field onClick: no operation \"Button.Missing\"",
              }));
    GameObject* built = engine.Find("GameObject/Inner");
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->activeInHierarchy()) << "a bad \"active\" leaves the default";
    // The Image had bad color and sprite fields, and the Button had bad calls; a bad field costs
    // that field, not the component.
    EXPECT_NE(built->GetComponent<ImageComponent>(), nullptr);
    EXPECT_NE(built->GetComponent<Button>(), nullptr);
    EXPECT_NE(engine.Find("Kept"), nullptr);
}

TEST(SceneLoaderTest, DeepNestingIsCutOffWithAnError) {
    // Each object level costs two JSON levels, its braces and its children list. The outer braces,
    // the outer list and the innermost {} take three more, hence the (kJsonMaxDepth - 3) / 2
    // below.
    std::string text = R"({"objects": [)";
    // Deep in objects, still within the nesting any JSON text may have.
    const int levels = (kJsonMaxDepth - 3) / 2;
    for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
    text += "{}";
    for (int i = 0; i < levels; ++i) text += "]}";
    WriteScene("Deep", text + "]}");
    Engine engine;
    const auto errors = Load(engine, "Deep", false);
    // One error for the whole cut: what lies beneath the limit is dropped without being reported
    // level by level.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("field children: objects nest deeper than 64 levels"), std::string::npos) << errors[0].substr(0, 80);
    std::string path = "n";
    // The root "n" plus 64 times "/n" names 65 objects, the deepest one that is built.
    for (int i = 0; i < 64; ++i) path += "/n";
    EXPECT_NE(engine.Find(path), nullptr) << "65 levels are built";
}

TEST(SceneLoaderTest, TextsNestedPastTheCapOrWithNumbersOutOfRangeAreRefused) {
    // One text nests 100000 lists, the other holds 1e999, which is beyond the largest double
    // (about 1.8e308).
    const std::string deep = R"({"objects": [)" + std::string(100000, '[') + std::string(100000, ']') + "]}";
    for (const std::string& text : {deep, std::string(R"({"objects": [{"name": "n", "position": [1e999, 0]}]})")}) {
        WriteScene("Hostile", text);
        Engine engine;
        const auto errors = Load(engine, "Hostile", false);
        // Parsing refuses the text as a whole, so there is a single error naming the file and no
        // scene, object or field.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("scenes/Hostile.json: not valid JSON"), std::string::npos) << errors[0];
    }
}

// Parts: object lists shared by scenes, built where the include stands; their fields resolve against the
// whole scene.
TEST(SceneLoaderTest, IncludedPartsAreBuiltInPlaceAndProblemsNameThePart) {
    // This part lists two objects, so one include can put several siblings into a list; its first
    // object includes another part in turn.
    WriteScene("parts/Bar", R"({"objects": [
        {"name": "Bar", "children": [{"include": "parts/Button"}]},
        {"name": "Label", "components": [{"type": "Button", "onClick": [{"call": "Button.Missing"}]}]}]})");
    WriteScene("parts/Button", R"({"objects": [{"name": "Ok"}, {"name": "Cancel"}]})");
    // A part that includes itself would never finish building; the limit of 8 levels ends it.
    WriteScene("parts/Loop", R"({"objects": [{"include": "parts/Loop"}]})");
    // One include stands among children and one among the roots, followed by three bad ones: a
    // missing part, an include with an extra key, and the loop.
    WriteScene("WithParts", R"({"objects": [
        {"name": "Canvas", "children": [{"name": "Back"}, {"include": "parts/Bar"}, {"name": "Front"}]},
        {"include": "parts/Button"},
        {"include": "parts/Missing"},
        {"include": "parts/Button", "name": "extra"},
        {"include": "parts/Loop"}]})");
    Engine engine;
    const auto errors = Load(engine, "WithParts", false);
    std::vector<std::string> names;
    for (GameObject* child : engine.Find("Canvas")->children()) names.push_back(child->name());
    // Bar and Label take the place of the include, between Back and Front, instead of being added
    // at the end.
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Bar", "Label", "Front"}));
    EXPECT_NE(engine.Find("Canvas/Bar/Cancel"), nullptr) << "parts include parts";
    EXPECT_NE(engine.Find("Ok"), nullptr) << "a part at the top makes roots";
    // The include problems come in scene order while building. The button's bad call lies in the
    // first part and yet comes last, because fields are resolved after the tree is complete.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "scene WithParts, field objects: the included part scenes/parts/Missing.json is not in any "
                          "resource root",
                          "scene WithParts, field objects: an include is {\"include\": \"parts/Name\"} and nothing else",
                          "scene WithParts, scenes/parts/Loop.json, field objects: scenes/parts/Loop.json includes parts "
                          "deeper than 8 levels (a part that includes itself?); left out",
                          "scene WithParts, object Canvas/Label, Button, field onClick: no operation \"Button.Missing\"",
                      }));
}

// Moves its object behind its siblings as it wakes.
class MovesBack : public Component {
public:
    static constexpr std::string_view kTypeName = "SceneLoaderTestMovesBack";
    std::string_view TypeName() const override { return kTypeName; }
    bool awake = false;
    void Awake() override {
        // Set before the move, so the flag records the call to Awake whatever the reordering does
        // to the list.
        awake = true;
        gameObject().SetAsLastSibling();
    }
};

// A plain walk by index would miss a child here: after a wakes, the order a, b, c becomes b, c, a,
// and index 1 is then c, so b is passed over.
TEST(SceneLoaderTest, ChildrenThatReorderAsTheyWakeAllWake) {
    ComponentTypes::Register<MovesBack>();
    WriteScene("Reordering", R"({"objects": [{"name": "P", "children": [
        {"name": "a", "components": [{"type": "SceneLoaderTestMovesBack"}]},
        {"name": "b", "components": [{"type": "SceneLoaderTestMovesBack"}]},
        {"name": "c", "components": [{"type": "SceneLoaderTestMovesBack"}]}]}]})");
    Engine engine;
    Load(engine, "Reordering", true);
    for (GameObject* child : engine.Find("P")->children()) EXPECT_TRUE(child->GetComponent<MovesBack>()->awake) << child->name();
}

// What a caller saw right after asking for a scene: it outlives the caller, whose scene goes away.
struct Asked {
    // What LoadSceneNow returned. It is expected to be true even though the change of scene itself
    // is put off.
    bool accepted = false;
    std::string sceneThen;
    std::string callerThen;
};
Asked asked;

// Asks for the scene "Target" at once from whichever callback a case picks, then goes on using its object.
class Caller : public Component {
public:
    static constexpr std::string_view kTypeName = "SceneLoaderTestCaller";
    std::string_view TypeName() const override { return kTypeName; }
    // Each flag makes one callback ask. They start false, so adding the component asks for nothing
    // until a case sets one.
    bool askOnUpdate = false, askOnEnable = false, askOnDestroy = false;
    unsigned PointerHandlers() const override { return kPointerClick; }
    void Update() override { Ask(askOnUpdate); }
    void OnEnable() override { Ask(askOnEnable); }
    void OnDestroy() override {
        Ask(askOnDestroy);
        // The function is taken out of the member before it is called, so it cannot run a second
        // time, even if it leads back here.
        if (auto once = std::exchange(whenDestroyed, {})) once(*this);
    }
    std::function<void(Caller&)> whenDestroyed;
    void OnPointerClick(const PointerEvent&) override { Ask(true); }
    void OnTriggerEnter2D(Collider2D&) override { Ask(true); }
    // Lets a scene file switch on the request, as "Asking" does; the other two flags can be set
    // from code only.
    void Fields(FieldVisitor& f) override { f.Field("askOnEnable", askOnEnable); }
    // The request comes before the first wait, so it is made as soon as the sequence runs, and the
    // sequence is still waiting when its scene goes away.
    Sequence AskThenWait() {
        Ask(true);
        co_await Wait(1);
    }

private:
    void Ask(bool now) {
        // One request per caller: without done_, an Update with its flag set would ask again on
        // each frame.
        if (!now || done_) return;
        done_ = true;
        Engine& engine = gameObject().engine();
        asked.accepted = engine.LoadSceneNow("Target");
        asked.sceneThen = engine.activeSceneName();
        // Read after the request on purpose: if the scene had changed inside LoadSceneNow, this
        // object would already be gone.
        asked.callerThen = gameObject().name();
    }
    bool done_ = false;
};

TEST(SceneLoaderTest, SceneAskedForInACallbackLoadsAtTheEndOfTheFrame) {
    ComponentTypes::Register<Caller>();
    WriteScene("Target", R"({"objects": [{"name": "T"}]})");
    WriteScene("Asking", R"({"objects": [{"name": "caller", "components": [{"type": "SceneLoaderTestCaller", "askOnEnable": true}]}]})");
    const struct {
        const char* name;
        std::function<void(Engine&, Caller&)> act;
    } cases[] = {
        {"an Update", [](Engine& e, Caller& c) { c.askOnUpdate = true; e.Frame(1 / 60.f); }},
        {"a click",
         [](Engine& e, Caller& c) {
             // The image gives the pointer something to hit at {0, 0}; Press and Release there
             // together make the click.
             c.gameObject().AddComponent<ImageComponent>();
             e.input().Press({0, 0});
             e.input().Release({0, 0});
         }},
        {"a trigger enter",
         [](Engine& e, Caller& c) {
             // Both colliders are left at their defaults, so they overlap, and the next frame
             // reports the contact to the caller.
             c.gameObject().AddComponent<Collider2D>();
             e.CreateObject("other")->AddComponent<Collider2D>();
             e.Frame(1 / 60.f);
         }},
        {"a sequence started between frames", [](Engine&, Caller& c) { c.StartSequence(c.AskThenWait()); }},
        {"an OnEnable",
         [](Engine&, Caller& c) {
             // The object is already enabled, so it is switched off and on again to get an
             // OnEnable that sees the flag set.
             c.gameObject().SetActive(false);
             c.askOnEnable = true;
             c.gameObject().SetActive(true);
         }},
        {"an OnDestroy", [](Engine& e, Caller& c) { c.askOnDestroy = true; e.Destroy(&c.gameObject()); }},
        {"an OnEnable of a scene being loaded", [](Engine& e, Caller&) { Load(e, "Asking", true); }},
    };
    for (const auto& c : cases) {
        // The clock belongs to the run, not to the engine, so it is set back before each case's
        // new engine.
        Time::Reset();
        Engine engine;
        Caller* caller = engine.CreateObject("caller")->AddComponent<Caller>();
        asked = {};
        Log::SetQuiet(true);
        c.act(engine, *caller);
        Log::SetQuiet(false);
        EXPECT_TRUE(asked.accepted) << c.name;
        // Recorded inside the callback, so it holds even for cases whose own act already ran a
        // full frame and changed the scene.
        EXPECT_NE(asked.sceneThen, "Target") << c.name << ": loaded under its caller";
        EXPECT_EQ(asked.callerThen, "caller") << c.name;
        // For requests made between frames, this is the frame at whose end the scene is loaded.
        engine.Frame(1 / 60.f);
        EXPECT_EQ(engine.activeSceneName(), "Target") << c.name;
    }
}

// A controller that a surviving object's fields and button point at.
class Target : public Component {
public:
    static constexpr std::string_view kTypeName = "SceneLoaderTestTarget";
    std::string_view TypeName() const override { return kTypeName; }
    GameObject* object = nullptr;
    std::vector<GameObject*> objects;
    Target* other = nullptr;
    int hits = 0;
    void Hit() { ++hits; }
    // Covers three shapes of reference: one object, a list of objects and a component. Scene files
    // give them as object names.
    void Fields(FieldVisitor& f) override {
        f.Field("object", object);
        f.Field("objects", objects);
        f.Field("other", other);
    }
};

TEST(SceneLoaderTest, SurvivorsForgetWhatTheLeavingSceneHeld) {
    // Binding gives the method the name by which onClick entries call it,
    // "SceneLoaderTestTarget.Hit".
    ComponentTypes::Register<Target>().Bind("Hit", &Target::Hit);
    WriteScene("Target", R"({"objects": [{"name": "T"}]})");
    // Keep survives the change and Ctl does not, so Keep's references to Ctl, in its fields and
    // its button, must be cleared. Its reference to itself must stay.
    WriteScene("Holding", R"({"objects": [
        {"name": "Keep", "survive": true, "size": [100, 100], "components": [
            {"type": "Image"},
            {"type": "Button", "onClick": [{"call": "SceneLoaderTestTarget.Hit", "target": "Ctl"}]},
            {"type": "SceneLoaderTestTarget", "object": "Ctl", "objects": ["Ctl", "Keep"], "other": "Ctl"}]},
        {"name": "Ctl", "components": [{"type": "SceneLoaderTestTarget"}]}]})");
    Engine engine;
    Load(engine, "Holding", true);
    Load(engine, "Target", true);
    auto* kept = engine.Find("Keep")->GetComponentByTypeName("SceneLoaderTestTarget");
    ASSERT_NE(kept, nullptr);
    // The cast holds because the component was looked up by Target's own type name.
    const auto& held = *static_cast<Target*>(kept);
    EXPECT_EQ(held.object, nullptr);
    // The list keeps its length and order: Ctl's slot turns null and Keep stays at index 1.
    EXPECT_EQ(held.objects, (std::vector<GameObject*>{nullptr, engine.Find("Keep")}));
    EXPECT_EQ(held.other, nullptr);
    engine.input().Press({0, 0});
    engine.input().Release({0, 0});  // the click's target left with its scene: nothing runs
}

// A panel made twice from one template, the first moved under the scene's canvas: each copy's button and
// fields bind to that copy's own parts, so the second panel never acts on the first.
TEST(SceneLoaderTest, EachCopyOfATemplateBindsToItsOwnParts) {
    ComponentTypes::Register<Target>().Bind("Hit", &Target::Hit);
    WriteScene("Canvas", R"({"objects": [{"name": "Canvas"}]})");
    // The field's path starts at the template's own root, and the call names no target, so both
    // have to be resolved within the copy being made.
    WriteScene("templates/Panel", R"({"objects": [{"name": "Panel", "components": [
        {"type": "SceneLoaderTestTarget", "object": "Panel/Text"},
        {"type": "Button", "onClick": [{"call": "SceneLoaderTestTarget.Hit"}]}],
        "children": [{"name": "Text"}]}]})");
    Engine engine;
    Load(engine, "Canvas", true);
    // Instantiate takes the resource path including "scenes/", whereas loading a scene takes the
    // bare name.
    GameObject* first = engine.Instantiate("scenes/templates/Panel");
    ASSERT_NE(first, nullptr);
    // The first copy now sits under Canvas, a root older than the second copy, so a search through
    // the whole scene for the call's type could meet the first copy's component before the
    // second's.
    first->SetParent(engine.Find("Canvas"));
    GameObject* second = engine.Instantiate("scenes/templates/Panel");
    ASSERT_NE(second, nullptr);
    auto& own = *static_cast<Target*>(second->GetComponentByTypeName("SceneLoaderTestTarget"));
    EXPECT_EQ(own.object, second->Find("Text"));
    RunCalls(second->GetComponent<Button>()->onClick);
    EXPECT_EQ(own.hits, 1);
    // The other half of the check: the second panel's button ran its own Hit and left the first
    // panel's count alone.
    EXPECT_EQ(static_cast<Target*>(first->GetComponentByTypeName("SceneLoaderTestTarget"))->hits, 0);
}

TEST(SceneLoaderTest, WhatTheLeavingSceneMakesAsItEndsDoesNotOutliveIt) {
    ComponentTypes::Register<Target>().Bind("Hit", &Target::Hit);
    // T covers {0, 0} with an image, so the raycast at the end shows that the new scene's object
    // is the one that gets hit.
    WriteScene("AfterEnding", R"({"objects": [{"name": "T", "size": [100, 100], "components": [{"type": "Image"}]}]})");
    const struct {
        const char* name;
        std::function<void(Engine&, Caller&)> onDestroy;
    } cases[] = {
        {"a new root", [](Engine& e, Caller&) { e.CreateObject("late")->AddComponent<Target>(); }},
        {"a child of the ending object",
         [](Engine& e, Caller& c) { e.CreateObject("late", &c.gameObject())->AddComponent<Target>(); }},
        {"an object moved under the ending object",
         [](Engine& e, Caller& c) {
             // Made as a root first and moved afterwards, so it joins an object whose destruction
             // has already begun.
             GameObject* late = e.CreateObject("late");
             late->AddComponent<Target>();
             late->SetParent(&c.gameObject());
         }},
        {"a delayed call of a component already ended",
         [](Engine& e, Caller&) {
             // The component is ended before Invoke is called on it, so the call is asked for on
             // behalf of something already on its way out.
             Target* t = e.CreateObject("late")->AddComponent<Target>();
             e.Destroy(&t->gameObject());
             t->Invoke("Hit", 0.1f);
         }},
    };
    for (const auto& c : cases) {
        Engine engine;
        Caller* caller = engine.CreateObject("caller")->AddComponent<Caller>();
        // Captures by reference hold because the function runs during the Load just below, while
        // this case's engine still exists.
        caller->whenDestroyed = [&c, &engine](Caller& self) { c.onDestroy(engine, self); };
        Load(engine, "AfterEnding", true);
        // Twenty frames of 1/60 s make about 0.33 s, well past the 0.1 s delay, so a call left
        // pending would have come due.
        for (int i = 0; i < 20; ++i) engine.Frame(1 / 60.f);
        EXPECT_EQ(engine.FindByName("late", true), nullptr) << c.name;
        EXPECT_EQ(engine.input().Raycast({0, 0}), engine.Find("T")) << c.name;
    }
}

TEST(SceneLoaderTest, SurvivorsStayInFrontOfTheSceneThatFollows) {
    // Cover lies over {0, 0} as Overlay does, so the raycast is decided by which of them is in
    // front.
    WriteScene("Covering", R"({"objects": [{"name": "Cover", "size": [720, 1280], "components": [{"type": "Image"}]}]})");
    Engine engine;
    GameObject* overlay = engine.CreateObject("Overlay");
    overlay->AddComponent<ImageComponent>();
    engine.DontDestroyOnLoad(overlay);
    Load(engine, "Covering", true);
    // Overlay was created first and yet comes after Cover: survivors are placed behind the new
    // roots in the list, and the later root is in front.
    EXPECT_EQ(engine.roots(), (std::vector<GameObject*>{engine.Find("Cover"), overlay}));
    EXPECT_EQ(engine.input().Raycast({0, 0}), overlay);
}

}  // namespace
