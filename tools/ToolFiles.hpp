// Whole-file reads and writes for the authoring tools, with errors that name the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Throws ToolError naming the file when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Writes through a temporary file and a rename, so a failed run never leaves a half-written output that a build
// would take as up to date. Creates missing parent folders. Throws ToolError naming the file.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
