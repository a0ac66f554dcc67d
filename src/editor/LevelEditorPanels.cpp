// The editor's panels: the toolbar, the tree of the record, the findings and the recovery offer.
#include <imgui.h>
#include <imgui_stdlib.h>

#include "editor/FieldWidgets.hpp"
#include "editor/LevelEditor.hpp"
#include "level/MirvoEvent.hpp"
#include "level/StepKinds.hpp"
#include "platform/Renderer.hpp"

namespace MirvoEditor {

namespace {
using K = Selection::Kind;

// Rebuilds the editor's interface with ImGui on each call of Draw(), which picks a layout from the
// display width and the mode and lets the other methods fill it. The tree and the step menu read
// the record straight from document_, but change it by handing Execute() a command made of a
// Place, which finds a list in the record, and an index into that list. Clicks in the tree and in
// the findings go to Select(), and the tree highlights the result. Draw() returns early without a
// document, so the methods it calls use document_ unchecked.
constexpr float kLeftWidth = 330, kRightWidth = 420;
constexpr float kCanvasWidth = 360;  // less room than this beside the panels, and they share one window

// A value outside the listed cases leaves the switch and gives "?", so an event list with an
// unknown trigger still gets a readable row.
const char* TriggerName(MirvoEventTrigger trigger) {
    switch (trigger) {
        case MirvoEventTrigger::なし: return "なし (called)";
        case MirvoEventTrigger::タップ: return "タップ (tap)";
        case MirvoEventTrigger::ドラッグ: return "ドラッグ (drop)";
        case MirvoEventTrigger::画面遷移: return "画面遷移 (scroll)";
    }
    return "?";
}

// A coloured note, wrapped to the panel.
void Warn(const ImVec4& colour, const std::string& text) {
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    // The text goes in as an argument of "%s": passed as the format itself, a percent sign in a
    // message or file name would be read as a conversion.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
}

// One line for a step: the label of its kind and, if it has one, its first string. The kind is
// checked before StepKindOf() is asked, so a kind the table lacks, say 999, reads "kind 999
// (unknown)".
std::string StepText(const EventResourceContainer& step) {
    const int kind = static_cast<int>(step._event);
    if (!IsStepKind(kind)) return "kind " + std::to_string(kind) + " (unknown)";
    std::string text(StepKindOf(step._event).label);
    // The order matters: the pointer is tested before the list is touched, and the list is known
    // to have an element before front() is called.
    if (step._stringResources && !step._stringResources->empty() && !step._stringResources->front().empty())
        text += "  " + step._stringResources->front();
    return text;
}

// A row of the tree: selectable, with its menu (move up, move down, duplicate, remove) on a right click.
template <class T>
bool Row(LevelEditor& editor, const std::string& text, const Selection& node, Place<std::vector<T>> list, size_t index,
         bool leaf, bool copyable = true) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    // A leaf pushes nothing on ImGui's tree stack, so it must not be followed by TreePop.
    if (leaf) flags |= ImGuiTreeNodeFlags_Leaf | ImGuiTreeNodeFlags_NoTreePushOnOpen;
    if (editor.selection() == node) flags |= ImGuiTreeNodeFlags_Selected;
    const bool open = ImGui::TreeNodeEx(text.c_str(), flags);
    // A click on the arrow folds the row without selecting it. This test and the popup below refer
    // to the last item drawn, so no other widget may come between them and TreeNodeEx.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) editor.Select(node);
    if (ImGui::BeginPopupContextItem()) {
        const size_t size = Read(editor, list).size();
        // The ends of the list grey out a move: with 3 rows, row 0 cannot go up, and row 2 cannot
        // go down because 2 + 1 < 3 is false. This also keeps index - 1 from wrapping round at 0.
        if (ImGui::MenuItem("Move up", nullptr, false, index > 0))
            editor.Execute(MoveWithin<T>("Move " + text + " up", list, index, index - 1));
        if (ImGui::MenuItem("Move down", nullptr, false, index + 1 < size))
            editor.Execute(MoveWithin<T>("Move " + text + " down", list, index, index + 1));
        // The copy goes in right after its original: duplicating row 1 makes the copy row 2, and
        // the rows after it move down by one.
        if (copyable && ImGui::MenuItem("Duplicate"))
            editor.Execute(InsertAt<T>("Duplicate " + text, list, index + 1, Read(editor, list)[index]));
        if (ImGui::MenuItem("Remove")) {
            editor.Execute(RemoveAt<T>("Remove " + text, list, index));
            // A selection goes by index, so after a removal the old one could point at the next
            // element or past the end. It is cleared even when another row was selected.
            editor.Select({});
        }
        ImGui::EndPopup();
    }
    // True tells the caller to draw the children and then call TreePop. A leaf gives false even
    // when ImGui reports it open, which matches its missing push.
    return open && !leaf;
}

// A Place finds its list in whatever LevelData it is handed, so a command need not hold a
// reference into the record. The "-> auto&" is needed: without it the lambda's return type would
// be a copy of the list.
Place<std::vector<StageObjectData>> Objects() { return [](LevelData& l) -> auto& { return l._stageObjects; }; }
Place<std::vector<StageItemData>> Items() { return [](LevelData& l) -> auto& { return l._stageItems; }; }
// The elements are shared pointers, so a copied element would point to the same PlayerStateData as
// its original. DrawTree passes copyable as false for these rows, which leaves Duplicate out of
// their menu.
Place<std::vector<std::shared_ptr<PlayerStateData>>> PlayerStates() {
    return [](LevelData& l) -> auto& { return l._playerData._playerStateData; };
}
}  // namespace

