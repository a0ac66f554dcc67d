// A frame as a list of draws, written by the scene benchmark from the engine's tree and drawn by the bare
// SDL2 reference, so both put the same pictures, rectangles and texts on the screen in the same order.
// Positions are pixels of the 720 x 1280 canvas, the top-left corner of the unturned rectangle.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct DrawItem {
    enum class Kind { Picture, Rect, Text };
    Kind kind = Kind::Rect;
    float x = 0, y = 0, width = 0, height = 0;
    float degrees = 0;      // clockwise on the screen, about the rectangle's centre
    bool mirrored = false;  // flipped left to right before turning
    uint8_t r = 255, g = 255, b = 255, a = 255;
    std::string file;       // the PNG of a picture, the font file of a text
    int faceIndex = 0;      // texts: the face inside the font file
    int pixelSize = 0;      // texts
    int wrapWidth = 0;      // texts: pixels; 0 breaks lines only at line feeds
    std::string text;       // texts
};

// One draw a line: "picture|rect|text x y w h degrees mirrored r g b a faceIndex pixelSize wrapWidth", then a
// tab and the file, then a tab and the text (line feeds as \n).
bool WriteDrawList(const std::vector<DrawItem>& items, const std::filesystem::path& file, std::string* error);
std::optional<std::vector<DrawItem>> ReadDrawList(const std::filesystem::path& file, std::string* error);
