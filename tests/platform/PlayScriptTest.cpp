// Play-script parsing errors name the file and line.
#include <gtest/gtest.h>

#include "platform/PlayScript.hpp"

TEST(PlayScriptTest, BadLinesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap 1,2\njump 3", "s.txt:2: unknown command \"jump\""},
        {"# comment\n\nwait soon", "s.txt:3: wait takes a number of seconds, not \"soon\""},
        {"frames 2.5", "s.txt:1: frames takes a whole number, not \"2.5\""},
        {"frames 1e10", "s.txt:1: frames takes a whole number, not \"1e10\""},
        {"wait inf", "s.txt:1: wait takes a number of seconds, not \"inf\""},
        {"wait nan", "s.txt:1: wait takes a number of seconds, not \"nan\""},
        {"wait-scene Game inf", "s.txt:1: wait-scene takes a timeout in seconds, not \"inf\""},
        {"drag A", "s.txt:1: usage: drag FROM TO"},
        {"expect-active Door maybe", "s.txt:1: expect-active takes true or false, not \"maybe\""},
        {"wait-scene Game -1", "s.txt:1: wait-scene takes a timeout in seconds, not \"-1\""},
        {"expect-text Label", "s.txt:1: usage: expect-text NAME TEXT"},
        {"expect-pref CLEAR sixteen", "s.txt:1: expect-pref takes an integer or none, not \"sixteen\""},
        {"expect-image Item1", "s.txt:1: usage: expect-image NAME PATH|none"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(PlayScript::Parse(c.text, "s.txt", &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(PlayScriptTest, AcceptsEveryCommand) {
    std::string error;
    const char* text =
        "tap Door  # a comment\r\n"
        "tap -10.5,200\n"
        "drag Item 0,0\npress 1,1\nmove 2,2\nrelease 3,3\nwait 0.5\nframes 3\n"
        "wait-scene Game 5\nexpect-scene Game\nexpect-active Door true\n"
        "expect-text Label two words\nexpect-image Item1 cl,go/cl1\nexpect-pref CLEAR none\nexpect-pref PICTURE3 1\n"
        "screenshot a.png\ndump tree.json\n";
    EXPECT_TRUE(PlayScript::Parse(text, "s.txt", &error)) << error;
}
