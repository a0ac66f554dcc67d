// The Work 2 title's start, tap, load panel and attribution consent.
#include "shell/TitleSceneManager.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/Device.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/AttributionService.hpp"
#include "publisher/GDPR.hpp"
#include "publisher/PublisherSettings.hpp"
#include "publisher/SDKManager.hpp"
#include "shell/GameManager.hpp"
#include "shell/StartRoutes.hpp"

namespace MirvoEditor {

// Dresses the Work 2 title and turns the first tap into a route once everything it depends on is
// ready. Start sets the panel, version and logo; ChangeScene starts a coroutine that waits in
// steps and then follows the route. The load panel and consent handlers work independently of that
// path and are bound by name.
void TitleSceneManager::Register() {
    ComponentTypes::Register<TitleSceneManager>()
        .Bind("ChangeScene", &TitleSceneManager::ChangeScene)
        .Bind("LoadPanelActivate", &TitleSceneManager::LoadPanelActivate)
        .Bind("SetGDPR", &TitleSceneManager::SetGDPR);
}

void TitleSceneManager::Fields(FieldVisitor& f) {
    f.Field("titleLogo", titleLogo);
    f.Field("versionText", versionText);
    f.Field("loadPanel", loadPanel);
}

void TitleSceneManager::Start() {
    const GameManager* manager = GameManager::Instance();
    // The panel is hidden only for a prototype; while there is no manager yet it is shown.
    if (loadPanel) loadPanel->SetActive(!(manager && manager->GetGameData().isPrototype));
    if (versionText) versionText->text = "Ver " + Device::appVersion();
    const LocalizeResource* bundle = manager ? manager->GetLocalizeResource() : nullptr;
    // The scene's own logo stays unless the manager, its bundle and the bundle's image are all
    // there.
    if (titleLogo && bundle && bundle->titleLogoImage) {
        titleLogo->sprite = bundle->titleLogoImage;
        titleLogo->SetNativeSize();
    }
}

void TitleSceneManager::ChangeScene() {
    // Further taps would each start another waiting sequence and so follow the route more than
    // once.
    if (isTap) return;
    isTap = true;
    StartSequence(WaitThenRoute());
}

Sequence TitleSceneManager::WaitThenRoute() {
    co_await Until([] { return GameManager::Instance() != nullptr; });
    // The instance is tested again on each poll, because it may be gone by the time this wait
    // looks at it.
    co_await Until([] { return GameManager::Instance() && GameManager::Instance()->isInitialized; });
    co_await Until([] { return SDKManagement::SDKManager::GetInstance().isInitialized(); });
    // Read only after the waits: taken without a manager, the facts would say the opening was
    // never watched and send the player there.
    const RouteFacts facts = CurrentRouteFacts();
    FollowRoute(Work2TitleRoute(facts), facts);
}

void TitleSceneManager::LoadPanelActivate(bool value) {
    if (loadPanel) loadPanel->SetActive(value);
}

void TitleSceneManager::SetGDPR() {
    // Opting out takes a stored answer that is not an acceptance; with no answer stored the client
    // is opted in. Either way the choice is made before Connect.
    if (GDPR::Accepted() || !SettingsStore::Current().HasKey(GDPR::gdpr_Key)) AttributionService::OptIn();
    else AttributionService::OptOut();
    AttributionService::Connect(PublisherSettings::Get().attributionApiKey);
}

}  // namespace MirvoEditor
