// The publisher's analytics front.
#include "publisher/VashelAnalyticsManager.hpp"

#include "platform/Device.hpp"
#include "platform/Log.hpp"
#include "publisher/AttributionService.hpp"
#include "publisher/CountingService.hpp"
#include "publisher/DesignService.hpp"
#include "publisher/PublisherSettings.hpp"
#include "publisher/StaticOnlineParams.hpp"
#include "publisher/StaticStringsEvent.hpp"
#include "publisher/VashelUtilsInner.hpp"

namespace {

// InitGA uses this one name both to look for the object and to create it, so the two must stay
// equal for a later call to find what an earlier one made.
constexpr std::string_view kDesignObject = "GameAnalytics";

// Tests each flag by itself: GA | Tenjin is 1 | 64 = 65 and gives "GA, Tenjin". A value with
// neither bit, such as 2, is written as the number "2".
std::string LogTypeName(VashelLogType type) {
    std::string name;
    if (type & GA) name = "GA";
    if (type & Tenjin) name += name.empty() ? "Tenjin" : ", Tenjin";
    return name.empty() ? std::to_string(static_cast<unsigned>(type)) : name;
}

bool AnyEmpty(std::initializer_list<std::string_view> texts) {
    for (std::string_view text : texts)
        if (text.empty()) return true;
    return false;
}

}  // namespace

// The services start before anything here can need them: a VashelOnlineParam with
// needUploadDirectly set sends a counting event through LogEventByUmeng when it adopts a remote
// value, and that ends in CountingService::Event. Keep InitUmeng ahead of code that reads such
// parameters.
void VashelAnalyticsManager::Init() {
    Log::Info("[VashelAnalyticsManager] Init");
    StaticOnlineParams& params = StaticOnlineParams::Instance();
    params.InitData();
    InitUmeng();
    InitGA();
    InitTenjinInner();
    params.InitAllGameParams();
    VashelUtilsInner& inner = VashelUtilsInner::Instance();
    inner.Check2DaysLogin();
    inner.SaveFirstLoginTime();
}

void VashelAnalyticsManager::InitUmeng() {
    const PublisherSettings& settings = PublisherSettings::Get();
    CountingService::Start(settings.countingAppKey, settings.countingChannel);
}

void VashelAnalyticsManager::InitGA() {
    Engine& engine = gameObject().engine();
    // Finding an object only logs and skips the creation. The design service below is initialized
    // in both cases.
    if (engine.FindByName(kDesignObject, true)) {
        Log::Error("A GameAnalytics object already exists in this scene - you should never have more than one per scene!");
    } else {
        // The service's home in the scene tree, under the analytics manager's surviving object.
        engine.CreateObject(std::string(kDesignObject), &gameObject());
    }
    const PublisherSettings& settings = PublisherSettings::Get();
    DesignService::Initialize(Device::appVersion(), settings.designGameKey, settings.designSecretKey);
    Log::Info("[VashelAnalyticsManager] GameAnalytics initialised, version " + Device::appVersion());
}

void VashelAnalyticsManager::InitTenjinInner() { AttributionService::Connect(PublisherSettings::Get().attributionApiKey); }

void VashelAnalyticsManager::GetRemoteConfigOnline() {
    Log::Info("[VashelAnalyticsManager] get remote config from online");
    StaticOnlineParams::Instance().parseGameOnlineConfig();
}

// The two services get differently built texts. With both flags, name "level" and label "3" send
// the design event "event:level_3" and the attribution event "level3"; with an empty label they
// are "event:level" and "level".
void VashelAnalyticsManager::LogEvent(VashelLogType _logType, std::string_view _eventName, std::string_view _label) {
    const std::string name(_eventName);
    const std::string label(_label);
    Log::Info("[VashelAnalyticsManager] LogEvent, logType : " + LogTypeName(_logType) + " , eventName " + name +
              " label:" + label);
    // Checked after the log line, so a call with an empty name still shows in the log although
    // nothing is sent.
    if (name.empty()) return;
    // The flags are tested independently, so one call can reach both services, and a type with
    // neither bit is only logged.
    if (_logType & GA) DesignService::NewDesignEvent(label.empty() ? "event:" + name : "event:" + name + "_" + label);
    if (_logType & Tenjin) {
        AttributionService::SendEvent(name + label);
        Log::Info("[VashelAnalyticsManager] attribution event " + name + ", label " + label);
    }
}

void VashelAnalyticsManager::LogEventByUmeng(std::string_view _eventSort) {
    Log::Info("Vashel LogEventByUmeng _eventSort : " + std::string(_eventSort));
    if (_eventSort.empty()) {
        Log::Error("UMENG Event Sort is Empty!");
        return;
    }
    CountingService::Event(_eventSort);
}

// An empty text returns silently here, before the dictionary form, so neither its log line nor its
// empty-name error appears.
void VashelAnalyticsManager::LogEventByUmeng(std::string_view _eventSort, std::string_view _key, std::string_view _value) {
    if (AnyEmpty({_eventSort, _key, _value})) return;
    // Naming AnalyticsParams picks the dictionary overload, which does the logging and sending for
    // the pair forms.
    LogEventByUmeng(_eventSort, AnalyticsParams{{std::string(_key), std::string(_value)}});
}

void VashelAnalyticsManager::LogEventByUmeng(std::string_view _eventSort, std::string_view _key01, std::string_view _value01,
                                             std::string_view _key02, std::string_view _value02) {
    if (AnyEmpty({_eventSort, _key01, _value01, _key02, _value02})) return;
    LogEventByUmeng(_eventSort, AnalyticsParams{{std::string(_key01), std::string(_value01)},
                                                {std::string(_key02), std::string(_value02)}});
}

// Only an empty name stops this form. Unlike the pair forms it does not look at the keys and
// values, so empty ones and an empty dictionary are passed on.
void VashelAnalyticsManager::LogEventByUmeng(std::string_view _eventSort, const AnalyticsParams& _eventDic) {
    std::string text = "UMENG LOG _eventSort : " + std::string(_eventSort) + " -> ";
    for (const auto& [key, value] : _eventDic) text += " (Key = " + key + ", Value = " + value + " ) , ";
    Log::Info(text);
    if (_eventSort.empty()) {
        Log::Error("UMENG Event Sort is Empty!");
        return;
    }
    CountingService::Event(_eventSort, _eventDic);
}

// Every place shares one event name and is told apart by the value under ad_position, sent through
// the one-pair form.
void VashelAnalyticsManager::LogEventByUmengAdShow(std::string_view _adShow) {
    if (_adShow.empty()) return;
    LogEventByUmeng(StaticStringsEvent::ad_button_show, StaticStringsEvent::ad_position, _adShow);
}
