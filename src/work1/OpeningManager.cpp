// The Work 1 opening.
#include "work1/OpeningManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/AnalyticsManager.hpp"
#include "shell/Work1Host.hpp"
#include "work1/AudioManager.hpp"
#include "work1/Work1Setup.hpp"

namespace {

// Plays an opening scene as a chain of fixed-step walks and timed sequences. Awake starts the
// first walk; its end starts Daydream, which starts Caught, which sets the flags for the two
// closing walks that FixedUpdate then carries out. The stored "FirstOpen" value, read once in
// Awake, decides whether the button is there from the start and where it leads.
void Show(GameObject* object) {
    if (object) object->SetActive(true);
}
void Hide(GameObject* object) {
    if (object) object->SetActive(false);
}
// Moves `object` by dx per step for `steps` steps; the first step past them turns `on` off and returns true.
bool Walk(bool& on, float& counter, GameObject* object, float dx, int steps) {
    if (!on) return false;
    // With 100 steps, the first 100 calls move the object and the 101st only clears the flag and
    // returns true, so what the caller hangs on the end runs once. A null object still counts its
    // steps, which keeps the scene going.
    if (counter < steps) {
        if (object) object->transform.localPosition.x += dx;
        counter += 1;
        return false;
    }
    on = false;
    return true;
}
void Common(const char* name) { AnalyticsManager::Instance().SendData_CommonEvent(name); }

}  // namespace

void OpeningManager::Register() {
    ComponentTypes::Register<OpeningManager>().Bind("TapReturnBtn", &OpeningManager::TapReturnBtn);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&OpeningManager::Register);

void OpeningManager::Fields(FieldVisitor& f) {
    f.Field("boss54", boss54);
    f.Field("boss55", boss55);
    f.Field("boss56", boss56);
    f.Field("boss57", boss57);
    f.Field("otsu9", otsu9);
    f.Field("otsu10", otsu10);
    f.Field("otsu11", otsu11);
    f.Field("otsu12", otsu12);
    f.Field("bag", bag);
    f.Field("imagine1", imagine1);
    f.Field("imagine2", imagine2);
    f.Field("imagine3", imagine3);
    f.Field("question", question);
    f.Field("sweat1", sweat1);
    f.Field("sweat2", sweat2);
    f.Field("returnBtn", returnBtn);
}

void OpeningManager::Awake() {
    SettingsStore& store = SettingsStore::Current();
    // Read before the write below, so opend keeps the value from before this viewing: 0 the first
    // time, 1 afterwards.
    opend = store.GetInt("FirstOpen", 0);
    store.SetInt("FirstOpen", 1);
    if (opend != 1) {
        Common("PreOpening_Start");
        Hide(returnBtn);
    } else {
        Show(returnBtn);
    }
    otsuWalk = true;
}

void OpeningManager::FixedUpdate() {
    // Moves 100 times by -5, 500 units to the left in all, before the daydream begins.
    if (Walk(otsuWalk, otsuWalkValue, otsu9, -5, 100)) StartSequence(Daydream());
    Walk(otsuRun, otsuRunValue, otsu12, -20, 50);
    // The button is inactive here only if Awake hid it; on later viewings it is already showing,
    // so neither it nor its sound is repeated.
    if (Walk(bossAway, bossAwayValue, boss57, -20, 50) && returnBtn && !returnBtn->activeSelf()) {
        Show(returnBtn);
        PlaySE("s_OK");
    }
}

Sequence OpeningManager::Daydream() {
    co_await Wait(0.5f);
    Hide(otsu9);
    Show(otsu10);
    co_await Wait(1);
    Show(question);
    PlaySE("question");
    co_await Wait(0.5f);
    for (GameObject* thought : {imagine1, imagine2}) {
        Show(thought);
        PlaySE("imagine");
        co_await Wait(0.5f);
    }
    Show(imagine3);
    PlaySE("imagine");
    PlaySE("typing");
    // Three passes of 0.6 seconds alternate the two pictures. The last one ends with sweat2
    // showing and sweat1 hidden, so only sweat2 needs hiding afterwards.
    for (int i = 0; i < 3; ++i) {
        Show(sweat1);
        Hide(sweat2);
        co_await Wait(0.3f);
        Hide(sweat1);
        Show(sweat2);
        co_await Wait(0.3f);
    }
    for (GameObject* object : {sweat2, imagine1, imagine2, imagine3}) Hide(object);
    Common("PreOpening_Anim1End");
    StartSequence(Caught());
}

Sequence OpeningManager::Caught() {
    co_await Wait(1.5f);
    Hide(question);
    Hide(boss54);
    Show(boss55);
    PlaySE("imagine");
    co_await Wait(1);
    Hide(otsu10);
    Show(otsu11);
    Show(bag);
    PlaySE("fire");
    co_await Wait(0.5f);
    Hide(boss55);
    Show(boss56);
    PlaySE("bossAwake");
    co_await Wait(1.5f);
    Hide(boss56);
    Show(boss57);
    Hide(otsu11);
    Show(otsu12);
    PlaySE("drop");
    co_await Wait(1);
    // Only sets flags: the next fixed steps move both figures by -20 at a time, 50 times, while
    // this sequence runs to its end.
    bossAway = true;
    otsuRun = true;
    PlaySE("opEnd");
    Common("PreOpening_Anim2End");
}

void OpeningManager::TapReturnBtn() {
    // Tests the value Awake read, not the store, which already holds 1 by now even on a first
    // viewing.
    if (opend != 0) {
        gameObject().engine().LoadScene("StageSelect");
    } else {
        gameObject().engine().LoadScene("Stage1");
        Common("PreOpening_TapNext");
    }
    MirvoEditor::Work1Host::StartStageVisit();
    PlaySE("s_OK");
}
