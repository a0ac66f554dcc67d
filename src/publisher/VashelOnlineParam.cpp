// One online parameter and its refresh from the remote configuration.
#include "publisher/VashelOnlineParam.hpp"

#include <charconv>

#include "platform/Log.hpp"
#include "publisher/NorvikTools.hpp"
#include "publisher/VashelAnalyticsManager.hpp"
#include "publisher/VashelUtils.hpp"

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

template <class T>
T Parsed(const std::string& key, const std::string& value, const std::string& fallback, const char* kind) {
    T number{};
    if (ParseNumber(value, number)) return number;
    Log::Error("online parameter \"" + key + "\": \"" + value + "\" is not " + kind + "; the built-in default " + fallback +
               " serves instead");
    ParseNumber(fallback, number);
    return number;
}

}  // namespace

VashelOnlineParam::VashelOnlineParam(std::string _key, std::string _defaultValue, bool _uploadDirectly)
    : Key(std::move(_key)), needUploadDirectly(_uploadDirectly), defaultValue(_defaultValue), builtInDefault_(std::move(_defaultValue)) {}

std::string VashelOnlineParam::DefaultValue() {
    const std::string tempOnlineValue = NorvikTools::ConfigValueForKey(Key);
    Log::Info("value ----- tempOnlineValue : " + tempOnlineValue);
    if (!tempOnlineValue.empty()) UpdateValueByKey(tempOnlineValue);
    return defaultValue;
}

void VashelOnlineParam::UpdateValueByKey(const std::string& newValue) {
    defaultValue = newValue;
    if (needUploadDirectly) VashelAnalyticsManager::Instance().LogEventByUmeng(Key + "_" + newValue);
    VashelUtils::SaveStoreStringByKeyValue(Key, newValue);
}

int VashelOnlineParam::IntValue() { return Parsed<int>(Key, DefaultValue(), builtInDefault_, "a whole number"); }

float VashelOnlineParam::FloatValue() { return Parsed<float>(Key, DefaultValue(), builtInDefault_, "a number"); }
