// Reads the root <svg> element of an art file: its attributes and the pivot the build passes on to the engine.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

struct SvgRoot {
    std::map<std::string, std::string> attributes;  // values as written, entities not expanded
    int line = 0;  // line of the <svg> tag
};

// Skips the prolog (XML declaration, comments, doctype) and reads the root element's tag.
// Throws ToolError naming the file when the root is missing, is not <svg>, or its tag is malformed.
SvgRoot ReadSvgRoot(std::string_view text, const std::string& file);

// Pivot in 0..1 from the left and from the bottom edge.
struct Pivot {
    double x = 0.5;
    double y = 0.5;
};

// The root's data-pivot="X Y", if present; throws ToolError naming the file, line and attribute when malformed.
std::optional<Pivot> ReadPivot(const SvgRoot& root, const std::string& file);

// The sidecar's text: "X Y" in plain decimals and a newline, e.g. "0.5 0\n".
std::string PivotSidecarText(Pivot pivot);
