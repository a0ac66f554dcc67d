// Version of the level authoring format; nothing at run time reads it.
#pragma once
#include <string_view>

namespace MirvoEditor {

struct EditorVersion {
    static constexpr std::string_view version = "1.0.5";
};

}  // namespace MirvoEditor
