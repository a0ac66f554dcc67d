// The Work 1 opening (scene "Opening"): the worker daydreams at his desk, the boss catches him and he runs
// off. Figures walk on fixed steps; the rest is two timed sequences. A first viewing shows the button only
// once the boss has gone and leads to stage 1; later viewings show it at once and lead to the stage select.
#pragma once
#include <string_view>

#include "platform/Component.hpp"

class OpeningManager : public Component {
public:
    static constexpr std::string_view kTypeName = "OpeningManager";
    std::string_view TypeName() const override { return kTypeName; }
    static void Register();

    GameObject *boss54 = nullptr, *boss55 = nullptr, *boss56 = nullptr, *boss57 = nullptr;
    GameObject *otsu9 = nullptr, *otsu10 = nullptr, *otsu11 = nullptr, *otsu12 = nullptr;
    GameObject *bag = nullptr, *imagine1 = nullptr, *imagine2 = nullptr, *imagine3 = nullptr, *question = nullptr,
               *sweat1 = nullptr, *sweat2 = nullptr;
    GameObject* returnBtn = nullptr;
    int opend = 0;  // "FirstOpen" when the scene woke
    bool otsuWalk = false, otsuRun = false, bossAway = false;
    float otsuWalkValue = 0, otsuRunValue = 0, bossAwayValue = 0;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void FixedUpdate() override;

    void TapReturnBtn();

private:
    Sequence Daydream();
    Sequence Caught();
};
