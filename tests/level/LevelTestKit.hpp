// Shared set-up for level engine tests: a fresh engine, data folder, settings store and trace, pictures
// made on the fly, a level scene built in code, and small builders for steps, lists and objects.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "GameRunState.hpp"
#include "level/EventResourceContainer.hpp"
#include "level/EventResources.hpp"
#include "level/LevelData.hpp"
#include "platform/Engine.hpp"
#include "platform/RunState.hpp"
#include "platform/SettingsStore.hpp"
#include "TraceLines.hpp"

class GameObject;
class Image;

namespace MirvoEditor {

class LevelManager;
class StageObject;
class ItemObject;

// Steps with the kind's default lists and the given entries.
EventResourceContainer Show(const std::string& object);
EventResourceContainer Hide(const std::string& object);
EventResourceContainer MoveBy(const std::string& object, Vec2 offset, float seconds = 0);
EventResourceContainer Delay(float seconds);
EventResourceContainer GetItem(const std::string& item);
EventResourceContainer Combine(const std::string& result, std::vector<std::string> materials);
EventResourceContainer Sound(const std::string& clip);
EventResourceContainer FadeOut(float seconds);
EventResourceContainer State(const std::string& object, int state);
EventResourceContainer Clear();
// A branch on strings[1] (or on ints[3] for the state and protagonist branches) choosing list
// `whenTrue` or `whenFalse` of the owner's state; the owner and state are bound at construction.
EventResourceContainer Branch(MirvoEvent kind, const std::string& subject, int whenTrue, int whenFalse, int state = 0);
EventResourceContainer Call(const std::string& object, int state, int list);

EventResources List(MirvoEventTrigger trigger, std::vector<EventResourceContainer> steps, const Image* item = nullptr);
StageObjectData MakeObject(const std::string& name, Vec2 position, std::vector<EventResources> lists = {});

class LevelFixture : public ::testing::Test {
protected:
    LevelFixture();
    ~LevelFixture() override;

    // A picture at resource path "LevelTest/<name>" of the given pixel size and pivot.
    const Image* Picture(const std::string& name, Vec2 size = {100, 100}, Vec2 pivot = {0.5f, 0.5f});
    // A sound at "Sound/<name>".
    std::string SoundClip(const std::string& name);
    // Stores `level` at "LevelDatas/<name>".
    void StoreLevel(const std::string& name, const LevelData& level);

    // Plays `level` as the game data's only level, in a level scene built in code, and runs its first frame.
    void Play(const LevelData& level);
    void Frames(int count, float seconds = 1.0f / 60);

    // Pointer input at canvas points, through the engine's hit test.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    static Vec2 Centre(const GameObject& object);

    StageObject* FindObject(std::string_view name) const;
    ItemObject* FindItem(std::string_view name) const;

    std::vector<std::string> Logs() const;
    bool Logged(std::string_view text) const;
    // Whether the log holds a line containing `part`.
    bool LoggedPart(std::string_view part) const;
    // The scene the level asked for: loaded at the end of the frame, or refused for a scene the build lacks.
    std::string RequestedScene();

    GameRunState run;                // a new run: clock, settings, the level's and the publisher's values
    std::filesystem::path root;  // data folder, resource root and level files
    std::unique_ptr<SettingsStore> store = SettingsStore::OpenInMemory();
    Engine engine;
    LevelManager* manager = nullptr;
    GameObject* stage = nullptr;
    GameObject* itemBar = nullptr;
    GameObject* uiCanvas = nullptr;
};

}  // namespace MirvoEditor
