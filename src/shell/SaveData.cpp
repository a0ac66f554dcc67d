// The save record's reset and its JSON form.
#include "shell/SaveData.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/JsonText.hpp"

namespace MirvoEditor {

namespace {

// The flags in file order; "_progress" follows them.
constexpr std::array<std::string_view, 8> kFlagKeys = {
    "_isFirstTime", "_isOpeningWatch", "_isTutorialWatch", "_isTutorial2Watch",
    "_isSt15EndingWatch", "_isSt30OpeningWatch", "_isSt30EndingWatch", "_isSoundEnabled",
};
// Kept apart from kFlagKeys because its value is an integer, while the loops over the flags handle
// booleans only.
constexpr std::string_view kProgressKey = "_progress";

}  // namespace

// The defaults come from the member initializers, so a new field that has one is reset without a
// change here.
void SaveData::Clear() { *this = SaveData(); }

std::string SaveData::ToJson() const {
    // The order must match kFlagKeys entry by entry, because the loop pairs them by index. A swap
    // would store one flag under another's key, and nothing would report it.
    const std::array<bool, 8> flags = {_isFirstTime, _isOpeningWatch, _isTutorialWatch, _isTutorial2Watch,
                                       _isSt15EndingWatch, _isSt30OpeningWatch, _isSt30EndingWatch, _isSoundEnabled};
    // ordered_json keeps the order of insertion; plain nlohmann::json would sort the keys by name.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (size_t i = 0; i < flags.size(); ++i) json[std::string(kFlagKeys[i])] = flags[i];
    json[std::string(kProgressKey)] = _progress;
    return json.dump();  // compact: no spaces, no line breaks
}

// Only text that does not parse or a root that is not an object ends the reading early. After that
// each key is judged alone, so one bad value does not cost the others.
SaveData SaveData::FromJson(std::string_view text, std::vector<std::string>& problems) {
    SaveData data;
    nlohmann::json json;
    if (std::string error; !ParseJsonText(text, json, error)) {
        problems.push_back("not valid JSON: " + error);
        return data;
    }
    if (!json.is_object()) {
        problems.push_back(std::string("expected a JSON object, found ") + json.type_name());
        return data;
    }
    // Pointers into data, in kFlagKeys order, let one loop check each flag and write it in place.
    const std::array<bool*, 8> flags = {&data._isFirstTime, &data._isOpeningWatch, &data._isTutorialWatch,
                                        &data._isTutorial2Watch, &data._isSt15EndingWatch, &data._isSt30OpeningWatch,
                                        &data._isSt30EndingWatch, &data._isSoundEnabled};
    for (size_t i = 0; i < flags.size(); ++i) {
        const std::string key(kFlagKeys[i]);
        const auto it = json.find(key);
        if (it == json.end()) problems.push_back("missing key \"" + key + "\"");
        else if (!it->is_boolean()) problems.push_back("\"" + key + "\" is not true or false: " + JsonPreview(*it));
        else *flags[i] = it->get<bool>();
    }
    const std::string progressKey(kProgressKey);
    const auto progress = json.find(progressKey);
    // The parser holds non-negative integers as unsigned, so these are compared as uint64_t before
    // any narrowing. 2147483647 passes and 2147483648 is refused; -1 fits 32 bits and falls to the
    // negative check; 5.0 is a float and is refused.
    if (progress == json.end()) {
        problems.push_back("missing key \"" + progressKey + "\"");
    } else if (!progress->is_number_integer() ||
               (progress->is_number_unsigned() ? progress->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                               : progress->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                                     progress->get<int64_t>() > std::numeric_limits<int32_t>::max())) {
        problems.push_back("\"" + progressKey + "\" is not a 32-bit integer: " + JsonPreview(*progress));
    } else if (progress->get<int>() < 0) {
        problems.push_back("\"" + progressKey + "\" is negative: " + JsonPreview(*progress));
    } else {
        data._progress = progress->get<int>();
    }
    // This pass goes from the file to the known keys. Unknown ones are only reported, and ToJson
    // does not write them back.
    for (const auto& [key, value] : json.items()) {
        const bool known = key == kProgressKey ||
                           std::find(kFlagKeys.begin(), kFlagKeys.end(), std::string_view(key)) != kFlagKeys.end();
        if (!known) problems.push_back("unknown key \"" + key + "\"");
    }
    return data;
}

}  // namespace MirvoEditor
