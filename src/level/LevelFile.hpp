// Level files: JSON whose keys are the records' field names, read with findings and written back whole.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "level/ContentFinding.hpp"
#include "level/LevelData.hpp"

namespace MirvoEditor {

class LevelFile {
public:
    // The level in `text`; every problem becomes a finding naming `file` and the JSON path, and the field
    // keeps its default. Nothing when the text is not a JSON object.
    static std::optional<LevelData> Read(std::string_view text, const std::string& file, ContentFindings& findings);
    // A level file on disk.
    static std::optional<LevelData> Load(const std::filesystem::path& file, ContentFindings& findings);
    // The level at resource path "LevelDatas/<name>"; nothing (and no finding) when there is none.
    static std::optional<LevelData> LoadResource(std::string_view name, ContentFindings& findings);
    // Indented JSON with every field; absent parameter lists are left out.
    static std::string Write(const LevelData& level);
};

}  // namespace MirvoEditor
