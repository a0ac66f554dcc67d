// The Work 1 title's start-up report, its route and the agreement continuation.
#include "shell/TitleManager.hpp"

#include <functional>
#include <string>
#include <utility>

#include "platform/ComponentTypes.hpp"
#include "platform/Log.hpp"
#include "platform/Time.hpp"
#include "publisher/NorvikTools.hpp"
#include "publisher/NorvikiOSAdManager.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "publisher/VashelUtils.hpp"
#include "shell/GameManager.hpp"
#include "shell/StartRoutes.hpp"

namespace {
constexpr int kFrameRate = 60;
// The title and its animation stay up at least this long, however fast the start-up finishes.
constexpr float kTitleSeconds = 2.0f;

int Authentication() { return StaticOnlineParams::AuthenticationOnlineParams().IntValue(); }

// Routes from `title` while it is the title showing: the bridge may call long after it is gone, and a
// later visit of the title registers its own listener.
std::function<void()> RouteWhileShowing(TitleManager* title) {
    return [title = Handle<TitleManager>(title)] {
        if (title && TitleManager::Showing().get() == title.get()) title->StageProgressionFix();
    };
}
}  // namespace

void TitleManager::Register() {
    ComponentTypes::Register<TitleManager>()
        .Bind("StageProgressionFix", &TitleManager::StageProgressionFix)
        .Bind("OnAgreeHander", &TitleManager::OnAgreeHander)
        .Bind("OnConsentSettled", &TitleManager::OnConsentSettled);
}

void TitleManager::Start() {
    Showing() = this;
    shownAt_ = Time::time();
    // Vertical sync is the presenter's; the frame rate is the game's.
    Time::targetFrameRate() = kFrameRate;
    NorvikTools::InitSuccess();
    NorvikTools::onYSDK().push_back(RouteWhileShowing(this));
    Log::Info("Authentication: " + std::to_string(Authentication()));
}

void TitleManager::StageProgressionFix() {
    if (std::exchange(routing_, true)) return;
    StartSequence(RouteOnceSeen());
}

Sequence TitleManager::RouteOnceSeen() {
    if (const float left = kTitleSeconds - static_cast<float>(Time::time() - shownAt_); left > 0) co_await Wait(left);
    // A player in the consent countries answers the consent panel over the title before attribution
    // starts or any level (and its advertising) is reached.
    co_await Until([this] { return consentSettled_; });
    VashelUtils::InitTenjinFirst();
    const MirvoEditor::RouteFacts facts = MirvoEditor::CurrentRouteFacts();
    MirvoEditor::FollowRoute(MirvoEditor::Work1TitleRoute(facts), facts);
}

void TitleManager::OnAgreeHander() {
    auto setting = [] {
        if (MirvoEditor::GameManager::Instance()) MirvoEditor::GameManager::Instance()->Setting();
    };
    if (Authentication() != 1) {
        // Nothing of ours put this handler on the bridge's agreement list, so there is none to take off.
        StageProgressionFix();
        setting();
        return;
    }
    NorvikiOSAdManager::onAntiSuccessHander() += RouteWhileShowing(this);
    NorvikiOSAdManager::onAntiSuccessHander() += setting;
}
