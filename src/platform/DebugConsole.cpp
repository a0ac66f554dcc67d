// The debug console's registry, kept by the run.
#include "platform/DebugConsole.hpp"

#include <algorithm>

#include "platform/RunState.hpp"

namespace {
// Holds the debug options and sections in the current RunState, so the registry belongs to the run
// and not to the process. Options are stored in the order they are added and grouped only when
// listed. Options and Find hand out pointers into the stored vector, and a later Add can make
// those invalid by growing it.
struct ConsoleState {
    bool enabled = false;
    bool visible = false;
    std::vector<DebugOption> options;
    std::vector<DebugSection> sections;
};
ConsoleState& State() { return RunState::Current().Part<ConsoleState>(); }
}  // namespace

bool& DebugConsole::enabled() { return State().enabled; }
bool& DebugConsole::visible() { return State().visible; }
void DebugConsole::Add(DebugOption option) { State().options.push_back(std::move(option)); }
void DebugConsole::AddSection(DebugSection section) { State().sections.push_back(std::move(section)); }
const std::vector<DebugSection>& DebugConsole::Sections() { return State().sections; }

std::vector<const DebugOption*> DebugConsole::Options() {
    const std::vector<DebugOption>& all = State().options;
    std::vector<std::string> categories;
    for (const DebugOption& o : all)
        if (std::find(categories.begin(), categories.end(), o.category) == categories.end()) categories.push_back(o.category);
    std::vector<const DebugOption*> ordered;
    for (const std::string& category : categories) {
        const size_t first = ordered.size();
        for (const DebugOption& o : all)
            if (o.category == category) ordered.push_back(&o);
        // Sorts only the stretch just appended for this category. Being stable, it keeps the order
        // of adding for equal values: A, B, C with sort 5, 0, 5 come out as B, A, C.
        std::stable_sort(ordered.begin() + static_cast<std::ptrdiff_t>(first), ordered.end(),
                         [](const DebugOption* a, const DebugOption* b) { return a->sort < b->sort; });
    }
    return ordered;
}

// With duplicates of both names, the one added first is returned.
const DebugOption* DebugConsole::Find(const std::string& category, const std::string& displayName) {
    for (const DebugOption& o : State().options)
        if (o.category == category && o.displayName == displayName) return &o;
    return nullptr;
}
