// The publisher's analytics front: starts the three services and sends counting, design and
// attribution events.
#pragma once
#include <string_view>

#include "publisher/AnalyticsJournal.hpp"
#include "publisher/VashelLogType.hpp"
#include "publisher/VashelSingletonComponent.hpp"

class VashelAnalyticsManager : public VashelSingletonComponent<VashelAnalyticsManager> {
public:
    static constexpr std::string_view kTypeName = "VashelAnalyticsManager";
    std::string_view TypeName() const override { return kTypeName; }

    // Starts the services, loads the cached online parameters and runs the login checks.
    void Init();
    void InitUmeng();
    void InitGA();
    void InitTenjinInner();
    void GetRemoteConfigOnline();

    // A design event "event:name[_label]" and/or an attribution event "name[label]"; nothing for an
    // empty name.
    void LogEvent(VashelLogType _logType, std::string_view _eventName, std::string_view _label);
    // Counting events. An empty name sends nothing; the one- and two-pair forms send nothing when any
    // key or value is empty.
    void LogEventByUmeng(std::string_view _eventSort);
    void LogEventByUmeng(std::string_view _eventSort, std::string_view _key, std::string_view _value);
    void LogEventByUmeng(std::string_view _eventSort, std::string_view _key01, std::string_view _value01,
                         std::string_view _key02, std::string_view _value02);
    void LogEventByUmeng(std::string_view _eventSort, const AnalyticsParams& _eventDic);
    void LogEventByUmengAdShow(std::string_view _adShow);
};
