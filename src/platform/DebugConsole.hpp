// The development builds' debug console: an options page the game fills (numbers with a range and a
// step, switches, choices, actions, each under a category) and read-only sections of lines. The window
// draws it as an overlay, shown and hidden with F1; tests drive the options directly.
#pragma once
#include <functional>
#include <string>
#include <vector>

struct DebugOption {
    enum class Kind { Int, Bool, Choice, Action };
    Kind kind = Kind::Action;
    std::string category;
    std::string displayName;
    int sort = 0;  // lower first within a category
    // Int and Choice (the index into `choices`).
    std::function<int()> getInt;
    std::function<void(int)> setInt;
    int min = 0, max = 100, increment = 1;
    std::vector<std::string> choices;
    // Bool.
    std::function<bool()> getBool;
    std::function<void(bool)> setBool;
    // Action.
    std::function<void()> run;
};

struct DebugSection {
    std::string title;
    std::function<std::vector<std::string>()> lines;
};

class DebugConsole {
public:
    // Whether this run has a console at all (--dev).
    static bool& enabled();
    static bool& visible();
    static void Add(DebugOption option);
    static void AddSection(DebugSection section);
    // In category order of first appearance, then by sort.
    static std::vector<const DebugOption*> Options();
    static const std::vector<DebugSection>& Sections();
    // The option of that category and display name, or null.
    static const DebugOption* Find(const std::string& category, const std::string& displayName);
};
