// The field panel: every field of the selected node, by its type, with choosers for references.
#include <imgui.h>
#include <imgui_stdlib.h>

#include "editor/FieldWidgets.hpp"
#include "editor/LevelEditor.hpp"
#include "editor/ResourceLists.hpp"
#include "level/StepKinds.hpp"
#include "platform/Resources.hpp"

namespace MirvoEditor {

namespace {
using K = Selection::Kind;

// The position is the slot in the hint and answer lists, so the order must not change. The count
// is also the length that the add buttons fill a list up to.
const std::vector<std::string> kLanguages = {"日本語 (ja)", "English (en)", "简体中文 (zh-Hans)", "繁體中文 (zh-Hant)", "한국어 (ko)"};
// The row number is cast straight to MirvoEventTrigger and back, so the rows must follow the
// enum's values from 0.
const std::vector<std::string> kTriggers = {"なし (called by a step)", "タップ (tap)", "ドラッグ (item dropped)", "画面遷移 (scroll)"};

// Row i stands for layer i, so the chosen row can be stored as the layer itself.
std::vector<std::string> Layers() {
    std::vector<std::string> layers;
    for (int i = 0; i < 10; ++i)
        layers.push_back(std::to_string(i) + (i == 0 ? " (frontmost)" : i == 9 ? " (backmost)" : ""));
    return layers;
}

// Names come in record order and duplicates stay in.
std::vector<std::string> ObjectNames(const LevelData& level) {
    std::vector<std::string> names;
    for (const auto& o : level._stageObjects) names.push_back(o._name);
    return names;
}
std::vector<std::string> ItemNames(const LevelData& level) {
    std::vector<std::string> names;
    for (const auto& i : level._stageItems) names.push_back(i._name);
    return names;
}
// Items without a picture are left out, so a position here is not an item index.
std::vector<std::string> ItemPictures(const LevelData& level) {
    std::vector<std::string> pictures;
    for (const auto& i : level._stageItems)
        if (i._sprite) pictures.push_back(i._sprite->path());
    return pictures;
}
// Row i carries the number i, so a chosen row can be stored as an index: "state" with a count of 3
// gives state 0, state 1 and state 2.
std::vector<std::string> Numbered(const std::string& word, size_t count) {
    std::vector<std::string> entries;
    for (size_t i = 0; i < count; ++i) entries.push_back(word + " " + std::to_string(i));
    return entries;
}
// With duplicate names the first object wins. The pointer leads into the given level and holds
// only as long as its object list is not changed; null means that no object has the name.
const StageObjectData* FindObject(const LevelData& level, const std::string& name) {
    for (const auto& o : level._stageObjects)
        if (o._name == name) return &o;
    return nullptr;
}

// A list of pictures (frames): each entry chosen, entries added and removed.
void PictureList(LevelEditor& editor, const std::string& what, const Place<std::vector<const Image*>>& list,
                 const std::vector<std::string>* first = nullptr) {
    const size_t count = Read(editor, list).size();
    for (size_t i = 0; i < count; ++i) {
        // The rows repeat the same button label, so each needs an ID scope of its own.
        ImGui::PushID(static_cast<int>(i));
        // Captures the list's place and the index by value, so it does not depend on this loop's
        // variables and can be used on a record later.
        const Place<const Image*> entry = [list, i](LevelData& l) -> const Image*& { return list(l)[i]; };
        Field(editor, "Change " + what, entry,
              [&](const Image*& v) { return ChoosePicture((what + " " + std::to_string(i)).c_str(), v, first); });
        ImGui::SameLine();
        if (ImGui::SmallButton("-")) editor.Execute(RemoveAt<const Image*>("Remove " + what, list, i));
        ImGui::PopID();
    }
    // The new entry goes to the end with no picture, to be chosen in its own row.
    if (ImGui::SmallButton(("+ " + what).c_str())) editor.Execute(InsertAt<const Image*>("Add " + what, list, count, nullptr));
}
}  // namespace

// The selection is checked against the record first, and a stale one falls back to the default.
// The panels below rely on this: they index objects, states and lists by the selection without
// testing the range again.
void LevelEditor::DrawFields() {
    if (!selection_.Exists(document_->level())) selection_ = {};
    switch (selection_.kind) {
        case K::Level: DrawLevelFields(); break;
        case K::Player: {
            ImGui::TextUnformatted("Protagonist");
            MarkIfNamed(selection_, "_startPosition");
            // The widget reads and writes two floats from &v.x, so x and y must lie next to each
            // other in Vec2.
            Field(*this, "Move the protagonist", Place<Vec2>([](LevelData& l) -> Vec2& { return l._playerData._startPosition; }),
                  [](Vec2& v) { return ImGui::InputFloat2("start position", &v.x, "%.1f"); });
            break;
        }
        case K::PlayerState: DrawPlayerStateFields(selection_.index); break;
        case K::Item: DrawItemFields(selection_.index); break;
        case K::Object: DrawObjectFields(selection_.index); break;
        case K::State: DrawStateFields(); break;
        case K::EventList: DrawEventListFields(); break;
        case K::Step:
        case K::StartStep: DrawStepFields(); break;
    }
}

// Each field pairs a place, which finds the value in a record, with a widget that returns whether
// it changed the value. Edits therefore go through the editor and not directly into the document,
// whose record is read-only here.
void LevelEditor::DrawLevelFields() {
    ImGui::TextUnformatted("Level");
    MarkIfNamed(selection_, "_stageNumber");
    Field(*this, "Change the stage number", Place<int>([](LevelData& l) -> int& { return l._stageNumber; }),
          [](int& v) { return ImGui::InputInt("stage number", &v); });
    Field(*this, "Change the version", Place<std::string>([](LevelData& l) -> std::string& { return l._version; }),
          [](std::string& v) { return ImGui::InputText("version", &v); });
    // ColorEdit4 works on four floats from &v.r, so Color has to hold its channels in a row,
    // starting with r.
    Field(*this, "Change the stage colour", Place<Color>([](LevelData& l) -> Color& { return l._stageColor; }),
          [](Color& v) { return ImGui::ColorEdit4("stage colour", &v.r); });
    Field(*this, "Change the background", Place<const Image*>([](LevelData& l) -> const Image*& { return l._backGround; }),
          [](const Image*& v) { return ChoosePicture("background", v); });
    Field(*this, "Change the select image", Place<const Image*>([](LevelData& l) -> const Image*& { return l._stageSelectImage; }),
          [](const Image*& v) { return ChoosePicture("select image", v); });
    // One body serves both lists, hints first; the flag picks the member, the labels and the IDs.
    for (const bool hints : {true, false}) {
        ImGui::Separator();
        ImGui::TextUnformatted(hints ? "Hint texts" : "Answer texts");
        MarkIfNamed(selection_, hints ? "_hintTexts" : "_answerTexts");
        // The auto& return type matters: without the reference the lambda would hand out a copy,
        // and edits would not reach the record.
        const Place<std::vector<std::string>> texts = [hints](LevelData& l) -> auto& { return hints ? l._hintTexts : l._answerTexts; };
        const size_t count = Read(*this, texts).size();
        if (count < kLanguages.size() && ImGui::Button(hints ? "Add the missing hint texts" : "Add the missing answer texts")) {
            std::vector<std::string> filled = Read(*this, texts);
            // Existing texts keep their slots and only empty ones are added: a list of 2 gets 3
            // empty texts, in one change that a single undo takes back.
            filled.resize(kLanguages.size());
            Execute(SetValue<std::vector<std::string>>(hints ? "Add hint texts" : "Add answer texts", texts, filled));
        }
        // Texts beyond the known languages are not shown but stay in the record.
        for (size_t i = 0; i < count && i < kLanguages.size(); ++i) {
            // Hints and answers use the same language names as labels in one window, so their IDs
            // are kept apart: 0 to 4 for hints, 10 to 14 for answers.
            ImGui::PushID(static_cast<int>(i) + (hints ? 0 : 10));
            Field(*this, std::string(hints ? "Change the hint (" : "Change the answer (") + kLanguages[i] + ")",
                  Place<std::string>([texts, i](LevelData& l) -> std::string& { return texts(l)[i]; }),
                  [&](std::string& v) { return ImGui::InputTextMultiline(kLanguages[i].c_str(), &v, ImVec2(0, 54)); });
            ImGui::PopID();
        }
    }
}

void LevelEditor::DrawPlayerStateFields(size_t index) {
    ImGui::Text("Protagonist state %zu", index);
    // The states are held indirectly and dereferenced without a test, so the entry at index must
    // not be null.
    const auto state = [index](LevelData& l) -> PlayerStateData& { return *l._playerData._playerStateData[index]; };
    PictureList(*this, "frame", [state](LevelData& l) -> auto& { return state(l)._playerSprites; });
    // The two zero steps leave out the plus and minus buttons, so the time is typed in.
    Field(*this, "Change the frame time", Place<float>([state](LevelData& l) -> float& { return state(l)._animationTime; }),
          [](float& v) { return ImGui::InputFloat("seconds a frame", &v, 0, 0, "%.2f"); });
    Field(*this, "Switch the animation", Place<bool>([state](LevelData& l) -> bool& { return state(l)._isAnimate; }),
          [](bool& v) { return ImGui::Checkbox("animate", &v); });
    // The worn item is stored as a picture and not as an item index, so the pictures of this
    // level's items are passed to the chooser.
    const auto items = ItemPictures(document_->level());
    Field(*this, "Change the worn item", Place<const Image*>([state](LevelData& l) -> const Image*& { return state(l)._triggerSprite; }),
          [&](const Image*& v) { return ChoosePicture("item that switches to it", v, &items); });
    Field(*this, "Change the state sound", Place<std::string>([state](LevelData& l) -> std::string& { return state(l)._stateChangeSound; }),
          [](std::string& v) { return ChooseSound("sound", v); });
}

void LevelEditor::DrawItemFields(size_t index) {
    ImGui::Text("Item %zu", index);
    const auto item = [index](LevelData& l) -> StageItemData& { return l._stageItems[index]; };
    MarkIfNamed(selection_, "_name");
    // This place covers the item's own name alone. Steps refer to items by strings of their own,
    // so those have to be changed in the steps.
    Field(*this, "Rename the item", Place<std::string>([item](LevelData& l) -> std::string& { return item(l)._name; }),
          [](std::string& v) { return ImGui::InputText("name", &v); });
    Field(*this, "Change the item picture", Place<const Image*>([item](LevelData& l) -> const Image*& { return item(l)._sprite; }),
          [](const Image*& v) { return ChoosePicture("picture", v); });
    Field(*this, "Switch disposable", Place<bool>([item](LevelData& l) -> bool& { return item(l)._isDisposable; }),
          [](bool& v) { return ImGui::Checkbox("leaves the bar once used", &v); });
}

void LevelEditor::DrawObjectFields(size_t index) {
    ImGui::Text("Object %zu", index);
    const auto object = ObjectPlace(index);
    MarkIfNamed(selection_, "_name");
    Field(*this, "Rename the object", Place<std::string>([object](LevelData& l) -> std::string& { return object(l)._name; }),
          [](std::string& v) { return ImGui::InputText("name", &v); });
    // The rows do not depend on the level, so they are built once and kept, unlike the name lists
    // that are read again on each draw.
    static const std::vector<std::string> layers = Layers();
    Field(*this, "Change the layer", Place<int>([object](LevelData& l) -> int& { return object(l)._layer; }),
          [](int& v) { return ChooseIndex("layer", v, layers); });
    // Only this field hands the object's index to Field; a pure move is the one change that
    // LevelEditor::Follow can show without building the scene again.
    Field(*this, "Move the object", Place<Vec2>([object](LevelData& l) -> Vec2& { return object(l)._position; }),
          [](Vec2& v) { return ImGui::InputFloat2("position", &v.x, "%.1f"); }, index);
    // The size is edited here for every object, while the canvas offers its handle only when state
    // 0 has no picture.
    Field(*this, "Resize the tap area", Place<Vec2>([object](LevelData& l) -> Vec2& { return object(l)._scale; }),
          [](Vec2& v) { return ImGui::InputFloat2("size", &v.x, "%.1f"); });
    ImGui::TextDisabled("(the size is the tap area's when state 0 has no picture)");
    Field(*this, "Switch shown at start", Place<bool>([object](LevelData& l) -> bool& { return object(l)._isSpawn; }),
          [](bool& v) { return ImGui::Checkbox("shown at start", &v); });
    Field(*this, "Switch mirrored", Place<bool>([object](LevelData& l) -> bool& { return object(l)._isReverse; }),
          [](bool& v) { return ImGui::Checkbox("mirrored", &v); });
    Field(*this, "Switch drawn", Place<bool>([object](LevelData& l) -> bool& { return object(l)._isDraw; }),
          [](bool& v) { return ImGui::Checkbox("drawn (authored only)", &v); });
}

void LevelEditor::DrawStateFields() {
    ImGui::Text("%s, state %zu", document_->level()._stageObjects[selection_.index]._name.c_str(), selection_.state);
    // Bound to the object and state numbers, not to the state itself, so the place finds it in
    // whichever record it is applied to.
    const auto state = StatePlace(selection_.index, selection_.state);
    MarkIfNamed(selection_, "_sprites");
    PictureList(*this, "frame", [state](LevelData& l) -> auto& { return state(l)._sprites; });
    Field(*this, "Switch the animation", Place<bool>([state](LevelData& l) -> bool& { return state(l)._isAnimate; }),
          [](bool& v) { return ImGui::Checkbox("animate", &v); });
    Field(*this, "Change the frame time", Place<float>([state](LevelData& l) -> float& { return state(l).animationTime; }),
          [](float& v) { return ImGui::InputFloat("seconds a frame", &v, 0, 0, "%.2f"); });
    Field(*this, "Switch looping", Place<bool>([state](LevelData& l) -> bool& { return state(l).isLooping; }),
          [](bool& v) { return ImGui::Checkbox("loops", &v); });
}

void LevelEditor::DrawEventListFields() {
    ImGui::Text("Event list %zu", selection_.list);
    // A list is reached by three numbers: the object, its state and the list within that state.
    const auto list = ListPlace(selection_.index, selection_.state, selection_.list);
    MarkIfNamed(selection_, "_trigger");
    Field(*this, "Change the trigger", Place<MirvoEventTrigger>([list](LevelData& l) -> MirvoEventTrigger& { return list(l)._trigger; }),
          [](MirvoEventTrigger& v) {
              // The chooser works on an int, so the enum is copied out and written back only after
              // a choice. A value without a row therefore stays as it is until the user picks one.
              int index = static_cast<int>(v);
              if (!ChooseIndex("fired by", index, kTriggers)) return false;
              v = static_cast<MirvoEventTrigger>(index);
              return true;
          });
    const auto items = ItemPictures(document_->level());
    Field(*this, "Change the dropped item", Place<const Image*>([list](LevelData& l) -> const Image*& { return list(l)._triggerSprite; }),
          [&](const Image*& v) { return ChoosePicture("item picture (drops)", v, &items); });
}

// Works from the step's kind outwards: the kind chooser comes first, then the choices its numbers
// and names can take, then one block for each parameter list. The kind's check decides what an
// entry refers to, and its read counts decide which absent lists are offered.
void LevelEditor::DrawStepFields() {
    const LevelData& level = document_->level();
    const Place<EventResourceContainer> step = StepPlace(selection_);
    const EventResourceContainer& current = Read(*this, step);
    const int kindValue = static_cast<int>(current._event);
    // The kind: a new kind starts from its default lists.
    static const std::vector<std::string> kinds = [] {
        // The chosen row is cast to MirvoEvent, so StepKinds() must list the kinds in the order of
        // their values, starting at 0.
        std::vector<std::string> rows;
        for (const StepKind& k : StepKinds()) rows.push_back(std::string(k.label) + "  (" + std::string(k.name) + ")");
        return rows;
    }();
    int chosen = kindValue;
    // Picking the present kind again must not count as a change, since the replacement is a new
    // container and would drop the parameters already entered.
    if (ChooseIndex("kind", chosen, kinds) && chosen != kindValue)
        Execute(SetValue<EventResourceContainer>("Change the step kind", step, EventResourceContainer(static_cast<MirvoEvent>(chosen))));
    // A value outside the table has no entry to look up, so only the kind chooser is shown, and
    // with it the step can be given a known kind.
    if (!IsStepKind(kindValue)) return;
    const StepKind& kind = StepKindOf(current._event);
    const StepReads& reads = kind.reads;

    // Which object the step's names and numbers refer to, for the choosers.
    const auto names = [&] {
        // Kinds not named here get object names, so a kind whose strings name something else needs
        // a case of its own.
        switch (kind.check) {
            case StepCheck::Item:
            case StepCheck::EveryItem: return ItemNames(level);
            case StepCheck::Stage: return ResourceLists::Get().levels;
            default: return ObjectNames(level);
        }
    }();
    // Items come first, then objects. The list serves the second string of a branch on an item or
    // object, which may name either one.
    const std::vector<std::string> itemOrObject = [&] {
        auto all = ItemNames(level);
        for (auto& n : ObjectNames(level)) all.push_back(n);
        return all;
    }();
    const auto named = [&](size_t i) {
        // Null covers three cases alike: the string list is absent, it is too short, or no object
        // has that name. The helpers below turn null into an empty choice list.
        return current._stringResources && i < current._stringResources->size() ? FindObject(level, (*current._stringResources)[i]) : nullptr;
    };
    // A branch's two lists belong to the state it runs in: its own list's, or for a start step the object
    // and state it names.
    const StageObjectData* owner = selection_.kind == K::Step ? &level._stageObjects[selection_.index] : named(0);
    // For a start step the state is its first integer. Negative values are raised to 0, since cast
    // to size_t they would become huge indexes: -1 gives state 0, and so does an absent or empty
    // list.
    const size_t ownerState = selection_.kind == K::Step ? selection_.state
                              : current._intResources && !current._intResources->empty() ? static_cast<size_t>(std::max(0, (*current._intResources)[0]))
                                                                                          : 0;
    // An unknown object gives no rows, and the entry then falls back to a plain number.
    const auto statesOf = [](const StageObjectData* o) { return o ? Numbered("state", o->_stageObjectEventResource.size()) : std::vector<std::string>{}; };
    const auto listsOf = [](const StageObjectData* o, size_t s) {
        // The state number comes from authored data and may be past the end, so it is tested
        // before it is used as an index.
        return o && s < o->_stageObjectEventResource.size() ? Numbered("list", o->_stageObjectEventResource[s]._eventResources.size())
                                                            : std::vector<std::string>{};
    };
    const auto playerStates = Numbered("protagonist state", level._playerData._playerStateData.size());

    // What entry i of the integers means for this kind, for a chooser; empty for a plain number.
    const auto intChoices = [&](size_t i) -> std::vector<std::string> {
        // For example, a branch on a state sitting in state 1 of object A offers A's state 1 lists
        // for integers 1 and 2, and for integer 3 the states of the object named by the second
        // string. Integers that a case does not mention stay plain numbers.
        switch (kind.check) {
            case StepCheck::ObjectState: return i == 0 ? statesOf(named(0)) : std::vector<std::string>{};
            case StepCheck::PlayerState: return i == 0 ? playerStates : std::vector<std::string>{};
            case StepCheck::CallFlow:
                if (i == 0) return statesOf(named(0));
                // The list offered depends on the state chosen in integer 0, so changing that
                // state changes these rows. Reading entry 0 is in range here, because the function
                // is asked only about entries that exist, and entry 1 implies entry 0.
                if (i == 1) return listsOf(named(0), current._intResources ? static_cast<size_t>(std::max(0, (*current._intResources)[0])) : 0);
                return {};
            case StepCheck::BranchOnItemOrObject:
            case StepCheck::BranchOnState:
            case StepCheck::BranchOnPlayer:
                // Only a start step names its object and state. A step in an object's own list
                // already has both from the selection, so there its integer 0 stays a plain
                // number.
                if (i == 0 && selection_.kind == K::StartStep) return statesOf(named(0));
                if (i == 1 || i == 2) return listsOf(owner, ownerState);
                if (i == 3 && kind.check == StepCheck::BranchOnState) return statesOf(named(1));
                if (i == 3 && kind.check == StepCheck::BranchOnPlayer) return playerStates;
                return {};
            default: return {};
        }
    };
    // Returns a reference without copying; both lists live until the function ends, longer than
    // the widgets that use them.
    const auto stringChoices = [&](size_t i) -> const std::vector<std::string>& {
        if ((kind.check == StepCheck::BranchOnItemOrObject) && i == 1) return itemOrObject;
        return names;
    };

    ImGui::Text("reads %d ints, %d floats, %d strings, %d vectors, %d pictures, %d sounds, %d colours", reads.ints, reads.floats,
                reads.strings, reads.vectors, reads.sprites, reads.clips, reads.colors);

    // One parameter list: absent or present, its entries each by their type.
    const auto list = [&](const char* key, auto member, int needed, auto entry) {
        using List = typename std::remove_reference_t<decltype(current.*member)>::value_type;
        // Leads to the optional and not to the vector inside, so that adding a list where there
        // was none is an ordinary change of value.
        const Place<std::optional<List>> place = [step, member](LevelData& l) -> std::optional<List>& { return step(l).*member; };
        const auto& value = current.*member;
        // An absent list is skipped only if the kind reads nothing from it. A list that is present
        // is shown even when the kind does not need it, so its entries can still be seen and
        // removed.
        if (!value && needed == 0) return;
        // The lists share their button labels and entry numbers, so the member name sets their IDs
        // apart.
        ImGui::PushID(key);
        ImGui::Separator();
        MarkIfNamed(selection_, key);
        ImGui::TextUnformatted(key);
        if (!value) {
            ImGui::SameLine();
            // The list starts at the length the kind reads, with default entries: a kind that
            // reads 4 integers gets four zeros.
            if (ImGui::SmallButton("add the list"))
                Execute(SetValue<std::optional<List>>(std::string("Add ") + key, place, List(static_cast<size_t>(needed))));
            // This early way out needs its own PopID, or the ID stack would be left unbalanced.
            ImGui::PopID();
            return;
        }
        for (size_t i = 0; i < value->size(); ++i) {
            ImGui::PushID(static_cast<int>(i));
            // An entry is marked under its list name and number, such as _intResources[2], in
            // addition to the mark for the whole list above.
            MarkIfNamed(selection_, std::string(key) + "[" + std::to_string(i) + "]");
            using Entry = typename List::value_type;
            // Dereferences the optional, which is valid because an absent list has already
            // returned.
            const Place<Entry> at = [place, i](LevelData& l) -> Entry& { return (*place(l))[i]; };
            entry(at, i);
            ImGui::PopID();
        }
        if (ImGui::SmallButton("+")) {
            // The longer list is made on a copy and set as one change, so the record is not
            // touched outside a command. The new last entry has its type's default, such as 0 for
            // an integer or null for a picture.
            List grown = *value;
            grown.emplace_back();
            Execute(SetValue<std::optional<List>>(std::string("Lengthen ") + key, place, grown));
        }
        ImGui::SameLine();
        // Shortening stops at an empty list, which stays present and does not become absent again.
        if (!value->empty() && ImGui::SmallButton("-")) {
            List shorter = *value;
            shorter.pop_back();
            Execute(SetValue<std::optional<List>>(std::string("Shorten ") + key, place, shorter));
        }
        ImGui::PopID();
    };
    // The history label names the kind and not the entry, so edits to any parameter of this step
    // read alike.
    const std::string change = std::string("Change ") + std::string(kind.label);
    list("_intResources", &EventResourceContainer::_intResources, reads.ints, [&](const Place<int>& at, size_t i) {
        const auto choices = intChoices(i);
        const std::string label = "int " + std::to_string(i);
        // Without choices the number can still be typed, which keeps an entry editable while the
        // name it depends on is missing or unknown.
        if (choices.empty()) Field(*this, change, at, [&](int& v) { return ImGui::InputInt(label.c_str(), &v); });
        else Field(*this, change, at, [&](int& v) { return ChooseIndex(label.c_str(), v, choices); });
    });
    list("_floatResources", &EventResourceContainer::_floatResources, reads.floats, [&](const Place<float>& at, size_t i) {
        Field(*this, change, at, [&](float& v) { return ImGui::InputFloat(("float " + std::to_string(i)).c_str(), &v, 0, 0, "%.2f"); });
    });
    list("_stringResources", &EventResourceContainer::_stringResources, reads.strings, [&](const Place<std::string>& at, size_t i) {
        // Names are chosen from the list that fits the kind and the position, so the second string
        // of a branch may offer other names than the first.
        Field(*this, change, at, [&](std::string& v) { return ChooseName(("name " + std::to_string(i)).c_str(), v, stringChoices(i)); });
    });
    list("_vectorResources", &EventResourceContainer::_vectorResources, reads.vectors, [&](const Place<Vec2>& at, size_t i) {
        // As with positions, the widget takes the vector as two adjacent floats.
        Field(*this, change, at, [&](Vec2& v) { return ImGui::InputFloat2(("vector " + std::to_string(i)).c_str(), &v.x, "%.1f"); });
    });
    list("_spriteResources", &EventResourceContainer::_spriteResources, reads.sprites, [&](const Place<const Image*>& at, size_t i) {
        // No item pictures are passed here, unlike the fields for a worn or dropped item, since
        // the picture is not tied to an item.
        Field(*this, change, at, [&](const Image*& v) { return ChoosePicture(("picture " + std::to_string(i)).c_str(), v); });
    });
    list("_clipResources", &EventResourceContainer::_clipResources, reads.clips, [&](const Place<std::string>& at, size_t i) {
        Field(*this, change, at, [&](std::string& v) { return ChooseSound(("sound " + std::to_string(i)).c_str(), v); });
    });
    list("_colorResources", &EventResourceContainer::_colorResources, reads.colors, [&](const Place<Color>& at, size_t i) {
        // The four channels are edited together as one value, in the same way as the stage colour.
        Field(*this, change, at, [&](Color& v) { return ImGui::ColorEdit4(("colour " + std::to_string(i)).c_str(), &v.r); });
    });
}

}  // namespace MirvoEditor
