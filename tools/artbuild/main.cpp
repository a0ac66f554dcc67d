// artpivot SVG SIDECAR: writes the pivot sidecar of one art file, or removes a stale one when the art has no pivot.
#include "artbuild/SvgRoot.hpp"
#include "ToolFiles.hpp"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: artpivot SVG SIDECAR\n";
        return 2;
    }
    try {
        const std::string file = argv[1];
        const std::optional<Pivot> pivot = ReadPivot(ReadSvgRoot(ReadWholeFile(file), file), file);
        if (pivot) {
            WriteWholeFile(argv[2], PivotSidecarText(*pivot));
        } else {
            std::filesystem::remove(argv[2]);
        }
    } catch (const std::exception& error) {
        std::cerr << "artpivot: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