// Without a document this shows just a hint window. With one, a narrow display gets DrawCompact()
// and a wide one fixed panels at the sides; in Play mode both come down to the toolbar.
void LevelEditor::Draw() {
    const ImGuiIO& io = ImGui::GetIO();
    if (!document_) {
        ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
        // The window's close button writes through the pointer to Shown(). ImGui wants End()
        // whatever Begin returns, so the result is not tested here or in the windows below.
        ImGui::Begin("Level editor (F2)", &Shown(), ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::TextUnformatted("Open a Work 2 level to edit it here.");
        ImGui::End();
        return;
    }
    if (mode_ == Mode::Edit) {
        // The keys are the editor's while editing: Escape would take the level scene's back button.
        ImGui::CaptureKeyboardFromApp(true);
        // Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo. While a text field has the input,
        // WantTextInput is set and the keys are left to that field.
        if (io.KeyCtrl && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Z)) && !io.WantTextInput) io.KeyShift ? Redo() : Undo();
        if (io.KeyCtrl && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Y)) && !io.WantTextInput) Redo();
        DrawCanvas();
    }
    // The limit is 330 + 420 + 360 = 1110: a display 1109 wide gets the compact window, one 1110
    // wide the side panels.
    if (io.DisplaySize.x < kLeftWidth + kRightWidth + kCanvasWidth) {
        DrawCompact();
        return;
    }
    // The canvas keeps its letterboxed place in the middle; the panels take the sides.
    const CanvasView view = CanvasView::Letterbox(static_cast<int>(io.DisplaySize.x), static_cast<int>(io.DisplaySize.y));
    // Each panel fills the margin beside the canvas but never shrinks below its own width. With
    // view.x at 400 the left panel is 400 wide; with view.x at 200 it stays 330 and covers 130 of
    // the canvas.
    const float left = std::max(kLeftWidth, static_cast<float>(view.x));
    const float right = std::max(kRightWidth, io.DisplaySize.x - static_cast<float>(view.x + view.width));
    const ImGuiWindowFlags panel = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;

    ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
    // A height of 0 leaves that axis to ImGui, which together with the auto-resize flag below fits
    // the window to the toolbar during a play. The width stays as given.
    ImGui::SetNextWindowSize(ImVec2(left, mode_ == Mode::Edit ? io.DisplaySize.y : 0), ImGuiCond_Always);
    ImGui::Begin("Level editor", nullptr, panel | (mode_ == Mode::Play ? ImGuiWindowFlags_AlwaysAutoResize : 0));
    DrawToolbar();
    if (mode_ == Mode::Edit) {
        ImGui::Separator();
        // The child window scrolls by itself, so a long tree does not push the toolbar out of
        // sight.
        ImGui::BeginChild("tree");
        DrawTree();
        ImGui::EndChild();
    }
    ImGui::End();
    // During a play the method ends here, so neither the fields nor the recovery offer can change
    // the record from this layout.
    if (mode_ == Mode::Play) return;

    // The right side is split 70 to 30: on a display 1000 high, the fields take 700 and the
    // findings start at y = 700 with 300.
    const float findingsHeight = io.DisplaySize.y * 0.3f;
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - right, 0), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(right, io.DisplaySize.y - findingsHeight), ImGuiCond_Always);
    ImGui::Begin("Fields", nullptr, panel);
    // A negative width is measured from the right edge: widgets stop 150 short of it, which leaves
    // that room for their labels.
    ImGui::PushItemWidth(-150);
    DrawFields();
    ImGui::PopItemWidth();
    ImGui::End();
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x - right, io.DisplaySize.y - findingsHeight), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(right, findingsHeight), ImGuiCond_Always);
    ImGui::Begin("Findings", nullptr, panel);
    DrawFindings();
    ImGui::End();
    DrawRecoveryOffer();
}

