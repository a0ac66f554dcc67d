// Helpers for the tool tests: a scratch folder, whole-file reads, running a built tool, reading a WAV back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `text` to a file of that name in the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

// The whole file, empty when it cannot be read.
std::string FileText(const std::filesystem::path& path);

struct CommandResult {
    int exitCode = 0;
    std::string errors;  // what the command wrote to standard error
};

// Runs a tool built into <build>/tools with the given arguments.
CommandResult RunTool(const std::string& tool, const std::vector<std::string>& args);

// A 16-bit PCM WAV as read back from its bytes; `valid` is false when the header is not the one we write.
struct WavFile {
    bool valid = false;
    std::uint32_t sampleRate = 0;
    std::uint16_t channels = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

WavFile ParseWav(const std::string& bytes);
