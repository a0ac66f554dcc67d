// Stage 11's script.
#include "work1/Stage11Manager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/GameObject.hpp"
#include "work1/AudioManager.hpp"
#include "work1/Work1Setup.hpp"

namespace {
const std::string kStick = "Item/m48_stick_pop";
const std::string kGun = "Item/m132_gun_pop";
}

void Stage11Manager::Register() {
    ComponentTypes::Register<Stage11Manager>()
        .Bind("TapTrash_R", &Stage11Manager::TapTrash_R)
        .Bind("TapTrash_L", &Stage11Manager::TapTrash_L)
        .Bind("TapStick", &Stage11Manager::TapStick)
        .Bind("TapGun", &Stage11Manager::TapGun)
        .Bind("TapGirl1", &Stage11Manager::TapGirl1);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&Stage11Manager::Register);

Stage11Manager::Stage11Manager() : StageScript(11) {
    Movers({&otsuAway, &otsuStop, &policeStop, &moveAudience});
    Drops({
        // Out A: the boss grabs the stick for the taiko and spots the worker on his way.
        {.item = kStick, .tags = {"taiko"}, .action = [this](const std::string&) {
             Block();
             Lock();
             Swap(boss2, boss31);
             Set(otsuStop);
             Show(otsu1);
             Effect("taiko");
             Place(otsu1, {-384, -168});
         }},
        // The clear path: the boss takes the drum kit and the band plays.
        {.item = kStick, .tags = {"drum"}, .action = [this](const std::string&) {
             Block();
             Lock();
             Hide(boss2);
             Swap(jimi1, boss30);
             Show(jimi2);
             Music("no");
             Effect("band");
             After(1.0f, [this] { SetAudience(); });
         }},
    });
}

void Stage11Manager::FixedUpdate() {
    // The movers step before the fan and the gun check, so a mover set by either of those waits
    // for the next FixedUpdate to be stepped here.
    StageScript::FixedUpdate();
    StepOta();
    CheckGun();
}

// ---- taps ----

void Stage11Manager::TapTrash_R() {
    Swap(trashbox1_R, trashbox2_R);
    Show(stick);
    Effect("trash");
}

void Stage11Manager::TapTrash_L() {
    Swap(trashbox1_L, trashbox2_L);
    Show(gun);
    Effect("trash");
}

void Stage11Manager::TapStick() { PickUp(kStick, "ITEM11", stick); }

// Out C: the police come for the gun once its dialog is closed (CheckGun).
void Stage11Manager::TapGun() {
    Hide(boss2);
    PickUp(kGun, "", gun);
    // Only noted here, as the dialog of the pick-up is still to be closed. The flag goes up after
    // PickUp, and CheckGun polls it every fixed step.
    getGun = true;
}

// Out B: bothering the girl brings the police.
void Stage11Manager::TapGirl1() {
    Block();
    Lock();
    Swap(boss2, boss32);
    Effect("set");
    Set(policeStop);
    Effect("policeStop");
    Effect("ex");
}

// ---- the band ----

void Stage11Manager::SetAudience() {
    Swap(audience1, audience2);
    Show(ota2);
    Set(moveAudience);
    moveOta = true;
}

// The fan runs in from the right, then swings to and fro, facing the way he goes, until the worker is out.
void Stage11Manager::StepOta() {
    // One flag at a time picks the phase, and otaMoveValue counts the steps within it. The run-in
    // covers 42 steps of 15, so 630 to the left; the 43rd step moves nothing and only switches to
    // the swing. With no flag up the fan stands still.
    if (moveOta) {
        if (otaMoveValue < 42) {
            Move(ota2, {-15, 0});
            otaMoveValue += 1;
        } else {
            moveOta = false;
            otaMoveValue = 0;
            rightOta = true;
        }
    } else if (rightOta) {
        // A swing is 17 steps of 12, so 204 out and 204 back: he turns at the same two spots
        // however long it lasts. With one step spent on each turn, a full round takes 36 steps.
        if (otaMoveValue < 17) {
            Move(ota2, {12, 0});
            Scale(ota2, {-1, 1});
            // Repeated on each step to the right, though moveAudience's end has already set the
            // same walk.
            Set(otsuAway);
            otaMoveValue += 1;
        } else {
            otaMoveValue = 0;
            rightOta = false;
            leftOta = true;
        }
    } else if (leftOta) {
        if (otaMoveValue < 17) {
            Move(ota2, {-12, 0});
            Scale(ota2, {1, 1});
            otaMoveValue += 1;
        } else {
            otaMoveValue = 0;
            rightOta = true;
            leftOta = false;
        }
    }
}

void Stage11Manager::OtsuAwayEnd() {
    // Both swing flags have to drop before the ending: a further step to the right would set
    // otsuAway again after the worker is out. moveOta needs no reset, since the run-in is long
    // over after a walk of 200 steps.
    rightOta = false;
    leftOta = false;
    AudioManager* sound = AudioManager::instance();
    // The drum drop switched the music to "no", so the normal tune is brought back here unless
    // sound is paused. Without an AudioManager the call is made all the same.
    if (!sound || !sound->pause) Music("normal");
    Clear(kClear);
}

// ---- outs ----

void Stage11Manager::CheckGun() {
    // Waits as long as the item dialog is shown; without the gun it returns at once.
    if (!getGun || Shown(dialogPanel)) return;
    Block();
    Lock();
    Show(boss14);
    Show(police1);
    // The gun's officer gets a start of his own: from x -405 his 630 take him to x 225.
    Place(police1, {-405, 130});
    // Cleared so that the next fixed step does not start the arrest again.
    getGun = false;
    Set(policeStop);
    Effect("policeStop");
    Effect("ex");
}