// Uses the same drawing methods as the wide layout, so a change to a panel shows in both. Only the
// open tab's content is drawn.
void LevelEditor::DrawCompact() {
    // A window the size of a phone's: one movable panel with tabs, folded away by its title bar.
    const ImGuiIO& io = ImGui::GetIO();
    // The place and size are first-time defaults; setting them always, as the wide layout does,
    // would undo the user's moving and resizing.
    ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(std::min(io.DisplaySize.x, 420.0f), io.DisplaySize.y * 0.6f), ImGuiCond_FirstUseEver);
    ImGui::Begin("Level editor (F2)");
    DrawToolbar();
    // Unlike Begin, BeginTabBar and BeginTabItem want their End call only when they returned true,
    // so each End sits inside its if.
    if (mode_ == Mode::Edit && ImGui::BeginTabBar("panels")) {
        if (ImGui::BeginTabItem("Tree")) {
            DrawTree();
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Fields")) {
            ImGui::PushItemWidth(-150);
            DrawFields();
            ImGui::PopItemWidth();
            ImGui::EndTabItem();
        }
        // ImGui takes a label's id from "###" onwards, so the tab stays the same one, and stays
        // open, when the count goes from "Findings (3)" to "Findings (4)".
        const std::string findings = "Findings (" + std::to_string(document_->findings().size()) + ")###findings";
        if (ImGui::BeginTabItem(findings.c_str())) {
            DrawFindings();
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    ImGui::End();
    // Called after the window has ended, so the offer does not depend on which tab is open.
    if (mode_ == Mode::Edit) DrawRecoveryOffer();
}

// In Play mode it shows the file name and Stop and returns, so undo, redo and saving cannot be
// reached from the toolbar until the play is stopped.
void LevelEditor::DrawToolbar() {
    LevelDocument& document = *document_;
    ImGui::TextWrapped("%s%s", document.file().filename().string().c_str(), document.unsaved() ? "  (unsaved)" : "");
    if (mode_ == Mode::Play) {
        ImGui::TextUnformatted("Playing: the level runs as in the game.");
        if (ImGui::Button("Stop")) Stop();
        ImGui::SameLine();
        ImGui::TextDisabled("back to editing; the record is as before");
        return;
    }
    // Each with what it would take back or do again.
    const auto historyButton = [](const char* label, bool can, const std::string& what, auto action) {
        ImGui::BeginDisabled(!can);
        if (ImGui::Button(label)) action();
        ImGui::EndDisabled();
        // With nothing to undo or redo there is no step to name, so a greyed button gets no
        // tooltip.
        if (can && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("%s", what.c_str());
        ImGui::SameLine();
    };
    historyButton("Undo", document.history().CanUndo(), document.history().UndoLabel(), [this] { Undo(); });
    historyButton("Redo", document.history().CanRedo(), document.history().RedoLabel(), [this] { Redo(); });
    if (ImGui::Button("Save")) Save();
    ImGui::SameLine();
    // The field below edits saveAsPath_ in place, so a click saves to the path typed there before.
    if (ImGui::Button("Save as")) SaveAs(saveAsPath_);
    ImGui::SetNextItemWidth(-1);
    ImGui::InputText("##saveas", &saveAsPath_);
    if (ImGui::Button("Play from start")) Play(false);
    ImGui::SameLine();
    ImGui::BeginDisabled(!reached_);
    if (ImGui::Button("Play from here")) Play(true);
    ImGui::EndDisabled();
    // ImGui does not count a disabled item as hovered without this flag, and the hint to stop a
    // play first is needed just when the button is disabled.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", reached_ ? "on from where the last play was stopped" : "stop a play first");
    if (ImGui::Button("< Left view")) ShowView(false);
    ImGui::SameLine();
    if (ImGui::Button("Right view >")) ShowView(true);
    if (!status_.empty()) {
        // With position 0, rfind tries the start of the text alone, so this is a prefix test: "NOT
        // SAVED" later in a message does not turn it red.
        const bool failed = status_.rfind("NOT SAVED", 0) == 0;
        Warn(failed ? ImVec4(1, 0.4f, 0.3f, 1) : ImGui::GetStyleColorVec4(ImGuiCol_Text), status_);
    }
    if (!document.recoveryProblem().empty()) Warn(ImVec4(1, 0.4f, 0.3f, 1), "Recovery file: " + document.recoveryProblem());
    if (document.kitSource())
        Warn(ImVec4(1, 0.8f, 0.3f, 1), "Written by the level kit from source/" + document.kitSource()->filename().string() +
                                           ": the source is the source of truth. Carry a saved edit into it, or the kit's "
                                           "next run overwrites it.");
}

// The loop indices double as the address of a row: object o, state s, list l and step k go into
// its Selection, and the first three also into the Place of its list. They must therefore follow
// the order of the vectors in the record.
void LevelEditor::DrawTree() {
    const LevelData& level = document_->level();
    // For the two nodes that occur once in the record: they can be selected but have none of Row's
    // menu to move, copy or remove. As with Row, true obliges the caller to call TreePop.
    const auto node = [this](const std::string& text, const Selection& s) {
        const bool open = ImGui::TreeNodeEx(text.c_str(), ImGuiTreeNodeFlags_DefaultOpen | ImGuiTreeNodeFlags_OpenOnArrow |
                                                               (selection_ == s ? ImGuiTreeNodeFlags_Selected : 0));
        if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) Select(s);
        return open;
    };
    if (node("Level " + std::to_string(level._stageNumber), Selection::Of(K::Level))) {
        if (node("Protagonist", Selection::Of(K::Player))) {
            for (size_t i = 0; i < level._playerData._playerStateData.size(); ++i)
                Row(*this, "State " + std::to_string(i) + "##p" + std::to_string(i), Selection::Of(K::PlayerState, i), PlayerStates(), i,
                    true, false);
            if (ImGui::SmallButton("+ protagonist state"))
                Execute(InsertAt<std::shared_ptr<PlayerStateData>>("Add a protagonist state", PlayerStates(),
                                                                  level._playerData._playerStateData.size(),
                                                                  std::make_shared<PlayerStateData>()));
            ImGui::TreePop();
        }
        if (ImGui::TreeNodeEx("Items", ImGuiTreeNodeFlags_DefaultOpen)) {
            // ImGui hides what follows "##" but counts it in the row's id, so two items both named
            // "Item" stay apart as "Item##i0" and "Item##i1".
            for (size_t i = 0; i < level._stageItems.size(); ++i)
                Row(*this, level._stageItems[i]._name + "##i" + std::to_string(i), Selection::Of(K::Item, i), Items(), i, true);
            if (ImGui::SmallButton("+ item"))
                Execute(InsertAt<StageItemData>("Add an item", Items(), level._stageItems.size(), StageItemData("Item")));
            ImGui::TreePop();
        }
        if (ImGui::TreeNodeEx("Start steps", ImGuiTreeNodeFlags_DefaultOpen)) {
            // The selection carries no step index, since the place wanted is that of the whole
            // list; k then picks the row within it.
            const auto steps = StepsPlace(Selection::Of(K::StartStep));
            for (size_t k = 0; k < level._startEventContainers.size(); ++k)
                Row(*this, std::to_string(k) + ": " + StepText(level._startEventContainers[k]) + "##s" + std::to_string(k),
                    Selection::Of(K::StartStep, k), steps, k, true);
            DrawAddStepMenu(true, steps, level._startEventContainers.size());
            ImGui::TreePop();
        }
        if (ImGui::TreeNodeEx("Objects", ImGuiTreeNodeFlags_DefaultOpen)) {
            for (size_t o = 0; o < level._stageObjects.size(); ++o) {
                const StageObjectData& object = level._stageObjects[o];
                // Object names may repeat, so the index goes into the id. It also keeps apart what
                // is nested below, such as the "State 0" of two objects.
                ImGui::PushID(static_cast<int>(o));
                // TreePop belongs to an open row alone, while PopID must run for a closed row too.
                // The states and event lists below nest in the same way.
                if (Row(*this, object._name, Selection::Of(K::Object, o), Objects(), o, false)) {
                    // The index is captured by value and the object looked up on each call, so
                    // nothing points into a vector that may reallocate. The place means whichever
                    // object stands at o at that time.
                    const Place<std::vector<StageObjectEventResources>> states = [o](LevelData& l) -> auto& {
                        return l._stageObjects[o]._stageObjectEventResource;
                    };
                    for (size_t s = 0; s < object._stageObjectEventResource.size(); ++s) {
                        ImGui::PushID(static_cast<int>(s));
                        const auto& state = object._stageObjectEventResource[s];
                        if (Row(*this, "State " + std::to_string(s), Selection::Of(K::State, o, s), states, s, false)) {
                            const Place<std::vector<EventResources>> lists = [o, s](LevelData& l) -> auto& {
                                return l._stageObjects[o]._stageObjectEventResource[s]._eventResources;
                            };
                            for (size_t l = 0; l < state._eventResources.size(); ++l) {
                                ImGui::PushID(static_cast<int>(l));
                                const auto& list = state._eventResources[l];
                                const std::string title = "List " + std::to_string(l) + ": " + TriggerName(list._trigger);
                                if (Row(*this, title, Selection::Of(K::EventList, o, s, l), lists, l, false)) {
                                    const Selection at = Selection::Of(K::Step, o, s, l);
                                    const auto steps = StepsPlace(at);
                                    for (size_t k = 0; k < list._events.size(); ++k)
                                        Row(*this, std::to_string(k) + ": " + StepText(list._events[k]) + "##k" + std::to_string(k),
                                            Selection::Of(K::Step, o, s, l, k), steps, k, true);
                                    DrawAddStepMenu(false, steps, list._events.size());
                                    ImGui::TreePop();
                                }
                                ImGui::PopID();
                            }
                            if (ImGui::SmallButton("+ event list"))
                                Execute(InsertAt<EventResources>("Add an event list to " + object._name, lists, state._eventResources.size(), {}));
                            ImGui::TreePop();
                        }
                        ImGui::PopID();
                    }
                    if (ImGui::SmallButton("+ state"))
                        Execute(InsertAt<StageObjectEventResources>("Add a state to " + object._name, states,
                                                                   object._stageObjectEventResource.size(), {}));
                    ImGui::TreePop();
                }
                ImGui::PopID();
            }
            if (ImGui::SmallButton("+ object")) {
                // In the middle of the view on show.
                StageObjectData added("Object" + std::to_string(level._stageObjects.size()), Vec2{viewRight_ ? 360.0f : -360.0f, 0});
                Execute(InsertAt<StageObjectData>("Add an object", Objects(), level._stageObjects.size(), added));
                // The size is read again after the insertion: with 3 objects before, the new one
                // went in at 3, the size is now 4, and 4 - 1 selects it.
                Select(Selection::Of(K::Object, level._stageObjects.size() - 1));
            }
            ImGui::TreePop();
        }
        ImGui::TreePop();
    }
}

// The new step goes in at index at; both calls in DrawTree pass the list's size, which appends it.
// For start steps, kinds without the startStep mark are left out. All lists share the popup name
// "steps", and the ids pushed around the call keep them apart.
void LevelEditor::DrawAddStepMenu(bool startSteps, Place<std::vector<EventResourceContainer>> steps, size_t at) {
    if (ImGui::SmallButton("+ step")) ImGui::OpenPopup("steps");
    if (!ImGui::BeginPopup("steps")) return;
    // The step-kind table's menu, in its places; "A/B" labels sit in a submenu A.
    std::vector<const StepKind*> rows;
    for (const StepKind& kind : StepKinds())
        if (!startSteps || kind.startStep) rows.push_back(&kind);
    std::sort(rows.begin(), rows.end(), [](const StepKind* a, const StepKind* b) { return a->menuPlace < b->menuPlace; });
    // Tracks the submenu under way. For rows "A/x", "A/y" and "z", the first opens A, the second
    // finds it unchanged, and "z" ends it and lands in the main menu. Rows of one group must be
    // neighbours in menuPlace order, or A would begin twice.
    std::string openGroup;
    bool groupOpen = false;
    for (const StepKind* kind : rows) {
        const std::string label(kind->label);
        // Only the first slash divides: "A/B/C" gives submenu A with the entry "B/C".
        const size_t slash = label.find('/');
        const std::string group = slash == std::string::npos ? "" : label.substr(0, slash);
        if (group != openGroup) {
            if (groupOpen) ImGui::EndMenu();
            openGroup = group;
            // BeginMenu is false while the submenu is folded. Its rows are then skipped below, and
            // EndMenu must not be called for it.
            groupOpen = !group.empty() && ImGui::BeginMenu(group.c_str());
        }
        if (!group.empty() && !groupOpen) continue;
        if (ImGui::MenuItem((slash == std::string::npos ? label : label.substr(slash + 1)).c_str()))
            Execute(InsertAt<EventResourceContainer>("Add " + label, steps, at, EventResourceContainer(kind->kind)));
    }
    // A submenu that runs to the last row meets no change of group in the loop, so it is ended
    // here.
    if (groupOpen) ImGui::EndMenu();
    ImGui::EndPopup();
}

void LevelEditor::DrawFindings() {
    const ContentFindings& findings = document_->findings();
    if (findings.empty()) {
        ImGui::TextColored(ImVec4(0.5f, 0.9f, 0.5f, 1), "No findings: the content check passes.");
        return;
    }
    ImGui::Text("%zu findings (choose one to select its field)", findings.size());
    for (size_t i = 0; i < findings.size(); ++i) {
        const ContentFinding& f = findings[i];
        // All rows share the label "##finding", so the index is what tells one from another on a
        // click.
        ImGui::PushID(static_cast<int>(i));
        ImGui::PushStyleColor(ImGuiCol_Text, f.IsError() ? ImVec4(1, 0.5f, 0.45f, 1) : ImVec4(1, 0.85f, 0.4f, 1));
        // Wrapped over a selectable row as tall as the text.
        const std::string text = f.message + "\n" + (f.path.empty() ? std::string("(the whole file)") : f.path);
        const float width = ImGui::GetContentRegionAvail().x;
        // The position is kept so that the text can be drawn over the selectable. Both must wrap
        // at the same width or the row's height would not fit; the wrap position counts from the
        // window's edge, so at.x = 8 and a width of 400 wrap at 408.
        const ImVec2 at = ImGui::GetCursorPos();
        if (ImGui::Selectable("##finding", false, 0, ImVec2(width, ImGui::CalcTextSize(text.c_str(), nullptr, false, width).y)))
            Select(Selection::FromPath(f.path));
        ImGui::SetCursorPos(at);
        ImGui::PushTextWrapPos(at.x + width);
        ImGui::TextUnformatted(text.c_str());
        ImGui::PopTextWrapPos();
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
}

// Opening, testing and beginning the popup all happen here, at the same level of ImGui's id stack,
// because the name "Unsaved changes" stands for one popup only within that level.
void LevelEditor::DrawRecoveryOffer() {
    if (!document_->recoveryOffered()) return;
    // Opened whenever an offer stands and the popup is not up. Closing it does not settle the
    // matter: if recoveryOffered() still holds on the next call, it opens again.
    if (!ImGui::IsPopupOpen("Unsaved changes")) ImGui::OpenPopup("Unsaved changes");
    if (!ImGui::BeginPopupModal("Unsaved changes", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
    ImGui::Text("An earlier session left unsaved changes in\n%s", document_->recoveryFile().string().c_str());
    if (ImGui::Button("Recover them")) {
        std::string error;
        // AcceptRecovery() runs as the condition, before either text is built, so the failure text
        // reads error after the call had its chance to fill it.
        status_ = document_->AcceptRecovery(&error) ? "recovered the unsaved changes (Undo takes them back)" : "cannot recover: " + error;
        ImGui::CloseCurrentPopup();
    }
    ImGui::SameLine();
    if (ImGui::Button("Discard them")) {
        document_->DiscardRecovery();
        ImGui::CloseCurrentPopup();
    }
    ImGui::EndPopup();
}

}  // namespace MirvoEditor
