// One problem found in authored content, located by file and JSON path.
#pragma once
#include <string>
#include <vector>

namespace MirvoEditor {

struct ContentFinding {
    enum class Severity { Error, Warning };
    Severity severity = Severity::Error;
    std::string file;
    std::string path;  // JSON path such as "$._stageObjects[0]._name"; empty for the whole file
    std::string message;

    bool IsError() const { return severity == Severity::Error; }
    // "FILE: PATH: MESSAGE".
    std::string Describe() const { return file + (path.empty() ? "" : ": " + path) + ": " + message; }
    // "error: FILE: PATH: MESSAGE" (or "warning: …").
    std::string Text() const { return (IsError() ? "error: " : "warning: ") + Describe(); }
};

using ContentFindings = std::vector<ContentFinding>;

}  // namespace MirvoEditor
