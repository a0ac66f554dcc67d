// Composes one pose into an SVG picture from the person's look and the shared parts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct CastPicture {
    std::string svg;
    std::vector<std::filesystem::path> inputs;  // every file the picture was made from: pose, look, parts
};

// `castDir` holds people/<name>.look and parts/<name>.svg. Throws ToolError naming the file and line of the
// first thing that does not resolve (person, slot, part, joint, colour).
CastPicture ComposePose(const std::filesystem::path& castDir, const std::filesystem::path& posePath);

// "OUTPUT: INPUT ..." in make's syntax, for the build to regenerate the picture when any input changes.
std::string DependencyFileText(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs);
