// The work select: Work 1 or Work 2, and which work was chosen last.
#pragma once
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "platform/RunState.hpp"

class Button;
class GameObject;

// The work last chosen on the work select.
enum class WorkNumber : int { zero = 0, work1 = 1, work2 = 2 };

class StageSelectSelectManager : public Component {
public:
    static constexpr std::string_view kTypeName = "StageSelectSelectManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    // Locked (not interactable, tinted) in the scene until Work 2 is complete or a Work 1 stage is cleared.
    Button* Work1Button = nullptr;
    // What shows Work 1 is locked (a padlock, the note saying how it opens); hidden once it is open.
    std::vector<GameObject*> lockMarks;
    // Survives scene changes until the next choice, kept by the run.
    struct RunValues {
        ::WorkNumber WorkNumber = ::WorkNumber::zero;
    };
    static ::WorkNumber& WorkNumber() { return RunState::Current().Part<RunValues>().WorkNumber; }

    void Awake() override;
    void Fields(FieldVisitor& f) override;

    void Select1();
    void Select2();
};
