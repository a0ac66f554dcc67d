// Runs a fuzz harness without libFuzzer (any compiler): every seed file, then a bounded number of seeded
// mutations of them. `harness [-runs=N] [-seed=S] FILE|FOLDER...`. A crash leaves its input in
// "fuzz-crash-input" in the working folder; exits 0 when every input ran.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// The program gathers its seed files, loads them all into memory, and hands each to the harness
// function declared here before running mutated copies. One generator, started from the -seed
// value, picks the seed to copy and drives its edits, so the same binary, files and options repeat
// the same inputs. The input in progress is shared through a global pointer with the signal
// handler, which is installed after loading and before the first run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Null except during a harness call, so a crash elsewhere saves nothing. It does not own the
// string, which must outlive the call.
const std::string* current = nullptr;  // the input being run, for the crash handler

// Keeps to plain system calls and reads of the string's pointer and size, because the crash may
// have struck inside the allocator. Restoring the default action before raising lets the process
// still end with the original signal, even when the file could not be opened.
void SaveInputAndDie(int signal) {
    if (current) {
        const int fd = ::open("fuzz-crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, current->data(), current->size());
            ::close(fd);
        }
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// Tokens that reach the readers' corners: numbers past every range, nesting, odd types and bytes.
const char* const kTokens[] = {
    "1e999", "-1e999", "18446744073709551616", "-2147483649", "2147483648", "4294967296", "-0", "1e-400", "NaN",
    "null", "true", "false", "[]", "{}", "[[[[[[[[", "{\"a\":{\"a\":{\"a\":", "\"\\u0000\"", "\"\\ud800\"", "\xff\xfe",
    "\"_progress\":", "\"objects\":", "\"children\":", "\"components\":", ",", ":", "\"", "\n", ";", "tap ", "drag ",
    "wait ", "frames ", "wait-scene ", "expect-text ", "9999999999", "0.5,0.5", "SQLite format 3",
};

// Applies one to four edits in place, each to the result of the one before. The seeds must not be
// empty, since one is indexed below. An edit adds at most 256 bytes, so an input grows by at most
// 1024.
void Mutate(std::string& input, const std::vector<std::string>& seeds, std::mt19937_64& random) {
    // Gives 0 to n - 1, and 0 for an empty range, which avoids a modulo by zero.
    auto below = [&](size_t n) { return n == 0 ? 0 : static_cast<size_t>(random() % n); };
    const int edits = 1 + static_cast<int>(below(4));
    for (int e = 0; e < edits; ++e) {
        // The extra one lets the position equal the size, so insertions can also append.
        const size_t at = below(input.size() + 1);
        switch (below(7)) {
            case 0:  // flip a bit
                if (!input.empty()) input[below(input.size())] ^= static_cast<char>(1u << below(8));
                break;
            case 1:  // a random byte
                input.insert(at, 1, static_cast<char>(below(256)));
                break;
            case 2:  // drop a range
                // Erase stops at the end of the string: with 10 bytes, position 8 and length 5,
                // two bytes go.
                if (!input.empty()) input.erase(below(input.size()), 1 + below(std::min<size_t>(64, input.size())));
                break;
            case 3: {  // repeat a range
                if (input.empty()) break;
                const size_t from = below(input.size());
                // Copied out first, because the insertion shifts the bytes it came from.
                const std::string piece = input.substr(from, 1 + below(32));
                input.insert(at, piece);
                break;
            }
            case 4:  // a token
                input.insert(at, kTokens[below(std::size(kTokens))]);
                break;
            case 5: {  // a piece of another seed
                const std::string& other = seeds[below(seeds.size())];
                if (other.empty()) break;
                const size_t from = below(other.size());
                input.insert(at, other.substr(from, 1 + below(256)));
                break;
            }
            default:  // cut short
                // The position never exceeds the size, so this only shortens: 0 empties the input
                // and the full size leaves it unchanged.
                input.resize(at);
                break;
        }
    }
}

bool ReadWhole(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    // An empty file sets the fail bit on the output stream, but the text is still an empty string,
    // so it counts as a seed.
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 0;
    uint64_t seed = 1;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-runs=", 0) == 0) runs = std::stol(arg.substr(6));
        else if (arg.rfind("-seed=", 0) == 0) seed = std::stoull(arg.substr(6));
        else if (arg.rfind("-", 0) == 0) continue;  // libFuzzer's other options mean nothing here
        else if (!std::filesystem::is_directory(arg)) files.emplace_back(arg);
        else
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Folder iteration has no set order, and seeds are picked by index, so sorting keeps a run
    // repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::string> seeds;
    for (const auto& file : files) {
        std::string bytes;
        if (!ReadWhole(file, bytes)) {
            std::fprintf(stderr, "cannot read the seed %s\n", file.c_str());
            return 2;
        }
        seeds.push_back(std::move(bytes));
    }
    // With no files, one empty input is run and mutated; this also keeps the modulo by the seed
    // count from dividing by zero.
    if (seeds.empty()) seeds.emplace_back();
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) ::signal(signal, SaveInputAndDie);

    auto run = [](const std::string& input) {
        current = &input;
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        current = nullptr;
    };
    for (const std::string& input : seeds) run(input);
    std::mt19937_64 random(seed);
    for (long i = 0; i < runs; ++i) {
        // A copy, so edits do not build up from one run to the next.
        std::string input = seeds[static_cast<size_t>(random() % seeds.size())];
        Mutate(input, seeds, random);
        run(input);
    }
    std::printf("%s: %zu seeds and %ld mutated inputs ran\n", argv[0], seeds.size(), runs);
    return 0;
}
