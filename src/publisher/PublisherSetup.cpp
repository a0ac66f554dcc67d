// The publisher layer's registration and start-up.
#include "publisher/PublisherSetup.hpp"

#include "platform/ComponentTypes.hpp"
#include "platform/RunState.hpp"
#include "publisher/AdOverlay.hpp"
#include "publisher/AnalyticsManager.hpp"
#include "publisher/GDPR.hpp"
#include "publisher/GDPRCanvasCreator.hpp"
#include "publisher/GDPR_PrivacyButton.hpp"
#include "publisher/PolicyPage.hpp"
#include "publisher/LocalNotificationManager.hpp"
#include "publisher/NativeADController.hpp"
#include "publisher/NativeAd.hpp"
#include "publisher/NorvikAndroidAdManager.hpp"
#include "publisher/SimulatedAdNetwork.hpp"
#include "publisher/StartupScript.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "publisher/UserAgreementPanel.hpp"
#include "publisher/VashelAdManager.hpp"
#include "publisher/VashelAnalyticsManager.hpp"
#include "publisher/VashelInterstitialTimer.hpp"
#include "publisher/VashelLogicManager.hpp"
#include "publisher/VashelSDKManager.hpp"
#include "publisher/VashelStageCommonEvent.hpp"
#include "publisher/VashelUtilsInner.hpp"

// Prepares the publisher layer in two steps: one function registers its component types, the other
// turns the start arguments into options and installs the simulated ad network. Classes that have
// a Register function of their own are registered through it, the others directly by type.
void RegisterPublisherTypes() {
    ComponentTypes::Register<NorvikAndroidAdManager>();
    ComponentTypes::Register<SimulatedAdNetwork>();
    AdOverlay::Register();
    ComponentTypes::Register<VashelSDKManager>();
    ComponentTypes::Register<VashelAdManager>();
    ComponentTypes::Register<VashelInterstitialTimer>();
    ComponentTypes::Register<VashelLogicManager>();
    ComponentTypes::Register<VashelAnalyticsManager>();
    ComponentTypes::Register<VashelStageCommonEvent>();
    ComponentTypes::Register<VashelUtilsInner>();
    ComponentTypes::Register<StaticOnlineParams>();
    ComponentTypes::Register<AnalyticsManager>();
    GDPR::Register();
    PolicyPage::Register();
    ComponentTypes::Register<GDPR_PrivacyButton>();
    ComponentTypes::Register<GDPRCanvasCreator>();
    UserAgreementPanel::Register();
    ComponentTypes::Register<LocalNotificationManager>();
    ComponentTypes::Register<NativeAd>();
    ComponentTypes::Register<NativeADController>();
    ComponentTypes::Register<StartupScript>();
}

// Needs a current engine and run state, since the seed is read here and Install creates an object
// in the engine. With `startsPastTitle` set, enterGame runs inside this call, so whatever it
// relies on has to be ready beforehand.
void StartPublisherPlatform(std::string_view ads, bool headless, bool startsPastTitle) {
    SimulatedAdNetwork::Options network;
    // The command line accepts only the three mode names.
    network.fill = SimulatedAdNetwork::FillFromName(ads).value_or(SimulatedAdNetwork::Fill::Fill);
    network.autoClose = headless;
    network.enterAtStart = startsPastTitle;
    // Replaces the fixed default seed, so two flaky runs with the same seed and the same order of
    // loads get the same fills.
    network.seed = RunState::Current().seed;
    SimulatedAdNetwork::Install(network);
}
