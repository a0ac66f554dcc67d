// Reading and writing level files.
#include "level/LevelFile.hpp"

#include <charconv>
#include <type_traits>
#include <nlohmann/json.hpp>

#include "level/AssetReader.hpp"
#include "platform/DataFolder.hpp"
#include "platform/Resources.hpp"

namespace MirvoEditor {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using R = AssetReader;

// ---- reading ----

void ReadStep(R& r, const Json& value, const std::string& path, EventResourceContainer& step) {
    // A key that is absent or null leaves its list absent.
    auto optionalList = [&r](auto& list, auto readElement) {
        // The returned reader runs after this helper has returned, so it copies readElement, a
        // parameter that would be gone by then. The list is held by reference because it belongs
        // to the step.
        return [&r, &list, readElement](const Json& v, const std::string& p) {
            if (R::IsNull(v)) return;
            // Dereferencing the optional gives a reference type, so the reference is stripped to
            // declare a plain vector. Elements go into this local first: the step's list becomes
            // present only once List has returned true, never half filled.
            std::remove_reference_t<decltype(*list)> read;
            if (r.List(v, p, read, readElement)) list = std::move(read);
        };
    };
    // The generic last parameter lets one reader serve numbers, strings, vectors, images and
    // colours, with the overload of Value picked by the element's type.
    auto plain = [&r](const Json& e, const std::string& p, auto& x) { r.Value(e, p, x); };
    // Clip entries are strings too, so the plain reader would compile for them and read them as
    // ordinary text. They have to go through Sound, the counterpart of SoundJson on the writing
    // side.
    auto sound = [&r](const Json& e, const std::string& p, std::string& x) { r.Sound(e, p, x); };
    // The readers capture locals by reference and may run only during this call. Their keys must
    // stay spelled as in StepJson, or a written file no longer reads back.
    r.Object(value, path, {
        {"_event", [&](const Json& v, const std::string& p) {
             // Value needs an int to fill. It starts from the present kind, so when Value leaves
             // it untouched the cast gives the same kind back.
             int kind = static_cast<int>(step._event);
             r.Value(v, p, kind);
             step._event = static_cast<MirvoEvent>(kind);  // the content check reports kinds out of range
         }},
        {"_intResources", optionalList(step._intResources, plain)},
        {"_floatResources", optionalList(step._floatResources, plain)},
        {"_stringResources", optionalList(step._stringResources, plain)},
        {"_vectorResources", optionalList(step._vectorResources, plain)},
        {"_spriteResources", optionalList(step._spriteResources, plain)},
        {"_clipResources", optionalList(step._clipResources, sound)},
        {"_colorResources", optionalList(step._colorResources, plain)},
    });
}

// Serves both the level's start steps and the event lists of object states, so a step has one form
// wherever it stands.
void ReadSteps(R& r, const Json& value, const std::string& path, std::vector<EventResourceContainer>& steps) {
    r.List(value, path, steps, [&r](const Json& e, const std::string& p, EventResourceContainer& step) { ReadStep(r, e, p, step); });
}

// A trigger with the steps it sets off. These lists sit inside an object's states, two levels
// below the object itself.
void ReadEventList(R& r, const Json& value, const std::string& path, EventResources& list) {
    r.Object(value, path, {
        {"_trigger", [&](const Json& v, const std::string& p) {
             // Goes through an int seeded with the present trigger, for the same reason as the
             // step kind in ReadStep.
             int trigger = static_cast<int>(list._trigger);
             r.Value(v, p, trigger);
             list._trigger = static_cast<MirvoEventTrigger>(trigger);  // the content check reports values out of range
         }},
        {"_triggerSprite", [&](const Json& v, const std::string& p) { r.Value(v, p, list._triggerSprite); }},
        {"_events", [&](const Json& v, const std::string& p) { ReadSteps(r, v, p, list._events); }},
    });
}

// Two keys here, animationTime and isLooping, have no leading underscore. They follow the field
// names, and ObjectStateJson writes them the same way.
void ReadObjectState(R& r, const Json& value, const std::string& path, StageObjectEventResources& state) {
    r.Object(value, path, {
        {"_sprites", [&](const Json& v, const std::string& p) { r.List(v, p, state._sprites); }},
        {"_isAnimate", [&](const Json& v, const std::string& p) { r.Value(v, p, state._isAnimate); }},
        {"animationTime", [&](const Json& v, const std::string& p) { r.Value(v, p, state.animationTime); }},
        {"isLooping", [&](const Json& v, const std::string& p) { r.Value(v, p, state.isLooping); }},
        {"_eventResources", [&](const Json& v, const std::string& p) {
             r.List(v, p, state._eventResources,
                    [&r](const Json& e, const std::string& ep, EventResources& list) { ReadEventList(r, e, ep, list); });
         }},
    });
}

// Sets only the fields whose reader is called; the others hold what constructing StageObjectData
// gave them.
void ReadObject(R& r, const Json& value, const std::string& path, StageObjectData& object) {
    r.Object(value, path, {
        {"_name", [&](const Json& v, const std::string& p) { r.Value(v, p, object._name); }},
        {"_layer", [&](const Json& v, const std::string& p) { r.Value(v, p, object._layer); }},
        {"_position", [&](const Json& v, const std::string& p) { r.Value(v, p, object._position); }},
        {"_scale", [&](const Json& v, const std::string& p) { r.Value(v, p, object._scale); }},
        {"_isSpawn", [&](const Json& v, const std::string& p) { r.Value(v, p, object._isSpawn); }},
        {"_isReverse", [&](const Json& v, const std::string& p) { r.Value(v, p, object._isReverse); }},
        {"_isDraw", [&](const Json& v, const std::string& p) { r.Value(v, p, object._isDraw); }},
        {"_stageObjectEventResource", [&](const Json& v, const std::string& p) {
             r.List(v, p, object._stageObjectEventResource,
                    [&r](const Json& e, const std::string& ep, StageObjectEventResources& s) { ReadObjectState(r, e, ep, s); });
         }},
    });
}

// The name does more than label the item: GenerateItem gives it to the scene object, and
// LevelManager::ItemDestroy finds the item by it.
void ReadItem(R& r, const Json& value, const std::string& path, StageItemData& item) {
    r.Object(value, path, {
        {"_isDisposable", [&](const Json& v, const std::string& p) { r.Value(v, p, item._isDisposable); }},
        {"_sprite", [&](const Json& v, const std::string& p) { r.Value(v, p, item._sprite); }},
        {"_name", [&](const Json& v, const std::string& p) { r.Value(v, p, item._name); }},
    });
}

void ReadPlayerState(R& r, const Json& value, const std::string& path, PlayerStateData& state) {
    r.Object(value, path, {
        {"_playerSprites", [&](const Json& v, const std::string& p) { r.List(v, p, state._playerSprites); }},
        {"_animationTime", [&](const Json& v, const std::string& p) { r.Value(v, p, state._animationTime); }},
        {"_isAnimate", [&](const Json& v, const std::string& p) { r.Value(v, p, state._isAnimate); }},
        {"_triggerSprite", [&](const Json& v, const std::string& p) { r.Value(v, p, state._triggerSprite); }},
        {"_stateChangeSound", [&](const Json& v, const std::string& p) { r.Sound(v, p, state._stateChangeSound); }},
    });
}

void ReadPlayer(R& r, const Json& value, const std::string& path, PlayerData& player) {
    r.Object(value, path, {
        {"_startPosition", [&](const Json& v, const std::string& p) { r.Value(v, p, player._startPosition); }},
        {"_playerStateData", [&](const Json& v, const std::string& p) {
             r.List(v, p, player._playerStateData, [&r](const Json& e, const std::string& ep, std::shared_ptr<PlayerStateData>& s) {
                 // Each element gets its own new record before anything is read, because
                 // ReadPlayerState fills an existing one and PlayerStateJson follows the pointer
                 // without a null test. Copies of the level share these records afterwards.
                 s = std::make_shared<PlayerStateData>();
                 ReadPlayerState(r, e, ep, *s);
             });
         }},
    });
}

void ReadLevel(R& r, const Json& value, LevelData& level) {
    // "$" is the root from which the paths of all nested values are built. The keys must match
    // those that Write puts at the top level.
    r.Object(value, "$", {
        {"_version", [&](const Json& v, const std::string& p) { r.Value(v, p, level._version); }},
        {"_stageNumber", [&](const Json& v, const std::string& p) { r.Value(v, p, level._stageNumber); }},
        {"_stageColor", [&](const Json& v, const std::string& p) { r.Value(v, p, level._stageColor); }},
        {"_playerData", [&](const Json& v, const std::string& p) { ReadPlayer(r, v, p, level._playerData); }},
        {"_backGround", [&](const Json& v, const std::string& p) { r.Value(v, p, level._backGround); }},
        {"_stageSelectImage", [&](const Json& v, const std::string& p) { r.Value(v, p, level._stageSelectImage); }},
        {"_stageItems", [&](const Json& v, const std::string& p) {
             r.List(v, p, level._stageItems, [&r](const Json& e, const std::string& ep, StageItemData& i) { ReadItem(r, e, ep, i); });
         }},
        {"_stageObjects", [&](const Json& v, const std::string& p) {
             r.List(v, p, level._stageObjects, [&r](const Json& e, const std::string& ep, StageObjectData& o) { ReadObject(r, e, ep, o); });
         }},
        {"_startEventContainers", [&](const Json& v, const std::string& p) { ReadSteps(r, v, p, level._startEventContainers); }},
        {"_hintTexts", [&](const Json& v, const std::string& p) { r.List(v, p, level._hintTexts); }},
        {"_answerTexts", [&](const Json& v, const std::string& p) { r.List(v, p, level._answerTexts); }},
    });
}

// ---- writing ----

// The float as the shortest decimal that reads back to it, so 0.3f is written 0.3.
double Shortest(float value) {
    // Room for the shortest form of any float, about 15 characters at most, so the conversion's
    // error code needs no test.
    char text[32];
    // to_chars writes no terminating zero, so this end pointer is what bounds the parse below.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double wide = 0;
    // Parsing the text as a double is what keeps the output short. Widening 0.3f directly gives
    // 0.30000001192..., which would be written with all those digits, while the text "0.3" parses
    // to the double that prints as 0.3.
    std::from_chars(text, end, wide);
    return wide;
}

// These overloads are chosen by static type. A bool passed here would be promoted to int and
// written as 0 or 1, which is why the writers below assign flags to the JSON directly.
OrderedJson ToJson(int value) { return value; }
OrderedJson ToJson(float value) { return Shortest(value); }
OrderedJson ToJson(const std::string& value) { return value; }
// A position is a bare pair in x, y order, so (0.3, 2) becomes [0.3, 2.0] with no key names.
OrderedJson ToJson(Vec2 value) { return OrderedJson::array({Shortest(value.x), Shortest(value.y)}); }
// The four components stand in the order r, g, b, a, with alpha always written.
OrderedJson ToJson(Color value) {
    return OrderedJson::array({Shortest(value.r), Shortest(value.g), Shortest(value.b), Shortest(value.a)});
}
// An image is stored as its path and a missing one as null. Both branches are wrapped because the
// conditional needs one common type.
OrderedJson ToJson(const Image* image) { return image ? OrderedJson(image->path()) : OrderedJson(nullptr); }
// An empty string means no sound and is written as null, not as "".
OrderedJson SoundJson(const std::string& sound) { return sound.empty() ? OrderedJson(nullptr) : OrderedJson(sound); }

// Starts from an explicit array so that an empty list is written as []; a default-constructed JSON
// value would come out as null.
template <class T, class F>
OrderedJson ListJson(const std::vector<T>& list, F write) {
    OrderedJson array = OrderedJson::array();
    for (const auto& element : list) array.push_back(write(element));
    return array;
}
// The lambda is needed because ToJson is a set of overloads and cannot be passed by name. Writers
// with a single signature, such as StepJson, can.
template <class T>
OrderedJson ListJson(const std::vector<T>& list) {
    return ListJson(list, [](const T& element) { return ToJson(element); });
}

// ordered_json keeps insertion order, so the order of the assignments in these writers is the
// order of the keys in the file.
OrderedJson StepJson(const EventResourceContainer& step) {
    OrderedJson json;
    json["_event"] = static_cast<int>(step._event);
    // Tests whether the list is present, not whether it has elements: a present but empty list is
    // written as [], so the difference between absent and empty is kept.
    if (step._intResources) json["_intResources"] = ListJson(*step._intResources);
    if (step._floatResources) json["_floatResources"] = ListJson(*step._floatResources);
    if (step._stringResources) json["_stringResources"] = ListJson(*step._stringResources);
    if (step._vectorResources) json["_vectorResources"] = ListJson(*step._vectorResources);
    if (step._spriteResources) json["_spriteResources"] = ListJson(*step._spriteResources);
    // Needs SoundJson by name, since the one-argument ListJson would treat the clips as plain
    // strings and write an empty one as "".
    if (step._clipResources) json["_clipResources"] = ListJson(*step._clipResources, SoundJson);
    if (step._colorResources) json["_colorResources"] = ListJson(*step._colorResources);
    return json;
}

// The trigger goes out as its number, the form ReadEventList expects, and the steps nest through
// StepJson.
OrderedJson EventListJson(const EventResources& list) {
    OrderedJson json;
    json["_trigger"] = static_cast<int>(list._trigger);
    json["_triggerSprite"] = ToJson(list._triggerSprite);
    json["_events"] = ListJson(list._events, StepJson);
    return json;
}

OrderedJson ObjectStateJson(const StageObjectEventResources& state) {
    OrderedJson json;
    json["_sprites"] = ListJson(state._sprites);
    json["_isAnimate"] = state._isAnimate;
    // A float assigned directly would be widened and written with its rounding digits, so times go
    // through Shortest as coordinates do.
    json["animationTime"] = Shortest(state.animationTime);
    json["isLooping"] = state.isLooping;
    json["_eventResources"] = ListJson(state._eventResources, EventListJson);
    return json;
}

// Counterpart of ReadObject: a field added to the record needs an entry in both, or it is lost
// when a level is saved and loaded.
OrderedJson ObjectJson(const StageObjectData& object) {
    OrderedJson json;
    json["_name"] = object._name;
    json["_layer"] = object._layer;
    json["_position"] = ToJson(object._position);
    json["_scale"] = ToJson(object._scale);
    json["_isSpawn"] = object._isSpawn;
    json["_isReverse"] = object._isReverse;
    json["_isDraw"] = object._isDraw;
    json["_stageObjectEventResource"] = ListJson(object._stageObjectEventResource, ObjectStateJson);
    return json;
}

OrderedJson ItemJson(const StageItemData& item) {
    OrderedJson json;
    json["_isDisposable"] = item._isDisposable;
    json["_sprite"] = ToJson(item._sprite);
    json["_name"] = item._name;
    return json;
}

// Takes the shared pointer because that is the list's element type. The pointer must not be null;
// ReadPlayer ensures this for levels that were loaded.
OrderedJson PlayerStateJson(const std::shared_ptr<PlayerStateData>& state) {
    OrderedJson json;
    json["_playerSprites"] = ListJson(state->_playerSprites);
    json["_animationTime"] = Shortest(state->_animationTime);
    json["_isAnimate"] = state->_isAnimate;
    json["_triggerSprite"] = ToJson(state->_triggerSprite);
    json["_stateChangeSound"] = SoundJson(state->_stateChangeSound);
    return json;
}

}  // namespace

