// Checks the format of a RIFF WAVE file before the sound library reads it: a header with no channels or
// no sample rate makes the library divide by zero.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// Empty when the bytes are no RIFF WAVE (the library tells the other formats apart) or when its format
// chunk can be played; else what is wrong with it.
std::string WavFormatProblem(std::string_view bytes);
// The same for a file, read as far as its format chunk.
std::string WavFileProblem(const std::filesystem::path& file);
