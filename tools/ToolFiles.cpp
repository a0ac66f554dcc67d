// Whole-file reads and writes for the authoring tools.
#include "ToolFiles.hpp"

#include "ToolError.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ToolError(path.string(), 0, "cannot open the file");
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A folder can open as a stream on some platforms and then yield no bytes; this test keeps it
    // from passing for an empty file.
    if (in.bad() || std::filesystem::is_directory(path)) {
        throw ToolError(path.string(), 0, "cannot read the file");
    }
    return text;
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    bool written = false;
    {
        // The inner scope closes the stream before the rename, which Windows can refuse while the
        // file is open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        written = static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush());
    }
    if (written) {
        std::filesystem::rename(temporary, path, error);
    }
    if (!written || error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw ToolError(path.string(), 0, "cannot write the file" + (error ? ": " + error.message() : ""));
    }
}