// Only a failed Parse gives no level. Problems in single fields add findings and still return a
// level, so a caller that cares must look at the findings as well as the result.
std::optional<LevelData> LevelFile::Read(std::string_view text, const std::string& file, ContentFindings& findings) {
    AssetReader reader(file, findings);
    Json json;
    if (!reader.Parse(text, json)) return std::nullopt;
    // Starts from a default level, so a key the text leaves out keeps its default, such as the
    // white stage colour or the five placeholder texts.
    LevelData level;
    ReadLevel(reader, json, level);
    return level;
}

std::optional<LevelData> LevelFile::Load(const std::filesystem::path& file, ContentFindings& findings) {
    std::string problem;
    const auto text = ReadFile(file, &problem);
    if (!text) {
        // The JSON path stays empty because the problem concerns the file as a whole and no value
        // in it.
        findings.push_back({ContentFinding::Severity::Error, file.string(), "", "the level file cannot be read: " + problem});
        return std::nullopt;
    }
    return Read(*text, file.string(), findings);
}

std::optional<LevelData> LevelFile::LoadResource(std::string_view name, ContentFindings& findings) {
    const auto file = Resources::Get().Find("LevelDatas/" + std::string(name), ResourceKind::Data);
    // A missing resource is left to the caller to report, as LevelManager::NextConnectStage does.
    // A resource that exists but cannot be read or parsed also returns nothing, through Load.
    if (!file) return std::nullopt;
    return Load(*file, findings);
}

std::string LevelFile::Write(const LevelData& level) {
    OrderedJson json;
    json["_version"] = level._version;
    json["_stageNumber"] = level._stageNumber;
    json["_stageColor"] = ToJson(level._stageColor);
    // nlohmann turns a braced list into an object when each entry is a pair that starts with a
    // string, which is the case for both entries here.
    json["_playerData"] = {{"_startPosition", ToJson(level._playerData._startPosition)},
                           {"_playerStateData", ListJson(level._playerData._playerStateData, PlayerStateJson)}};
    json["_backGround"] = ToJson(level._backGround);
    json["_stageSelectImage"] = ToJson(level._stageSelectImage);
    json["_stageItems"] = ListJson(level._stageItems, ItemJson);
    json["_stageObjects"] = ListJson(level._stageObjects, ObjectJson);
    json["_startEventContainers"] = ListJson(level._startEventContainers, StepJson);
    json["_hintTexts"] = ListJson(level._hintTexts);
    json["_answerTexts"] = ListJson(level._answerTexts);
    // Indents by two spaces and ends with a newline. dump throws on strings that are not valid
    // UTF-8, so names and texts must be valid before they get here.
    return json.dump(2) + "\n";
}

}  // namespace MirvoEditor
