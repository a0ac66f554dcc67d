// castgen CAST_DIR POSE OUTPUT.svg [DEPFILE]: draws one pose of the cast as an SVG art file.
#include "castgen/CastCompose.hpp"
#include "ToolFiles.hpp"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: castgen CAST_DIR POSE OUTPUT.svg [DEPFILE]\n";
        return 2;
    }
    try {
        const CastPicture picture = ComposePose(argv[1], argv[2]);
        if (argc == 5) {
            WriteWholeFile(argv[4], DependencyFileText(argv[3], picture.inputs));
        }
        WriteWholeFile(argv[3], picture.svg);
    } catch (const std::exception& error) {
        std::cerr << "castgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
