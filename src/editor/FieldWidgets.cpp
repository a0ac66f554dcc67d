// The choosers behind the field editors.
#include "editor/FieldWidgets.hpp"

#include <imgui_stdlib.h>

#include <algorithm>

#include "editor/ResourceLists.hpp"
#include "platform/OverlayPages.hpp"
#include "platform/Resources.hpp"

namespace MirvoEditor {

namespace {
constexpr float kThumbnail = 64;

// Finds the filter anywhere in the text, ignoring case. Letters are lowered byte by byte, and the
// unsigned char parameter keeps bytes above 127 from reaching tolower as negative numbers.
bool Matches(const std::string& text, const std::string& filter) {
    if (filter.empty()) return true;
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    return lower(text).find(lower(filter)) != std::string::npos;
}

// Scales the picture so that its longer side fills the square: a 128 x 64 picture at size 64 gets
// scale 0.5 and is drawn 64 x 32. The 1 in the max keeps a picture of no size from dividing by
// zero. Without a texture, an empty square of the same size holds the place in the layout.
void Thumbnail(const Image* image, float size) {
    if (void* texture = OverlayPages::Texture(image)) {
        const Vec2 native = image->nativeSize();
        const float scale = size / std::max({native.x, native.y, 1.0f});
        ImGui::Image(texture, ImVec2(native.x * scale, native.y * scale));
    } else {
        ImGui::Dummy(ImVec2(size, size));
    }
}
}  // namespace

bool ChooseIndex(const char* label, int& value, const std::vector<std::string>& items) {
    // An index outside the list is shown as it is, such as "7 (none such)" for a list of three,
    // and stays in the record until an entry is chosen.
    const bool inside = value >= 0 && value < static_cast<int>(items.size());
    const std::string shown = inside ? items[static_cast<size_t>(value)] : std::to_string(value) + " (none such)";
    bool changed = false;
    if (ImGui::BeginCombo(label, shown.c_str())) {
        for (size_t i = 0; i < items.size(); ++i)
            if (ImGui::Selectable(items[i].c_str(), static_cast<int>(i) == value)) {
                value = static_cast<int>(i);
                changed = true;
            }
        ImGui::EndCombo();
    }
    return changed;
}

bool ChooseName(const char* label, std::string& value, const std::vector<std::string>& names) {
    bool changed = false;
    // The label scopes the ID of "##names", which would otherwise be the same for each name field
    // in a window.
    ImGui::PushID(label);
    // The list first and the text box last, so the field's commit follows the text box.
    ImGui::SetNextWindowSizeConstraints(ImVec2(220, 0), ImVec2(FLT_MAX, FLT_MAX));
    if (ImGui::BeginCombo("##names", "", ImGuiComboFlags_NoPreview)) {
        for (const std::string& name : names)
            if (ImGui::Selectable(name.c_str(), name == value)) {
                value = name;
                changed = true;
            }
        ImGui::EndCombo();
    }
    ImGui::PopID();
    ImGui::SameLine(0, 2);
    // The arrow button is one frame height wide and the gap is 2, so arrow and text box together
    // take the width of one ordinary field.
    ImGui::SetNextItemWidth(ImGui::CalcItemWidth() - ImGui::GetFrameHeight() - 2);
    // InputText stands before the || so that it is drawn in every frame; the other way round,
    // choosing from the list would skip it for that frame.
    return ImGui::InputText(label, &value) || changed;
}

// Draws a small thumbnail, a button with the current path and the label; the button opens a popup
// with the filter and the grid. OpenPopup and BeginPopup both run under the label's ID, so each
// field opens its own popup. The paths in first, when given, come ahead of the full list.
bool ChoosePicture(const char* label, const Image*& value, const std::vector<std::string>* first) {
    static std::string filter;
    bool changed = false;
    ImGui::PushID(label);
    Thumbnail(value, 32);
    ImGui::SameLine();
    const std::string shown = value ? value->path() : "(none)";
    if (ImGui::Button((shown + "##pick").c_str())) {
        // The filter text is static and shared by all picture fields, so it is cleared on opening
        // to keep the last search out of this one.
        filter.clear();
        ImGui::OpenPopup("pictures");
    }
    ImGui::SameLine();
    ImGui::TextUnformatted(label);
    if (ImGui::BeginPopup("pictures")) {
        ImGui::SetNextItemWidth(260);
        ImGui::InputTextWithHint("##filter", "filter", &filter);
        if (ImGui::Selectable("(none)")) {
            value = nullptr;
            changed = true;
        }
        // Pointers into the two lists, gathered again in each frame the popup is open, so no path
        // is copied. A path in both lists appears twice.
        std::vector<const std::string*> shownPaths;
        if (first)
            for (const std::string& p : *first)
                if (Matches(p, filter)) shownPaths.push_back(&p);
        for (const std::string& p : ResourceLists::Get().pictures)
            if (Matches(p, filter)) shownPaths.push_back(&p);
        ImGui::BeginChild("grid", ImVec2(560, 420));
        constexpr int kColumns = 6;
        ImGuiListClipper rows;
        // The row count is rounded up: 13 pictures in 6 columns give (13 + 5) / 6 = 3 rows. The
        // clipper steps only through the rows in view, so pictures scrolled out of sight are not
        // asked for.
        rows.Begin(static_cast<int>((shownPaths.size() + kColumns - 1) / kColumns), kThumbnail + 24);
        while (rows.Step())
            for (int row = rows.DisplayStart; row < rows.DisplayEnd; ++row) {
                for (int c = 0; c < kColumns; ++c) {
                    const size_t i = static_cast<size_t>(row * kColumns + c);
                    // The last row may be partly filled.
                    if (i >= shownPaths.size()) break;
                    if (c > 0) ImGui::SameLine();
                    ImGui::BeginGroup();
                    // The position serves as the ID, which keeps a path listed twice from clashing
                    // with itself.
                    ImGui::PushID(static_cast<int>(i));
                    const Image* image = Resources::Get().LoadImage(*shownPaths[i]);
                    const ImVec2 at = ImGui::GetCursorPos();
                    if (ImGui::Selectable("##p", image == value, 0, ImVec2(kThumbnail + 20, kThumbnail + 20))) {
                        value = image;
                        changed = true;
                        // The grid is a child window, where a Selectable does not close the popup
                        // by itself as "(none)" above does.
                        ImGui::CloseCurrentPopup();
                    }
                    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", shownPaths[i]->c_str());
                    // Goes back to the corner of the Selectable to draw the thumbnail over it. The
                    // hover test comes before this, because it asks about the last item drawn.
                    ImGui::SetCursorPos(at);
                    Thumbnail(image, kThumbnail);
                    ImGui::PopID();
                    ImGui::EndGroup();
                }
            }
        ImGui::EndChild();
        ImGui::EndPopup();
    }
    ImGui::PopID();
    return changed;
}

bool ChooseSound(const char* label, std::string& value) {
    bool changed = false;
    // The preview is the value itself, so a path that is no longer in the list still shows.
    if (ImGui::BeginCombo(label, value.empty() ? "(none)" : value.c_str())) {
        if (ImGui::Selectable("(none)", value.empty())) {
            value.clear();
            changed = true;
        }
        for (const std::string& sound : ResourceLists::Get().sounds)
            if (ImGui::Selectable(sound.c_str(), sound == value)) {
                value = sound;
                changed = true;
            }
        ImGui::EndCombo();
    }
    return changed;
}

void MarkIfNamed(const Selection& selection, std::string_view field) {
    const std::string& named = selection.field;
    // The finding's field must equal this one or continue it after a dot: "size" is marked for
    // "size" and "size.x" but not for "sizes". Once the prefix matches and the lengths differ,
    // named is the longer, so the index is in range.
    if (!named.empty() && named.rfind(field, 0) == 0 && (named.size() == field.size() || named[field.size()] == '.'))
        ImGui::TextColored(ImVec4(1, 0.45f, 0.35f, 1), "> finding here:");
}

}  // namespace MirvoEditor
