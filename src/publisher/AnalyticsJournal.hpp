// Where the analytics fronts deliver: a journal table in the game's SQLite store and the trace.
// Nothing leaves the machine; a real service SDK can later take the journal's place behind the fronts.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Event parameters in the order they were given.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class AnalyticsJournal {
public:
    // The journal keeps this many of the latest events; older rows go as new ones come.
    static constexpr int kWindow = 5000;

    // Records one event of a service ("counting", "design", "progression", "attribution"); a
    // progression event carries its status.
    static void Record(std::string_view service, std::string_view name, const AnalyticsParams& params = {},
                       std::string_view status = {});
    // Closes the run's connection to the journal (the data folder changed); the end of the run closes it too.
    static void Close();
};
