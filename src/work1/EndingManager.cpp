// The Work 1 ending.
#include "work1/EndingManager.hpp"

#include <algorithm>

#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/PublisherSettings.hpp"
#include "publisher/StageFlow.hpp"
#include "publisher/VashelUtils.hpp"
#include "shell/LanguageNo.hpp"
#include "work1/AudioManager.hpp"
#include "work1/Work1Setup.hpp"

// Plays the ending as a chain of counted steps and timed sequences, then records the finish and
// returns to the stage select. Start begins the fade and the music; FixedUpdate moves the fade,
// the strips and otte, and its counters start BossLine and Finish. BossLine hands control back to
// FixedUpdate through otteMove, and Finish shows the button. TapToBeBtn stores the progress before
// AfterPromotion loads the next scene.
void EndingManager::Register() {
    ComponentTypes::Register<EndingManager>()
        .Bind("TapToBeBtn", &EndingManager::TapToBeBtn)
        .Bind("AfterPromotion", &EndingManager::AfterPromotion)
        .Bind("TapAppsNext", &EndingManager::TapAppsNext)
        .Bind("OpenNext", &EndingManager::OpenNext)
        .Bind("CallReviewInstance", &EndingManager::CallReviewInstance)
        .Bind("TapWebsite", &EndingManager::TapWebsite)
        .Bind("TapTwitter", &EndingManager::TapTwitter);
}

[[maybe_unused]] const bool kRegistered = Work1Type(&EndingManager::Register);

void EndingManager::Fields(FieldVisitor& f) {
    f.Field("fadePanel", fadePanel);
    f.Field("fadePanel_image", fadePanel_image);
    f.Field("back1", back1);
    f.Field("back2", back2);
    f.Field("otte", otte);
    f.Field("bossSerif", bossSerif);
    f.Field("endAppsPanel", endAppsPanel);
    f.Field("toBeBtn", toBeBtn);
    f.Field("nextBtn", nextBtn);
}

void EndingManager::Start() {
    if (fadePanel) fadePanel->SetActive(true);
    fadeIn = true;
    languageNo = LanguageNo();
    AudioManager* audio = AudioManager::instance();
    if (audio && !audio->pause) audio->ChangeBGM("end");
}

void EndingManager::FixedUpdate() {
    if (fadeIn) {
        // 200 steps of 0.008 would take off 1.6, so an image that starts at alpha 1 is clear after
        // 125 steps and the max holds it at 0 for the rest.
        if (fadeValue < 200) {
            if (fadePanel_image) fadePanel_image->color.a = std::max(0.f, fadePanel_image->color.a - 0.008f);
            fadeValue += 1;
        } else {
            fadeIn = false;
        }
    }
    // Each step moves a strip and counts; the step that completes a pass puts it back, so the two strips
    // keep exactly one strip's width apart and no gap opens between them.
    if (!stopMove) {
        if (back1) back1->transform.localPosition.x += kStripStep;
        back1Value += 1;
        // back1 completes its passes at steps 200, 600 and 1000, back2 at 400 and 800, so the
        // strips restart in turn, 200 steps or 1440 units apart.
        if (back1Value >= (firstView ? kStripPass : kFirstStripPass)) {
            back1Value = 0;
            firstView = true;
            Refresh("back1");
        }
        if (back2) back2->transform.localPosition.x += kStripStep;
        back2Value += 1;
        if (back2Value >= kStripPass) {
            back2Value = 0;
            Refresh("back2");
        }
    }
    // Passes of both strips count, so the third falls on step 600. Moving the count on to 4 keeps
    // BossLine from starting again on the next step, and later passes only raise it further.
    if (refreshCount == 3) {
        refreshCount = 4;
        StartSequence(BossLine());
    }
    if (otteMove) {
        // 100 steps of 3 carry otte 300 units to the left; the step after that clears the flag, so
        // Finish starts once.
        if (otteValue < 100) {
            if (otte) otte->transform.localPosition.x -= 3;
            otteValue += 1;
        } else {
            otteMove = false;
            StartSequence(Finish());
        }
    }
}

void EndingManager::Refresh(const std::string& movedBack) {
    GameObject* strip = movedBack == "back1" ? back1 : movedBack == "back2" ? back2 : nullptr;
    if (strip) strip->transform.localPosition = {kStripRestartX, 0, 0};
    ++refreshCount;
}

Sequence EndingManager::BossLine() {
    if (bossSerif) bossSerif->SetActive(true);
    co_await Wait(3);
    if (bossSerif) bossSerif->SetActive(false);
    co_await Wait(2);
    // Set 5 seconds after the line appeared: 3 with it shown and 2 after it was hidden.
    otteMove = true;
}

Sequence EndingManager::Finish() {
    co_await Wait(2);
    if (toBeBtn) toBeBtn->SetActive(true);
    PlaySE("s_OK");
}

void EndingManager::TapToBeBtn() {
    SettingsStore& store = SettingsStore::Current();
    // A save with CLEAR at 24 or more is left alone, so a repeat of the ending neither lowers the
    // progress nor reports the completion again; ITEM26 below is set on each tap.
    if (store.GetInt("CLEAR", 0) <= 23) {
        store.SetInt("CLEAR", 24);
        // FooterAreaManager reads this flag in its Start to show the item badge, so it is written
        // before the stage select is loaded.
        store.SetInt("ITEM_NEW", 1);
        StageFlow::Completed(StageFlow::kWork1, 24);
    }
    store.SetInt("ITEM26", 1);
    stopMove = true;
    AfterPromotion();
    PlaySE("s_OK");
}

void EndingManager::AfterPromotion() {
    if (endAppsPanel) endAppsPanel->SetActive(false);
    gameObject().engine().LoadScene("StageSelect");
    AudioManager* audio = AudioManager::instance();
    if (audio && !audio->pause) audio->ChangeBGM("normal");
}

void EndingManager::TapAppsNext() { AfterPromotion(); }

void EndingManager::OpenNext() {
    if (nextBtn) nextBtn->SetActive(true);
}

void EndingManager::CallReviewInstance() {
    Engine& engine = gameObject().engine();
    GameObject* panel = engine.Instantiate(kReviewPanelPath);
    if (!panel) return;
    panel->SetParent(engine.FindByName("CanvasGame"));
    // Set after SetParent, because local values are measured from the parent.
    panel->transform.localPosition = {0, 0, 0};
    panel->transform.localRotationZ = 0;
}

void EndingManager::TapWebsite() { Device::OpenURL(PublisherSettings::Get().developerSiteUrl); }

void EndingManager::TapTwitter() { VashelUtils::OpenMoreGames(); }
