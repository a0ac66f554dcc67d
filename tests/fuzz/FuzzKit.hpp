// What every fuzz harness shares: a quiet run in its own temporary folders, set up once per process.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

// The process's scratch folders: the data folder and a resource root searched before the built-in ones.
struct Folders {
    std::filesystem::path data;
    std::filesystem::path root;
};

// Registers the game's component types, silences the log and installs the folders (once).
const Folders& SetUp();

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Writes bytes to a file, replacing it (harnesses hand their input to readers that take files).
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace fuzz
