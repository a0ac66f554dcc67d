// Editor costs: one change to the largest shipped level with the content check that follows it
// (target under 5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "editor/LevelDocument.hpp"
#include "shell/GameResources.hpp"

namespace {

using namespace MirvoEditor;
namespace fs = std::filesystem;

// Compares the byte sizes of the .json files directly in the folder, without entering subfolders.
// A tie keeps the first one met, and with no match the returned path is empty.
fs::path LargestShippedLevel() {
    fs::path largest;
    std::uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "assets/levels"))
        if (entry.path().extension() == ".json" && entry.file_size() > size) {
            size = entry.file_size();
            largest = entry.path();
        }
    return largest;
}

void BM_ChangeAndCheckLargestLevel(benchmark::State& state) {
    UseGameResourceLayout();
    const fs::path file = LargestShippedLevel();
    LevelDocument document = LevelDocument::Open(file);
    state.SetLabel(file.filename().string() + ", " + std::to_string(document.findings().size()) + " findings");
    float x = 0;
    for (auto _ : state) {
        // Each pass gets an x different from the last, so the position really changes: 1, 2, up to
        // 501, then 0 and up again.
        x = x > 500 ? 0 : x + 1;
        // Index 0 is not checked, so the chosen level must hold at least one stage object.
        document.Execute(SetValue<Vec2>("move", [](LevelData& l) -> Vec2& { return l._stageObjects[0]._position; }, {x, -210}));
        benchmark::DoNotOptimize(document.findings().data());
    }
}
BENCHMARK(BM_ChangeAndCheckLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
