// Tests of guarded JSON parsing and bounded previews of values in messages.
#include "platform/JsonText.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(JsonText, EveryLibraryErrorAndDeepNestingIsAFailureWithAReason) {
    // One array more than the cap, with all its brackets closed, so the text is valid JSON and the
    // depth limit alone can reject it.
    const std::string nested = std::string(kJsonMaxDepth + 1, '[') + std::string(kJsonMaxDepth + 1, ']');
    const struct {
        std::string text;
        std::string reason;  // a part of the error
    } cases[] = {
        {"{\"a\":", "parse error"},
        {"[1e999]", "out_of_range"},
        {"-1e400", "out_of_range"},
        {"\"\xff\"", "parse error"},
        {nested, "nesting deeper than"},
        {std::string(1'000'000, '{'), "nesting deeper than"},
    };
    for (const auto& c : cases) {
        // The trace label is cut to 20 bytes because one case is a million characters long.
        SCOPED_TRACE(c.text.substr(0, 20));
        // Starting from 5 shows that a failed parse resets the output to null instead of leaving
        // the old value behind.
        nlohmann::json out = 5;
        std::string error;
        EXPECT_FALSE(ParseJsonText(c.text, out, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(out.is_null());
    }
}

TEST(JsonText, NestingAtTheCapAndBracketsInStringsParse) {
    const std::string atCap = std::string(kJsonMaxDepth, '[') + std::string(kJsonMaxDepth, ']');
    // The second text is one array holding one string: 200 opening brackets and an escaped quote.
    // A depth count must skip brackets inside strings and must not take the escaped quote for the
    // end of the string.
    for (const std::string& text : {atCap, "[\"" + std::string(200, '[') + "\\\"\"]"}) {
        nlohmann::json out;
        std::string error;
        EXPECT_TRUE(ParseJsonText(text, out, error)) << error;
    }
}

TEST(JsonText, PreviewIsShortAndOnOneLine) {
    nlohmann::json big = nlohmann::json::array();
    for (int i = 0; i < 10000; ++i) big.push_back({{"key", std::string(50, 'x')}, {"n", i}});
    const std::string preview = JsonPreview(big);
    EXPECT_LT(preview.size(), 80u);
    EXPECT_EQ(preview.find('\n'), std::string::npos);
    // The ellipsis is three bytes in UTF-8, so the last three bytes are the whole character.
    EXPECT_EQ(preview.substr(preview.size() - 3), "…");
    EXPECT_EQ(JsonPreview(nlohmann::json::parse("[1,\"a\",{\"b\":null}]")), "[1,\"a\",{\"b\":null}]");
    // Of five nested arrays the outer four are printed, and the fifth is replaced by the ellipsis
    // together with its content.
    EXPECT_EQ(JsonPreview(nlohmann::json::parse("[[[[[1]]]]]")), "[[[[…]]]]");
}

}  // namespace
