// One online parameter and its refresh from the remote configuration.
#include "publisher/VashelOnlineParam.hpp"

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "platform/Log.hpp"
#include "publisher/NorvikTools.hpp"
#include "publisher/VashelAnalyticsManager.hpp"
#include "publisher/VashelUtils.hpp"

namespace {

// Reads a number as the runtime's parser does: surrounding white space and a leading "+" are allowed,
// anything else after the number is not. "inf" and "nan" are no interval a timer can wait for.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    // Empty or blank text ends here, before npos could be used as a substring start.
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    // std::from_chars takes no leading plus, so "+5" is cut to "5". A lone "+", "+-5" and "++5"
    // keep theirs and fail below.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    // The number must use up the whole text: "12abc" stops at "a", and "3.5" read as an int stops
    // at the point. Both are refused, as is a value out of range.
    if (result.ec != std::errc() || result.ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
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

// Members are initialized in declaration order, so defaultValue copies the text before
// builtInDefault_ moves it away. Keep that order in the header.
VashelOnlineParam::VashelOnlineParam(std::string _key, std::string _defaultValue, bool _uploadDirectly)
    : Key(std::move(_key)), needUploadDirectly(_uploadDirectly), defaultValue(_defaultValue), builtInDefault_(std::move(_defaultValue)) {}

// IntValue and FloatValue come through here, so each read asks the configuration again and adopts
// a non-empty answer, with its store write and optional event. An empty answer keeps the current
// value.
std::string VashelOnlineParam::DefaultValue() {
    const std::string tempOnlineValue = NorvikTools::ConfigValueForKey(Key);
    Log::Info("value ----- tempOnlineValue : " + tempOnlineValue);
    if (!tempOnlineValue.empty()) UpdateValueByKey(tempOnlineValue);
    return defaultValue;
}

// The text is not checked here: one that is no number is stored too, and falls back only when
// IntValue or FloatValue reads it.
void VashelOnlineParam::UpdateValueByKey(const std::string& newValue) {
    defaultValue = newValue;
    if (needUploadDirectly) VashelAnalyticsManager::Instance().LogEventByUmeng(Key + "_" + newValue);
    VashelUtils::SaveStoreStringByKeyValue(Key, newValue);
}

int VashelOnlineParam::IntValue() { return Parsed<int>(Key, DefaultValue(), builtInDefault_, "a whole number"); }

float VashelOnlineParam::FloatValue() { return Parsed<float>(Key, DefaultValue(), builtInDefault_, "a number"); }
