// Every finding as a line of text, for the messages of failed expectations.
#pragma once
#include <string>

#include "level/ContentFinding.hpp"

namespace MirvoEditor {

inline std::string Texts(const ContentFindings& findings) {
    std::string text;
    for (const auto& f : findings) text += f.Text() + "\n";
    return text;
}

}  // namespace MirvoEditor
