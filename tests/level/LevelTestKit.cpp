// Shared set-up for level engine tests.
#include "level/LevelTestKit.hpp"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "level/ItemObject.hpp"
#include "level/LevelFile.hpp"
#include "level/LevelManager.hpp"
#include "level/StageObject.hpp"
#include "platform/DataFolder.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/PointerInput.hpp"
#include "platform/Resources.hpp"
#include "platform/Time.hpp"
#include "platform/Trace.hpp"
#include "publisher/DesignService.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "shell/GameManager.hpp"

namespace MirvoEditor {

using E = MirvoEvent;

// These builders assign whole lists, which replace whatever the constructor put there for the
// step's kind. Lists that a builder does not name keep the constructor's content.
EventResourceContainer Show(const std::string& object) {
    EventResourceContainer step(E::オブジェクト生成);
    step._stringResources = {object};
    return step;
}

EventResourceContainer Hide(const std::string& object) {
    EventResourceContainer step(E::オブジェクト削除);
    step._stringResources = {object};
    return step;
}

EventResourceContainer MoveBy(const std::string& object, Vec2 offset, float seconds) {
    EventResourceContainer step(E::オブジェクト移動);
    step._stringResources = {object};
    step._intResources = {1};
    step._floatResources = {seconds};
    step._vectorResources = {offset};
    return step;
}

EventResourceContainer Delay(float seconds) {
    EventResourceContainer step(E::イベント遅延);
    step._floatResources = {seconds};
    return step;
}

EventResourceContainer GetItem(const std::string& item) {
    EventResourceContainer step(E::アイテム取得);
    step._stringResources = {item};
    return step;
}

// The result goes in front of its materials in one string list: a result "Soup" with materials
// {"Pot", "Leek"} is stored as {"Soup", "Pot", "Leek"}. The materials are taken by value so that
// they can be extended and moved.
EventResourceContainer Combine(const std::string& result, std::vector<std::string> materials) {
    EventResourceContainer step(E::アイテム合成);
    materials.insert(materials.begin(), result);
    step._stringResources = std::move(materials);
    return step;
}

EventResourceContainer Sound(const std::string& clip) {
    EventResourceContainer step(E::音再生);
    step._clipResources = {clip};
    return step;
}

EventResourceContainer FadeOut(float seconds) {
    EventResourceContainer step(E::フェードアウト);
    step._floatResources = {seconds};
    return step;
}

EventResourceContainer State(const std::string& object, int state) {
    EventResourceContainer step(E::ステート変更);
    step._stringResources = {object};
    step._intResources = {state};
    return step;
}

EventResourceContainer Clear() { return EventResourceContainer(E::ゲームクリア); }

// Builds a branch whose integers are the owner's state, the list for true, the list for false and
// the state to compare. With 1, 2 and 0 passed in, the step holds {99, 1, 2, 0}, and the 99 is
// replaced when the level is built.
EventResourceContainer Branch(MirvoEvent kind, const std::string& subject, int whenTrue, int whenFalse, int state) {
    EventResourceContainer step(kind);
    // The owner and its state are left wrong on purpose: construction binds them.
    if (kind == E::プレイヤー分岐) {
        // This kind has no subject string, so the `subject` argument is ignored for it.
        step._stringResources = {"unbound"};
    } else {
        step._stringResources = {"unbound", subject};
    }
    step._intResources = {99, whenTrue, whenFalse, state};
    return step;
}

EventResourceContainer Call(const std::string& object, int state, int list) {
    EventResourceContainer step(E::別フロー呼び出し);
    step._stringResources = {object};
    step._intResources = {state, list};
    return step;
}

EventResources List(MirvoEventTrigger trigger, std::vector<EventResourceContainer> steps, const Image* item) {
    EventResources list;
    list._trigger = trigger;
    list._triggerSprite = item;
    list._events = std::move(steps);
    return list;
}

// The lists go into state 0, which the data's constructor has already made. A test that needs more
// states adds them to the returned object.
StageObjectData MakeObject(const std::string& name, Vec2 position, std::vector<EventResources> lists) {
    StageObjectData object(name, position);
    object._scale = {80, 80};
    object._stageObjectEventResource[0]._eventResources = std::move(lists);
    return object;
}

namespace {
// The process id keeps test programs running side by side apart, and the counter keeps fixtures
// within one program apart. Clearing the folder first removes what an earlier process with the
// same id may have left.
std::filesystem::path FreshRoot() {
    static int counter = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("level-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A PNG header is all the resource loader reads for an image's size.
void WritePng(const std::filesystem::path& file, Vec2 size) {
    std::filesystem::create_directories(file.parent_path());
    unsigned char header[24] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Fractions are cut off, and the size must not be negative, since converting a negative float
    // to an unsigned integer is undefined.
    const auto w = static_cast<uint32_t>(size.x), h = static_cast<uint32_t>(size.y);
    // PNG stores both numbers with the highest byte first, width at byte 16 and height at byte 20.
    // A width of 300 becomes 0, 0, 1, 44, as 1 * 256 + 44 is 300.
    for (int i = 0; i < 4; ++i) {
        header[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
        header[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
    }
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<char*>(header), sizeof header);
}
}  // namespace

LevelFixture::LevelFixture() : root(FreshRoot()) {
    DataFolder::SetPath(root / "data");
    run.settings = store.get();
    // This root is put in front, so a test's own files are found before built-in ones of the same
    // name.
    Resources::Get().AddRootFront(root / "resources");
    DesignService::Initialize("test", "game-key", "secret-key");
    Log::SetQuiet(true);
    // The log helpers below read the recorded trace, so recording has to run before a test does
    // anything it wants to look up.
    Trace::StartRecording();
}

// Recording, the quiet log and the data folder are settings of the whole process, so they are put
// back for the next test. The folder is removed last, with an error code so that a failed removal
// does not throw.
LevelFixture::~LevelFixture() {
    Trace::StopRecording();
    Log::SetQuiet(false);
    DataFolder::SetPath({});
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

const Image* LevelFixture::Picture(const std::string& name, Vec2 size, Vec2 pivot) {
    // Named per fixture: images are interned for the whole test program.
    const std::string path = "LevelTest/" + root.filename().string() + "/" + name;
    const auto file = root / "resources/art" / (path + ".png");
    WritePng(file, size);
    std::ofstream(root / "resources/art" / (path + ".pivot")) << pivot.x << " " << pivot.y << "\n";
    // Loading comes last, when both the picture and its pivot file are on disk.
    return Resources::Get().LoadImage(path);
}

// Makes an empty file, enough for a clip that only has to exist, and returns its resource name
// without the extension. With a root named level-test-77-1, "door" gives
// "Sound/level-test-77-1-door".
std::string LevelFixture::SoundClip(const std::string& name) {
    const auto file = root / "resources/sound" / (root.filename().string() + "-" + name + ".wav");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "";
    return "Sound/" + file.stem().string();
}

void LevelFixture::StoreLevel(const std::string& name, const LevelData& level) {
    std::filesystem::create_directories(root / "resources/levels");
    std::ofstream(root / "resources/levels" / (name + ".json")) << LevelFile::Write(level);
}

// Takes the level through its JSON form, so the game plays what was read back from the file and
// later changes to `level` have no effect. The game manager gets a frame of its own before the
// level manager is made.
void LevelFixture::Play(const LevelData& level) {
    const auto file = root / "played.json";
    std::ofstream(file) << LevelFile::Write(level);
    GameManager::Create(engine, file);
    Frames(1);  // the game manager reads the save file and the game data

    GameObject* canvas = engine.CreateObject("Canvas");
    stage = engine.CreateObject("Stage", canvas);
    stage->AddComponent<ImageComponent>();
    uiCanvas = engine.CreateObject("UICanvas", canvas);
    itemBar = engine.CreateObject("ItemBar", canvas);
    itemBar->transform.localPosition = {0, -560, 0};
    GameObject* object = engine.CreateObject("LevelManager");
    manager = object->AddComponent<LevelManager>();
    // The scene is put together by hand, so these references have to be set before the next frame
    // runs the manager.
    manager->_stage = stage;
    manager->_uiCanvas = uiCanvas;
    manager->_itemBar = itemBar;
    // The level number is shared by the whole process, and an earlier test may have left another
    // value in it.
    LevelManager::LevelNumber() = 0;
    Frames(1);
}

void LevelFixture::Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) engine.Frame(seconds);
}

// No frame passes between press and release, so the caller runs frames afterwards for anything
// that needs time.
void LevelFixture::Tap(Vec2 point) {
    engine.input().Press(point);
    engine.input().Release(point);
}

// The pointer moves in two steps: from (0, 0) to (100, 40) it passes (50, 20) before it arrives
// and is released. As with a tap, no frame runs in between.
void LevelFixture::Drag(Vec2 from, Vec2 to) {
    PointerInput& input = engine.input();
    input.Press(from);
    input.Move({(from.x + to.x) / 2, (from.y + to.y) / 2});
    input.Move(to);
    input.Release(to);
}

Vec2 LevelFixture::Centre(const GameObject& object) { return object.transform.WorldCenter(); }

// Needs Play to have run, since that sets `manager`. The first object of the name is returned, or
// null if there is none.
StageObject* LevelFixture::FindObject(std::string_view name) const {
    for (StageObject* object : manager->Objects())
        if (object->gameObject().name() == name) return object;
    return nullptr;
}

ItemObject* LevelFixture::FindItem(std::string_view name) const {
    for (ItemObject* item : manager->Items())
        if (item->gameObject().name() == name) return item;
    return nullptr;
}

std::vector<std::string> LevelFixture::Logs() const {
    std::vector<std::string> logs;
    for (const auto& line : TraceLines("log")) logs.push_back(line["text"].get<std::string>());
    return logs;
}

// The whole line must be equal; LoggedPart accepts the text anywhere within a line.
bool LevelFixture::Logged(std::string_view text) const {
    const auto logs = Logs();
    return std::find(logs.begin(), logs.end(), text) != logs.end();
}

bool LevelFixture::LoggedPart(std::string_view part) const {
    const auto logs = Logs();
    return std::any_of(logs.begin(), logs.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// A scene change shows in one of two ways. A pending load is finished by running a frame, so the
// call moves the game on, and the active scene is returned. Otherwise the name is taken from the
// log line about an unknown scene. An empty string means neither was found.
std::string LevelFixture::RequestedScene() {
    if (engine.sceneLoadPending()) {
        Frames(1);
        return engine.activeSceneName();
    }
    // The marker ends with the opening quote, so the name starts right after it and runs to the
    // next quote: a line with `named "Menu"` gives Menu. The first such line since recording began
    // is the one used.
    const std::string marker = "there is no scene named \"";
    for (const std::string& line : Logs()) {
        const size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        const size_t from = at + marker.size();
        return line.substr(from, line.find('"', from) - from);
    }
    return {};
}

}  // namespace MirvoEditor
