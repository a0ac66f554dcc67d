// The error the authoring tools raise for bad input: its text names the file and, where known, the line.
#pragma once

#include <stdexcept>
#include <string>

class ToolError : public std::runtime_error {
public:
    // "file:line: message", or "file: message" when line is 0.
    ToolError(const std::string& file, int line, const std::string& message);
};
