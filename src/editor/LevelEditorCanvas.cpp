// The canvas while editing: a tap selects the object under it, a drag moves it, the corner handle
// sizes its tap area, the wheel scrolls to the other view. The level scene takes no input meanwhile.
#include <imgui.h>

#include <array>

#include "editor/LevelEditor.hpp"
#include "level/LevelManager.hpp"
#include "level/StageObject.hpp"
#include "platform/GameObject.hpp"
#include "platform/RectTransform.hpp"
#include "platform/Renderer.hpp"

namespace MirvoEditor {

namespace {
constexpr float kHandle = 7;  // half the handle's side, window pixels

// The object's rectangle as four window points.
std::array<ImVec2, 4> Corners(const RectTransform& rect, const CanvasView& view) {
    const Affine2 world = rect.WorldMatrix();
    const Vec2 lo = rect.RectMin(), hi = rect.RectMax();
    std::array<ImVec2, 4> corners;
    // The points run around the edge, so the outline closes without crossing itself. Point 2 is
    // (hi.x, hi.y), the corner that carries the size handle.
    const Vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = view.ToPixel(world.Apply(local[i]));
        corners[static_cast<size_t>(i)] = ImVec2(p.x, p.y);
    }
    return corners;
}
}  // namespace

// One invisible button covers the letterboxed stage, and its item state drives everything: the
// press picks an object or the handle, holding it previews the change on the scene's object, and
// the release issues a single command. The outline is drawn last, from the object as it then
// stands.
void LevelEditor::DrawCanvas() {
    const ImGuiIO& io = ImGui::GetIO();
    const CanvasView view = CanvasView::Letterbox(static_cast<int>(io.DisplaySize.x), static_cast<int>(io.DisplaySize.y));
    ImGui::SetNextWindowPos(ImVec2(static_cast<float>(view.x), static_cast<float>(view.y)), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(view.width), static_cast<float>(view.height)), ImGuiCond_Always);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    // Without a background the scene shows through, and a click on the canvas does not raise it
    // over the panels.
    ImGui::Begin("##canvas", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::PopStyleVar();
    ImGui::InvisibleButton("stage", ImVec2(static_cast<float>(view.width), static_cast<float>(view.height)));
    // In canvas units, the same as the record's positions, so pointer distances can be added to
    // them directly.
    const Vec2 pointer = view.ToCanvas({io.MousePos.x, io.MousePos.y});
    const LevelManager* level = Level();

    if (ImGui::IsItemHovered() && io.MouseWheel != 0) ShowView(io.MouseWheel < 0);
    if (ImGui::IsItemHovered() && io.MouseWheelH != 0) ShowView(io.MouseWheelH > 0);

    const bool onObject = selection_.kind == Selection::Kind::Object;
    // Looked up anew each frame, because a rebuild replaces the scene's objects.
    StageObject* selected = onObject ? ObjectOnStage(selection_.index) : nullptr;
    if (ImGui::IsItemActivated() && level) {
        drag_.reset();
        // The handle of the selected object first, then the objects front to back as the game's taps go.
        if (selected && !document_->level()._stageObjects[selection_.index].FirstStateSprite()) {
            const auto corners = Corners(*selected->rectTransform, view);
            // Compared in window pixels, so the handle is equally easy to hit at any window size:
            // a corner at x 200 accepts 193 to 207.
            if (std::fabs(io.MousePos.x - corners[2].x) <= kHandle && std::fabs(io.MousePos.y - corners[2].y) <= kHandle)
                drag_ = CanvasDrag{selection_.index, true, pointer, document_->level()._stageObjects[selection_.index]._scale};
        }
        if (!drag_ && level->_stage) {
            const auto& children = level->_stage->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                const StageObject* object = (*it)->GetComponent<StageObject>();
                // Children that are hidden, not under the pointer or no stage objects are passed
                // over, so the tap reaches what lies behind them.
                if (!object || !(*it)->activeInHierarchy() || !object->rectTransform->Contains(pointer)) continue;
                const auto& objects = level->Objects();
                // The index comes from the manager's list, which ObjectOnStage also uses; the
                // order of the stage's children is a different one.
                const auto found = std::find(objects.begin(), objects.end(), object);
                if (found == objects.end()) continue;
                const size_t index = static_cast<size_t>(found - objects.begin());
                Select(Selection::Of(Selection::Kind::Object, index));
                drag_ = CanvasDrag{index, false, pointer, {}};
                break;
            }
        }
        // A tap on empty stage clears the selection, while a hit on the handle has set drag_ and
        // keeps it.
        if (!drag_) Select({});
    }
    if (drag_ && ImGui::IsItemActive()) {
        // The view follows the pointer; the record changes once, when the drag ends.
        if (StageObject* object = ObjectOnStage(drag_->object)) {
            const StageObjectData& authored = document_->level()._stageObjects[drag_->object];
            // Measured from the press, so frames do not add up: pressed at x 100 and held at 130,
            // an object authored at 40 shows at 70.
            const Vec2 moved = pointer - drag_->start;
            if (drag_->scaling) {
                // Neither side goes below 10: a width of 50 dragged 60 to the left stops at 10.
                // The release applies the same limit, so the preview matches the result.
                object->rectTransform->SetSize({std::max(10.0f, drag_->startScale.x + moved.x), std::max(10.0f, drag_->startScale.y + moved.y)});
            } else {
                object->rectTransform->localPosition.x = authored._position.x + moved.x;
                object->rectTransform->localPosition.y = authored._position.y + moved.y;
            }
        }
    }
    if (drag_ && ImGui::IsItemDeactivated()) {
        const CanvasDrag done = *drag_;
        // Cleared before the command runs, since Update does not rebuild the scene while a drag is
        // set.
        drag_.reset();
        const Vec2 moved = pointer - done.start;
        // A plain tap selects only and leaves no entry in the history.
        if (moved.x != 0 || moved.y != 0) {
            const StageObjectData& authored = document_->level()._stageObjects[done.object];
            // The places hold the index, not a reference, and so find the value in whichever
            // record they are given.
            const Place<Vec2> scale = [o = done.object](LevelData& l) -> Vec2& { return l._stageObjects[o]._scale; };
            const Place<Vec2> position = [o = done.object](LevelData& l) -> Vec2& { return l._stageObjects[o]._position; };
            // A move is rounded to whole units, so 40 moved by 30.4 is stored as 70; a new size is
            // stored unrounded.
            if (done.scaling)
                Execute(SetValue<Vec2>("Resize " + authored._name, scale,
                                       {std::max(10.0f, done.startScale.x + moved.x), std::max(10.0f, done.startScale.y + moved.y)}));
            else
                Execute(MoveObject(authored._name, done.object, {std::round(authored._position.x + moved.x), std::round(authored._position.y + moved.y)}));
        }
    }
    ImGui::End();

    // The selected object's outline, and its handle where its size is the tap area's.
    if (selected = onObject ? ObjectOnStage(selection_.index) : nullptr; selected) {
        const auto corners = Corners(*selected->rectTransform, view);
        // The foreground list is drawn over all windows, so the outline does not depend on the
        // canvas window, which has ended.
        ImDrawList* draw = ImGui::GetForegroundDrawList();
        draw->AddPolyline(corners.data(), 4, IM_COL32(255, 210, 60, 255), ImDrawFlags_Closed, 2.0f);
        // The same condition as at the press: the handle is drawn only where it can be grabbed.
        if (!document_->level()._stageObjects[selection_.index].FirstStateSprite()) {
            const ImVec2 c = corners[2];
            draw->AddRectFilled(ImVec2(c.x - kHandle, c.y - kHandle), ImVec2(c.x + kHandle, c.y + kHandle), IM_COL32(255, 210, 60, 255));
        }
    }
}

}  // namespace MirvoEditor
