// The consent check and the consent panel's answers.
#include "publisher/GDPR.hpp"

#include <algorithm>

#include "platform/ComponentTypes.hpp"
#include "platform/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Log.hpp"
#include "platform/SettingsStore.hpp"
#include "publisher/AdManager.hpp"
#include "publisher/GeoData.hpp"
#include "publisher/PolicyPage.hpp"
#include "publisher/PublisherSettings.hpp"

using SDKManagement::AdManager;

namespace {
constexpr std::string_view kConsentScene = "GDPRScene";

// Does nothing while no ad manager exists.
void ReconnectAttribution() {
    if (AdManager* manager = AdManager::Instance().get()) manager->SetGDPR();
}
}  // namespace

void GDPR::Register() {
    ComponentTypes::Register<GDPR>()
        .Bind("Accept", &GDPR::Accept)
        .Bind("Refuse", &GDPR::Refuse)
        .Bind("OpenPrivacy", &GDPR::OpenPrivacy)
        .Bind("ShowGDPR", &GDPR::ShowGDPR)
        .Bind("ShowGDPRWithRefuse", &GDPR::ShowGDPRWithRefuse);
}

GDPR::GDPR() : CheckIpUrl(PublisherSettings::Get().geolocationUrl) {}

void GDPR::Fields(FieldVisitor& f) {
    f.Field("useForAll", useForAll);
    f.Field("GDPR_Panel", GDPR_Panel);
    f.Field("GDPR_RefuseButton", GDPR_RefuseButton);
    f.Field("acceptEvent", acceptEvent);
    f.Field("refuseEvent", refuseEvent);
}

// A missing key and a stored 0 both count as not accepted.
bool GDPR::Accepted() {
    const SettingsStore& store = SettingsStore::Current();
    return store.HasKey(gdpr_Key) && store.GetInt(gdpr_Key) == 1;
}

// With useForAll set the country is ignored. Otherwise "DE" is a target, while "de" or an empty
// code is not.
bool GDPR::IsTarget(std::string_view countryCode, bool useForAll) {
    return useForAll || std::find(_euCountryList.begin(), _euCountryList.end(), countryCode) != _euCountryList.end();
}

void GDPR::Start() {
    if (checksOnStart) StartSequence(Check());
}

Sequence GDPR::Check() {
    // The check starts at once, in every build: the second stack reports itself ready only with prototype
    // game data, and a player who must be asked is asked before any advertising is personalised.
    if (CheckIpUrl.empty()) {
        // A build without the publisher's geolocation service cannot tell where the device is.
        Log::Info("no geolocation service is set (consent.geolocationUrl): nobody is asked for consent");
        InitializeNetworkErrorTarget();
        co_return;
    }
    // The answer is awaited frame by frame; the request runs on its own thread.
    request_ = WebRequest::Get(CheckIpUrl, requestOptions);
    co_await Until([this] { return request_->Done(); });
    const WebRequest::Result result = request_->result();
    request_.reset();
    if (!result.ok) {
        Log::Error(result.error);
        InitializeNetworkErrorTarget();
        co_return;
    }
    const std::optional<GeoData> geo = GeoData::Parse(result.body);
    if (!geo) {
        // Not JSON, or no country in it: nothing tells where the device is, as when the request failed.
        Log::Error("the geolocation answer names no country");
        InitializeNetworkErrorTarget();
        co_return;
    }
    const bool target = IsTarget(geo->CountryCode, useForAll);
    if (target && Accepted()) InitializeAcceptedTarget();
    else if (target) InitializeTarget();
    else InitializeNonTarget();
}

// Saved at once, so the answer does not depend on a later save.
void GDPR::Store(int value) {
    SettingsStore::Current().SetInt(gdpr_Key, value);
    SettingsStore::Current().Save();
}

void GDPR::Forget() {
    SettingsStore& store = SettingsStore::Current();
    if (!store.HasKey(gdpr_Key)) return;
    store.DeleteKey(gdpr_Key);
    store.Save();
}

void GDPR::InitializeTarget() { ShowGDPR(); }

// Deleting the answer means a player who accepted and then gets a failed check is asked again at
// the next check that finds a target. It also hides the privacy button when that next starts, as
// it looks for the key.
void GDPR::InitializeNonTarget() {
    Forget();
    RunCalls(acceptEvent);
}

// Unlike the non-target path, this keeps the stored 1.
void GDPR::InitializeAcceptedTarget() { RunCalls(acceptEvent); }

// A failed check is treated like an answer from outside the list.
void GDPR::InitializeNetworkErrorTarget() { InitializeNonTarget(); }

// Storing 0 before the panel opens replaces an earlier 1, so a player who leaves without answering
// counts as asked but not accepted.
void GDPR::ShowGDPR() {
    Store(0);
    if (GDPR_Panel) GDPR_Panel->SetActive(true);
}

void GDPR::ShowGDPRWithRefuse() {
    Store(0);
    if (GDPR_Panel) GDPR_Panel->SetActive(true);
    if (GDPR_RefuseButton) GDPR_RefuseButton->SetActive(true);
}

// The answer is stored first, so code reached from the manager or the continuation already sees it
// through Accepted.
void GDPR::Accept() {
    Store(1);
    ReconnectAttribution();
    RunCalls(acceptEvent);
    if (GDPR_Panel) GDPR_Panel->SetActive(false);
}

void GDPR::Refuse() {
    Store(0);
    ReconnectAttribution();
    // Without refusal calls the consent scene loads again; with 0 stored, a check there that finds
    // a target shows the panel once more.
    if (!refuseEvent.empty()) RunCalls(refuseEvent);
    else gameObject().engine().LoadScene(kConsentScene);
}

void GDPR::OpenPrivacy() { PolicyPage::Open(PolicyPage::Page::Privacy); }
