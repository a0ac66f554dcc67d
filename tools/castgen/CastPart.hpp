// A shared part of the cast: an SVG fragment drawn about its own origin (the joint it hangs from), with colour
// placeholders such as {skin} that each person's look fills in.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct CastPart {
    std::string file;
    std::string fragment;  // the SVG elements, without the file's leading comments
    struct Placeholder {
        std::string name;
        int line = 0;
    };
    std::vector<Placeholder> placeholders;  // every {name}, in order
};

// Reads and checks a part: its elements must be well nested and every placeholder a plain name.
// Throws ToolError naming the file and line.
CastPart LoadCastPart(const std::filesystem::path& path);
CastPart ParseCastPart(const std::string& text, const std::string& file);

// The fragment with every placeholder replaced; `colours` must hold each of them.
std::string FillColours(const CastPart& part, const std::map<std::string, std::string>& colours);
