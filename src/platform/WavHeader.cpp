// RIFF WAVE format checks: the chunks are walked up to "fmt ", whose fields must describe playable sound.
#include "platform/WavHeader.hpp"

#include <cstdint>
#include <fstream>

namespace {

// Enough for the chunks that may come before the format chunk.
constexpr size_t kHeaderBytes = 64 * 1024;

uint32_t Little(std::string_view bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

std::string WavFormatProblem(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return "";
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = Little(bytes, at + 4, 4);
        if (id == "fmt ") {
            if (size < 16 || at + 8 + 16 > bytes.size()) return "its format chunk is cut short";
            const uint32_t channels = Little(bytes, at + 10, 2);
            const uint32_t rate = Little(bytes, at + 12, 4);
            const uint32_t blockAlign = Little(bytes, at + 20, 2);
            const uint32_t bits = Little(bytes, at + 22, 2);
            if (channels == 0) return "its header gives 0 channels";
            if (rate == 0) return "its header gives a sample rate of 0";
            if (blockAlign == 0) return "its header gives a block size of 0";
            if (bits == 0) return "its header gives 0 bits a sample";
            return "";
        }
        at += 8 + size + (size & 1);  // chunks are padded to an even size
    }
    return "it has no format chunk";
}

std::string WavFileProblem(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(kHeaderBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return WavFormatProblem(bytes);
}
