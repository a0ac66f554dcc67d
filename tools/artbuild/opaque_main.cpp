// artopaque PNG: rewrites a rasterised art file without its alpha channel when no pixel is transparent, so the
// engine draws it as a plain copy.
#include "platform/PngPixels.hpp"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: artopaque PNG\n";
        return 2;
    }
    std::string error;
    auto picture = ReadPng(argv[1], &error);
    if (picture && picture->Opaque() && !WritePng(*picture, argv[1], &error)) picture.reset();
    if (!picture) {
        std::cerr << "artopaque: " << error << '\n';
        return 1;
    }
    return 0;
}
