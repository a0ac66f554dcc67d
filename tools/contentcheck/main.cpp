// contentcheck: reports every authoring error of levels, game data and scenes; exits 1 on errors.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/Log.hpp"
#include "shell/ContentCheck.hpp"
#include "shell/GameResources.hpp"
#include "work1/Work1Setup.hpp"

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> paths;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("usage: contentcheck [PATH...]\n"
                        "Checks the given level files and folders of level files; without PATH, every level,\n"
                        "the game data and every scene of the game. Exits 1 when it finds an error.\n");
            return 0;
        }
        paths.emplace_back(argv[i]);
    }
    // The report names each problem with its file and JSON path; the log's own lines would repeat them.
    Log::SetQuiet(true);
    UseGameResourceLayout();
    // The Work 1 stages sit above the shell, which checks the scenes: their types come from here.
    RegisterWork1Types();
    const MirvoEditor::ContentReport report =
        paths.empty() ? MirvoEditor::ContentCheck::CheckGame() : MirvoEditor::ContentCheck::CheckLevels(paths);
    for (const auto& finding : report.findings) std::printf("%s\n", finding.Text().c_str());
    std::printf("%d errors, %d warnings\n", report.errorCount(), report.warningCount());
    return report.errorCount() > 0 ? 1 : 0;
}
