// The consent screen's start and continuation.
#include "shell/GDPRSceneManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/Graphic.hpp"
#include "platform/Resources.hpp"
#include "shell/StartRoutes.hpp"

namespace MirvoEditor {

// Prepares the consent screen once in Start and then waits for the bound StageProgressionFix,
// which hands the choice of the next step to the start routes. The two share no state.
void GDPRSceneManager::Register() {
    ComponentTypes::Register<GDPRSceneManager>().Bind("StageProgressionFix", &GDPRSceneManager::StageProgressionFix);
}

void GDPRSceneManager::Fields(FieldVisitor& f) {
    f.Field("logo", logo);
    f.Field("logo_jp", logo_jp);
    f.Field("logo_en", logo_en);
    f.Field("logo_cn", logo_cn);
    f.Field("logo_tw", logo_tw);
    f.Field("logo_ko", logo_ko);
    f.Field("versionText", versionText);
}

void GDPRSceneManager::Start() {
    // Set before the logo test, so a scene without a logo still gets its version.
    if (versionText) versionText->text = "Ver " + Device::appVersion();
    if (!logo) return;
    switch (Device::systemLanguage()) {
        case SystemLanguage::Japanese: logo->sprite = logo_jp; break;
        case SystemLanguage::ChineseSimplified: logo->sprite = logo_cn; break;
        case SystemLanguage::ChineseTraditional: logo->sprite = logo_tw; break;
        case SystemLanguage::Korean: logo->sprite = logo_ko; break;
        // Takes English and every language without a case above.
        default: logo->sprite = logo_en; break;
    }
}

void GDPRSceneManager::StageProgressionFix() {
    // One set of facts serves both calls, so the route is followed on the facts it was chosen by.
    const RouteFacts facts = CurrentRouteFacts();
    FollowRoute(ConsentRoute(facts), facts);
}

}  // namespace MirvoEditor
