// Helpers for the tool tests.
#include "tools/ToolTestFiles.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/wait.h>

// Gives the tool tests their scratch folders, file reading, program runs and WAV decoding. A
// ScratchDir owns its folder from constructor to destructor. RunTool builds a quoted shell
// command, sends the error output to a file in a ScratchDir of its own and reads it back before
// that folder goes. ParseWav accepts just one layout, 16-bit PCM behind a 44-byte header, and
// reports anything else through its valid flag.
ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tools-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so it needs a writable buffer, and the real
    // name is known only after the call.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder");
    }
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // The overload with an error code does not throw for a failed removal; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDir::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path_ / name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned. An existing file is replaced.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// A file that cannot be opened reads as an empty string.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, so that one
// closes, is escaped and reopens: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted(1, '\'');
    for (char c : text) {
        if (c == '\'') {
            quoted.append("'\\''");
        } else {
            quoted.push_back(c);
        }
    }
    quoted.push_back('\'');
    return quoted;
}

}  // namespace

CommandResult RunTool(const std::string& tool, const std::vector<std::string>& args) {
    ScratchDir scratch;
    const std::filesystem::path errors = scratch.path() / "stderr.txt";
    std::string command = Quoted(std::string(GAME_BINARY_DIR) + "/tools/" + tool);
    for (const std::string& arg : args) {
        command.push_back(' ');
        command.append(Quoted(arg));
    }
    command.append(" 2>");
    command.append(Quoted(errors.string()));
    const int status = std::system(command.c_str());
    // The result is built before scratch is destroyed, so the error file is still there to read.
    // -1 stands for a command that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileText(errors)};
}

namespace {

// Goes from the highest byte down, so 44 AC 00 00 in hex gives 0xAC44 = 44100. The cast keeps
// bytes from 0x80 up from being sign-extended. The range is not checked here.
std::uint32_t Little(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

WavFile ParseWav(const std::string& bytes) {
    WavFile wav;
    // The size test must come first, since the fields after it are read at fixed offsets up to 44.
    // Both stored sizes must fit the real one, so a cut-off file is refused.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        Little(bytes, 4, 4) != bytes.size() - 8 || Little(bytes, 16, 4) != 16 || Little(bytes, 20, 2) != 1 ||
        bytes.compare(36, 4, "data") != 0 || Little(bytes, 40, 4) != bytes.size() - 44) {
        return wav;
    }
    wav.channels = static_cast<std::uint16_t>(Little(bytes, 22, 2));
    wav.sampleRate = Little(bytes, 24, 4);
    wav.bitsPerSample = static_cast<std::uint16_t>(Little(bytes, 34, 2));
    // For 44100 Hz mono at 16 bits these are 88200 bytes a second and 2 bytes a frame.
    const bool consistent = Little(bytes, 28, 4) == wav.sampleRate * wav.channels * wav.bitsPerSample / 8 &&
                            Little(bytes, 32, 2) == wav.channels * wav.bitsPerSample / 8u;
    // Returns with the format fields filled in but valid still false, so callers have to test that
    // flag first.
    if (!consistent || wav.bitsPerSample != 16) {
        return wav;
    }
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(Little(bytes, at, 2)));
    }
    wav.valid = true;
    return wav;
}
