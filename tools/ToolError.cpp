// The authoring tools' error with file and line.
#include "ToolError.hpp"

namespace {

std::string Where(const std::string& file, int line, const std::string& message) {
    std::string text = file;
    if (line > 0) {
        text += ':';
        text += std::to_string(line);
    }
    text += ": ";
    text += message;
    return text;
}

}  // namespace

ToolError::ToolError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(Where(file, line, message)) {}
