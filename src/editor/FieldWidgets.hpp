// Typed field editors for the editor's panels (Dear ImGui). Each reads its field from the record
// through a place and turns an edit into one command: switches and choices at once, text and number
// fields once the author leaves them, so typing a name is one undo step.
#pragma once
#include <imgui.h>
#include <imgui_internal.h>  // GetItemID

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/LevelEditor.hpp"

class Image;

namespace MirvoEditor {

// The value at `place` in the editor's record.
template <class T>
const T& Read(LevelEditor& editor, const Place<T>& place) {
    return place(const_cast<LevelData&>(editor.document()->level()));
}

// The edit of the text or number field being typed into, committed when the field is let go.
struct PendingEdit {
    ImGuiID id = 0;
    EditCommand command;
    static std::optional<PendingEdit>& Slot() {
        static std::optional<PendingEdit> slot;
        return slot;
    }
};

// Draws `widget(value)` on a copy of the field; a change becomes the command "label" (`movesObject` as
// EditCommand's).
template <class T, class Widget>
void Field(LevelEditor& editor, const std::string& label, const Place<T>& place, Widget widget,
           std::optional<size_t> movesObject = std::nullopt) {
    T value = Read(editor, place);
    const bool changed = widget(value);
    const ImGuiID id = ImGui::GetItemID();
    auto& pending = PendingEdit::Slot();
    const bool mine = pending && pending->id == id;
    const auto command = [&] {
        EditCommand made = SetValue<T>(label, place, value);
        made.movesObject = movesObject;
        return made;
    };
    if (changed && ImGui::IsItemActive()) {
        pending = PendingEdit{id, command()};
    } else if (changed) {
        // A text field lets go with its final text; that is the one change.
        if (mine) pending.reset();
        editor.Execute(command());
    } else if (mine && !ImGui::IsItemActive()) {
        editor.Execute(std::move(pending->command));
        pending.reset();
    }
}

// Entries of `items` to choose one of; the value is the chosen index.
bool ChooseIndex(const char* label, int& value, const std::vector<std::string>& items);
// A name of `names` (or any typed name): objects, items, levels.
bool ChooseName(const char* label, std::string& value, const std::vector<std::string>& names);
// A picture from the art, with thumbnails and a filter; null for none.
bool ChoosePicture(const char* label, const Image*& value, const std::vector<std::string>* first = nullptr);
// A sound resource path ("" for none).
bool ChooseSound(const char* label, std::string& value);

// Marks the next field when a chosen finding names it (or something inside it).
void MarkIfNamed(const Selection& selection, std::string_view field);

}  // namespace MirvoEditor
