// Readable names for the cases of parameterised tests, so test lists, filters and failures say which
// case it is: a text made into a test name (letters and digits kept, every other run of characters one
// underscore, a minus sign in front of a number spelt "minus").
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

inline std::string CaseName(std::string_view text) {
    std::string name;
    const auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (alnum(c)) {
            name += c;
            continue;
        }
        const bool minus = c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                           (i == 0 || !alnum(text[i - 1]));
        if (!name.empty() && name.back() != '_') name += '_';
        if (minus) name += "minus_";
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

// Names each case after its printed value (the case type's PrintTo).
struct PrintedCaseName {
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& info) const {
        return CaseName(testing::PrintToString(info.param));
    }
};
