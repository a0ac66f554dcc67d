// Writes mono samples as a 16-bit PCM WAV file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The bytes of a WAV file holding the samples (clamped to -1..1).
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

// Writes the WAV file safely (see WriteWholeFile); throws ToolError naming the file.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);
