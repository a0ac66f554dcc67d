// artopaque PNG: rewrites a rasterised art file without its alpha channel when no pixel is transparent, so the
// engine draws it as a plain copy.
#include <iostream>
#include <string>

#include "platform/standalone/AtomicFile.hpp"
#include "platform/standalone/PngCodec.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: artopaque PNG\n";
        return 2;
    }
    std::string error;
    const auto picture = ReadPng(argv[1], &error);
    bool ok = picture.has_value();
    if (ok && picture->Opaque()) {
        const auto bytes = EncodePng(*picture, &error);
        if (!bytes) error = "cannot write the PNG file " + std::string(argv[1]) + ": " + error;
        ok = bytes && ReplaceFileAtomically(argv[1], *bytes, &error);
    }
    if (!ok) {
        std::cerr << "artopaque: " << error << '\n';
        return 1;
    }
    return 0;
}
