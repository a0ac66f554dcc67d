// Line breaking: lines fill the width, break after spaces or between Chinese and Japanese characters,
// never start with closing punctuation or small kana nor end with an opening bracket, and leave no one- or
// two-character last line of Chinese or Japanese.
#include <gtest/gtest.h>

#include "platform/LineBreak.hpp"

namespace {

// Every character 10 pixels wide.
int Monospace(std::string_view text) {
    int characters = 0;
    for (const char byte : text) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters * 10;
}

struct BreakCase {
    const char* name;
    const char* text;
    int width;
    const char* lines;
};

TEST(LineBreakTest, LinesFollowThePunctuationRules) {
    const BreakCase cases[] = {
        {"full stop joins the characters before it", "日本語の文章です。", 80, "日本語の文章\nです。"},
        {"a two-character last line takes one from above", "玩得开心吗请给我们评个分吧！", 120, "玩得开心吗请给我们评个\n分吧！"},
        {"a one-character last line takes two", "今日はいい天気だね", 80, "今日はいい天\n気だね"},
        {"no orphan fix when the rest would not fit", "はいはいはいはいはい", 20, "はい\nはい\nはい\nはい\nはい"},
        {"comma never starts a line", "はい、そうです", 20, "は\nい、\nそう\nです"},
        {"small kana stays with the kana before it", "ぼくはちょっと", 40, "ぼくは\nちょっと"},
        {"opening bracket moves to the next line", "ああ「本」", 30, "ああ\n「本」"},
        {"closing title mark and stop stay together", "我喜欢《三国演义》。", 90, "我喜欢《三国演\n义》。"},
        {"latin breaks at spaces", "the quick brown fox", 100, "the quick\nbrown fox"},
        {"korean breaks at spaces", "안녕하세요 여러분", 60, "안녕하세요\n여러분"},
        {"a word wider than the line is cut", "abcdefghij", 40, "abcd\nefgh\nij"},
        {"own line feeds are kept", "ab\ncd", 100, "ab\ncd"},
        {"a text that fits is unchanged", "はい。", 100, "はい。"},
        {"no breakable place at all is still cut", "っっっっ", 20, "っっ\nっっ"},
    };
    for (const BreakCase& c : cases) EXPECT_EQ(BreakLines(c.text, c.width, Monospace), c.lines) << c.name;
}

}  // namespace
