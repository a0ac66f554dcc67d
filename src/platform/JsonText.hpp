// Reading JSON from files and other outside sources without exceptions, deep recursion or huge messages.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// Deeper nesting than this is refused before parsing: copying, comparing or printing a value recurses.
constexpr int kJsonMaxDepth = 512;

// Parses `text` into `out`. On any failure (syntax, a number out of range, nesting deeper than the cap,
// memory) gives false with the reason in `error` and leaves `out` null.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error);

// A short, single-line rendering of a value for a message: long texts and big containers are cut with "…".
std::string JsonPreview(const nlohmann::json& value);
