// The privacy button: visible once consent was asked; a tap reopens the consent panel.
#include "publisher/GDPR_PrivacyButton.hpp"

#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/GDPR.hpp"

// Uses the stored consent key to decide whether the button shows. A tap goes to the first loaded
// GDPR component, or else to one on a newly made canvas.
void GDPR_PrivacyButton::Start() { gameObject().SetActive(SettingsStore::Current().HasKey(GDPR::gdpr_Key)); }

void GDPR_PrivacyButton::OnPointerClick(const PointerEvent&) {
    Engine& engine = gameObject().engine();
    for (GameObject* root : engine.roots()) {
        if (GDPR* gdpr = root->GetComponentInChildren<GDPR>(true)) {
            gdpr->ShowGDPRWithRefuse();
            return;
        }
    }
    GameObject* canvas = gdprCanvas.empty() ? nullptr : engine.Instantiate(gdprCanvas);
    if (GDPR* gdpr = canvas ? canvas->GetComponent<GDPR>() : nullptr) {
        // Cleared before the new component's Start, which reads it and would otherwise begin the
        // location check.
        gdpr->checksOnStart = false;
        gdpr->ShowGDPRWithRefuse();
        return;
    }
    Log::Error("GDPRのキャンバスが存在しません");
}
