// The level check: walks every step of the start list and of every object state's event lists.
#include "level/LevelChecker.hpp"

#include <map>

#include "level/MirvoEventTrigger.hpp"
#include "level/StepKinds.hpp"
#include "platform/Resources.hpp"

namespace MirvoEditor {

namespace {

// Checks one level record without changing it and appends what it finds to the caller's list. Run
// covers names, texts, start steps and then the event lists of the object states; a problem in one
// place does not stop the walk. CheckStep goes from the kind to the list lengths to the
// references, and that order matters, since the later helpers index the parameter lists without
// testing them. How many entries a kind reads, and which reference check applies, comes from
// StepKindOf. Branches and calls are not followed, so the walk ends even when flows loop.
constexpr size_t kTextsPerLevel = 5;  // one per LocalizeTarget

// Zero-based, like the JSON arrays: Index("$", "_stageObjects", 2) gives "$._stageObjects[2]", and
// the result can serve as the path for the next level down.
std::string Index(const std::string& path, std::string_view key, size_t i) {
    return path + "." + std::string(key) + "[" + std::to_string(i) + "]";
}

// "1 state", "3 states".
std::string Count(size_t n, const std::string& word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

// Needs a kind that passed IsStepKind; CheckStep returns before its helpers run otherwise.
std::string KindText(MirvoEvent kind) {
    return std::string(MemberName(kind)) + " (" + std::to_string(static_cast<int>(kind)) + ")";
}

// Built for a single Check call. It holds references to the level, the file name and the findings,
// so these must outlive it.
class Checker {
public:
    Checker(const LevelData& level, const std::string& file, ContentFindings& findings)
        : level_(level), file_(file), findings_(findings) {}

    void Run() {
        CheckNames();
        CheckTexts("_hintTexts", level_._hintTexts);
        CheckTexts("_answerTexts", level_._answerTexts);
        // Start steps belong to no object, hence the null owner and state -1, which make CheckStep
        // take a branch's owner from the step itself.
        for (size_t k = 0; k < level_._startEventContainers.size(); ++k)
            CheckStep(level_._startEventContainers[k], Index("$", "_startEventContainers", k), nullptr, -1);
        for (size_t o = 0; o < level_._stageObjects.size(); ++o) {
            const StageObjectData& object = level_._stageObjects[o];
            const std::string objectPath = Index("$", "_stageObjects", o);
            // The state loop below has nothing to visit for such an object, so the gap has to be
            // reported here.
            if (object._stageObjectEventResource.empty())
                Error(objectPath + "._stageObjectEventResource", "the object has no state; it needs at least state 0");
            for (size_t s = 0; s < object._stageObjectEventResource.size(); ++s) {
                const StageObjectEventResources& state = object._stageObjectEventResource[s];
                const std::string statePath = Index(objectPath, "_stageObjectEventResource", s);
                if (state._sprites.empty()) Error(statePath + "._sprites", "the state has no frame; it needs at least frame 0");
                CheckFramesDrawn(object, state, statePath);
                for (size_t l = 0; l < state._eventResources.size(); ++l) {
                    const EventResources& list = state._eventResources[l];
                    const std::string listPath = Index(statePath, "_eventResources", l);
                    // A list with a bad trigger still has its steps checked below, so one run
                    // shows both mistakes.
                    if (!IsTrigger(static_cast<int>(list._trigger)))
                        Error(listPath + "._trigger", "trigger " + std::to_string(static_cast<int>(list._trigger)) +
                                                          " is out of range (0 … 3)");
                    for (size_t k = 0; k < list._events.size(); ++k)
                        CheckStep(list._events[k], Index(listPath, "_events", k), &object, static_cast<int>(s));
                }
            }
        }
        // PlayerState uses the same count as its bound, so with no states a step that names one is
        // reported as well.
        if (level_._playerData._playerStateData.empty())
            Error("$._playerData._playerStateData", "the protagonist has no state; he needs at least state 0");
    }

private:
    void Error(const std::string& path, std::string message) {
        findings_.push_back({ContentFinding::Severity::Error, file_, path, std::move(message)});
    }
    // Used for duplicate names, where lookups still find the first holder; the other findings are
    // errors.
    void Warning(const std::string& path, std::string message) {
        findings_.push_back({ContentFinding::Severity::Warning, file_, path, std::move(message)});
    }

    // Searches in authoring order and stops at the first match, which is why a later duplicate is
    // out of reach. The pointer leads into level_ and is not owned.
    const StageObjectData* FindObject(const std::string& name) const {
        for (const auto& object : level_._stageObjects)
            if (object._name == name) return &object;
        return nullptr;
    }
    bool HasItem(const std::string& name) const {
        for (const auto& item : level_._stageItems)
            if (item._name == name) return true;
        return false;
    }

    void CheckNames() {
        // Each map goes from a name to the index of its first holder. emplace leaves an existing
        // entry alone, so for door, key, door, door the entries 2 and 3 both point back to
        // $._stageObjects[0].
        std::map<std::string, size_t> objects, items;
        for (size_t o = 0; o < level_._stageObjects.size(); ++o) {
            const auto [first, added] = objects.emplace(level_._stageObjects[o]._name, o);
            if (!added)
                Warning(Index("$", "_stageObjects", o) + "._name",
                        "the object name \"" + first->first + "\" is also used at " + Index("$", "_stageObjects", first->second) +
                            "; steps reach only the first");
        }
        // Items have their own map, so an object and an item may share a name without a warning.
        for (size_t i = 0; i < level_._stageItems.size(); ++i) {
            const auto [first, added] = items.emplace(level_._stageItems[i]._name, i);
            if (!added)
                Warning(Index("$", "_stageItems", i) + "._name",
                        "the item name \"" + first->first + "\" is also used at " + Index("$", "_stageItems", first->second) +
                            "; steps reach only the first");
        }
    }

    // Construction tints an object by its first picture: with one it is drawn, so a frame without a picture
    // shows as a blank box; without one it is an invisible tap area, so a later picture is never seen.
    void CheckFramesDrawn(const StageObjectData& object, const StageObjectEventResources& state, const std::string& statePath) {
        // Decided once for the whole object, from its first state, and then applied to the frames
        // of whichever state is being checked.
        const bool drawn = object.FirstStateSprite() != nullptr;
        for (size_t f = 0; f < state._sprites.size(); ++f) {
            // Reports a mismatch in either direction. If state 0 starts with a picture and frame 1
            // of state 2 has none, the finding is at _stageObjectEventResource[2]._sprites[1].
            if ((state._sprites[f] != nullptr) == drawn) continue;
            const std::string name = "\"" + object._name + "\"";
            Error(Index(statePath, "_sprites", f),
                  drawn ? "the frame has no picture, but " + name +
                              " is drawn (its first state has one): it shows as a blank box; hide the object instead"
                        : "the frame has a picture, but " + name +
                              " is an invisible tap area (its first state has none): the picture is never seen");
        }
    }

    void CheckTexts(std::string_view key, const std::vector<std::string>& texts) {
        // Only the count is tested: four texts are an error, six pass, and an empty text passes
        // too.
        if (texts.size() < kTextsPerLevel)
            Error("$." + std::string(key), "has " + std::to_string(texts.size()) + " texts; one per language (5) is needed");
    }

    // False (with an error) when the list holds fewer entries than the kind reads.
    template <class List>
    bool Long(const std::optional<List>& list, int needed, std::string_view key, std::string_view what,
              MirvoEvent kind, const std::string& path) {
        // An absent list counts as length 0, so it is fine for a kind that reads nothing from it
        // and an error for a kind that does. Surplus entries pass.
        const size_t has = list ? list->size() : 0;
        if (has >= static_cast<size_t>(needed)) return true;
        Error(path + "." + std::string(key), KindText(kind) + " reads " + Count(static_cast<size_t>(needed), std::string(what)) +
                                                 "; the list " + (list ? "has " + std::to_string(has) : std::string("is absent")));
        return false;
    }

    bool ListsLongEnough(const EventResourceContainer& step, const std::string& path) {
        const StepReads& reads = StepKindOf(step._event).reads;
        const MirvoEvent kind = step._event;
        // Every list is checked, so one finding names each short list.
        bool ok = Long(step._intResources, reads.ints, "_intResources", "integer", kind, path);
        // Long stands to the left of && so that it is called whatever ok already is; the other way
        // round, the first short list would keep the later ones from being checked.
        ok = Long(step._floatResources, reads.floats, "_floatResources", "float", kind, path) && ok;
        ok = Long(step._stringResources, reads.strings, "_stringResources", "string", kind, path) && ok;
        ok = Long(step._vectorResources, reads.vectors, "_vectorResources", "vector", kind, path) && ok;
        ok = Long(step._spriteResources, reads.sprites, "_spriteResources", "image", kind, path) && ok;
        ok = Long(step._clipResources, reads.clips, "_clipResources", "sound", kind, path) && ok;
        ok = Long(step._colorResources, reads.colors, "_colorResources", "colour", kind, path) && ok;
        return ok;
    }

    // The object named by strings[i], or null with an error.
    const StageObjectData* Object(const EventResourceContainer& step, size_t i, const std::string& path) {
        // Neither the optional nor the index is tested here. That relies on ListsLongEnough, so
        // the read counts of a kind must cover each index its check uses; raise them together when
        // a check starts to read further.
        const std::string& name = (*step._stringResources)[i];
        const StageObjectData* object = FindObject(name);
        if (!object)
            Error(path + "._stringResources[" + std::to_string(i) + "]",
                  KindText(step._event) + " names the object \"" + name + "\", which the level does not have");
        // The caller passes a null result on to State and EventList, which then stay silent, so a
        // wrong name gives one finding and not three.
        return object;
    }
    void Item(const EventResourceContainer& step, size_t i, const std::string& path) {
        const std::string& name = (*step._stringResources)[i];
        if (!HasItem(name))
            Error(path + "._stringResources[" + std::to_string(i) + "]",
                  KindText(step._event) + " names the item \"" + name + "\", which the level does not have");
    }
    void ItemOrObject(const EventResourceContainer& step, size_t i, const std::string& path) {
        const std::string& name = (*step._stringResources)[i];
        // One match is enough, and the message does not say which of the two was meant, because
        // the step holds just a name.
        if (!HasItem(name) && !FindObject(name))
            Error(path + "._stringResources[" + std::to_string(i) + "]",
                  KindText(step._event) + " names \"" + name + "\", which is neither an item nor an object of the level");
    }

    // ints[i] must be a state of `object`; null objects were reported already.
    void State(const EventResourceContainer& step, size_t i, const StageObjectData* object, const std::string& path) {
        if (!object) return;
        const int state = (*step._intResources)[i];
        // For an object with two states, 0 and 1 pass while 2 and -1 are reported.
        if (state < 0 || static_cast<size_t>(state) >= object->_stageObjectEventResource.size())
            Error(path + "._intResources[" + std::to_string(i) + "]",
                  KindText(step._event) + " names state " + std::to_string(state) + " of \"" + object->_name + "\", which has " +
                      Count(object->_stageObjectEventResource.size(), "state"));
    }
    void PlayerState(const EventResourceContainer& step, size_t i, const std::string& path) {
        const int state = (*step._intResources)[i];
        // The protagonist is not looked up by name: a level has one, so the state index alone
        // identifies the target.
        const size_t count = level_._playerData._playerStateData.size();
        if (state < 0 || static_cast<size_t>(state) >= count)
            Error(path + "._intResources[" + std::to_string(i) + "]",
                  KindText(step._event) + " names protagonist state " + std::to_string(state) + "; he has " + Count(count, "state"));
    }
    // ints[i] must address an event list of state `state` of `object`.
    void EventList(const EventResourceContainer& step, size_t i, const StageObjectData* object, int state,
                   const std::string& path) {
        // Silent on purpose: a bad state has been reported by State, and a state handed down from
        // Run is a loop index and so in range.
        if (!object || state < 0 || static_cast<size_t>(state) >= object->_stageObjectEventResource.size()) return;
        // The count is that of the one state, not of the whole object: list 2 may exist in state 0
        // and be an error in state 1.
        const size_t count = object->_stageObjectEventResource[static_cast<size_t>(state)]._eventResources.size();
        const int list = (*step._intResources)[i];
        if (list < 0 || static_cast<size_t>(list) >= count)
            Error(path + "._intResources[" + std::to_string(i) + "]",
                  KindText(step._event) + " names event list " + std::to_string(list) + " of state " + std::to_string(state) +
                      " of \"" + object->_name + "\", which has " + Count(count, "event list"));
    }

    // `owner` and `ownerState` are the object and state whose event list holds the step; null and -1 for
    // the start steps. Construction rebinds a branch inside an object's lists to that list's own state.
    void CheckStep(const EventResourceContainer& step, const std::string& path, const StageObjectData* owner, int ownerState) {
        using C = StepCheck;
        const int value = static_cast<int>(step._event);
        // A level file can hold a number outside the enum. StepKindOf and MemberName are asked
        // only after this test, so the message gives the bare number.
        if (!IsStepKind(value)) {
            Error(path + "._event", "step kind " + std::to_string(value) + " is out of range (0 … 28)");
            return;
        }
        // A short list has its own finding by now; going on would read past its end.
        if (!ListsLongEnough(step, path)) return;
        const StepCheck check = StepKindOf(step._event).check;
        switch (check) {
            case C::None: break;
            case C::Object: Object(step, 0, path); break;
            case C::ObjectState: State(step, 0, Object(step, 0, path), path); break;
            case C::Item: Item(step, 0, path); break;
            case C::EveryItem:
                // Goes through the entire list, including names beyond the minimum that
                // ListsLongEnough asked for.
                for (size_t i = 0; i < step._stringResources->size(); ++i) Item(step, i, path);
                break;
            case C::Stage: {
                const std::string& stage = (*step._stringResources)[0];
                // Tests that the level exists without reading it, so mistakes inside the connected
                // stage do not show up here.
                if (!Resources::Get().Exists("LevelDatas/" + stage, ResourceKind::Data))
                    Error(path + "._stringResources[0]", KindText(step._event) + " names the stage \"" + stage +
                                                             "\", but there is no level at LevelDatas/" + stage);
                break;
            }
            case C::PlayerState: PlayerState(step, 0, path); break;
            case C::BranchOnItemOrObject:
            case C::BranchOnState:
            case C::BranchOnPlayer: {
                // For a step in an object's own lists, strings[0] and ints[0] go unchecked, as the
                // branch is rebound to the owner and state passed in.
                const StageObjectData* branchOwner = owner;
                int state = ownerState;
                if (!branchOwner) {  // a start step keeps the owner and state it was authored with
                    branchOwner = Object(step, 0, path);
                    State(step, 0, branchOwner, path);
                    // May be out of range or belong to a null owner; EventList copes with both,
                    // and the findings have been made just above.
                    state = (*step._intResources)[0];
                }
                // ints[1] and ints[2] are the two event lists a branch can lead to, and both must
                // exist. If the state has two lists, ints[1] = 0 passes and ints[2] = 2 is
                // reported.
                EventList(step, 1, branchOwner, state, path);
                EventList(step, 2, branchOwner, state, path);
                // What the branch tests: for a state, strings[1] names the object and ints[3] its
                // state; for the protagonist, ints[3] is his state; otherwise strings[1] names an
                // item or object.
                if (check == C::BranchOnState) State(step, 3, Object(step, 1, path), path);
                else if (check == C::BranchOnPlayer) PlayerState(step, 3, path);
                else ItemOrObject(step, 1, path);
                break;
            }
            case C::CallFlow: {
                // Unlike a branch, a call uses the object and state written in the step even
                // inside an object's lists, so the owner plays no part.
                const StageObjectData* other = Object(step, 0, path);
                State(step, 0, other, path);
                EventList(step, 1, other, (*step._intResources)[0], path);
                break;
            }
        }
    }

    const LevelData& level_;
    const std::string& file_;
    ContentFindings& findings_;
};

}  // namespace

// Appends without clearing, so the findings of several levels can be collected in one list and
// told apart by their file.
void LevelChecker::Check(const LevelData& level, const std::string& file, ContentFindings& findings) {
    Checker(level, file, findings).Run();
}

}  // namespace MirvoEditor
