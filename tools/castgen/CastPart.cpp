// Loading and checking the cast's SVG parts.
#include "castgen/CastPart.hpp"

#include "ToolError.hpp"
#include "ToolFiles.hpp"

#include <algorithm>
#include <cctype>

namespace {

// Checks an SVG fragment, collects its colour placeholders and later fills them in. The nesting
// check has to run first, because the steps after it search for closing marks without testing
// whether they were found. For the same reason FillColours expects a part from ParseCastPart with
// its fragment unchanged, and a map that holds each placeholder's name. Lines are found by
// counting the newlines before an offset in the whole file, so errors point into the file as
// written.
int LineAt(const std::string& text, std::size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Checks that elements open and close in order, so a part cannot break the picture it is pasted into.
void CheckNesting(const std::string& text, const std::string& file) {
    struct Open {
        std::string name;
        int line;
    };
    // A stack with the innermost element last. A g around a self-closed path pushes g, leaves the
    // stack alone for the path and pops g at its end tag.
    std::vector<Open> open;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at)) {
        const int line = LineAt(text, at);
        if (text.compare(at, 4, "<!--") == 0) {
            const std::size_t end = text.find("-->", at);
            if (end == std::string::npos) {
                throw ToolError(file, line, "comment is not closed");
            }
            // Resumes behind the comment, so tags inside it do not count.
            at = end + 3;
            continue;
        }
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos) {
            throw ToolError(file, line, "tag is not closed");
        }
        const bool closing = text[at + 1] == '/';
        const bool empty = text[end - 1] == '/';
        std::size_t nameEnd = at + (closing ? 2 : 1);
        while (nameEnd < end && (std::isalnum(static_cast<unsigned char>(text[nameEnd])) || text[nameEnd] == ':' ||
                                 text[nameEnd] == '-')) {
            ++nameEnd;
        }
        const std::string name = text.substr(at + (closing ? 2 : 1), nameEnd - at - (closing ? 2 : 1));
        // The name is also empty when '?' or '!' follows the bracket, so an XML declaration, a
        // doctype or a CDATA section is rejected here.
        if (name.empty()) {
            throw ToolError(file, line, "malformed tag");
        }
        if (name == "svg") {
            throw ToolError(file, line, "a part is a fragment: it holds no <svg> element");
        }
        if (closing) {
            if (open.empty() || open.back().name != name) {
                throw ToolError(file, line,
                                "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back().name + ">"));
            }
            open.pop_back();
        } else if (!empty) {
            open.push_back({name, line});
        }
        at = end + 1;
    }
    if (!open.empty()) {
        throw ToolError(file, open.back().line, "<" + open.back().name + "> is never closed");
    }
}

}  // namespace

CastPart ParseCastPart(const std::string& text, const std::string& file) {
    CheckNesting(text, file);
    CastPart part;
    part.file = file;
    // Leading comments describe the part; they stay out of the pictures.
    std::size_t start = 0;
    for (;;) {
        while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) {
            ++start;
        }
        if (text.compare(start, 4, "<!--") != 0) {
            break;
        }
        // The search cannot fail, because CheckNesting has thrown on an unclosed comment. Without
        // that, npos + 3 would wrap round to 2 and send the loop back.
        start = text.find("-->", start) + 3;
    }
    std::size_t end = text.size();
    while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    part.fragment = text.substr(start, end - start);
    if (part.fragment.empty()) {
        throw ToolError(file, 0, "the part draws nothing");
    }
    // A '{' counts wherever it stands in the fragment, even in a style rule or a later comment, so
    // a brace that does not enclose a plain name is an error.
    for (std::size_t at = part.fragment.find('{'); at != std::string::npos; at = part.fragment.find('{', at + 1)) {
        const std::size_t close = part.fragment.find('}', at);
        // The offset is within the fragment; adding start makes it one in the whole text, so
        // skipped leading comments still count towards the line.
        const int line = LineAt(text, start + at);
        if (close == std::string::npos) {
            throw ToolError(file, line, "placeholder is not closed with '}'");
        }
        const std::string name = part.fragment.substr(at + 1, close - at - 1);
        const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        });
        if (!plain) {
            throw ToolError(file, line, "placeholder {" + name + "} is not a colour name");
        }
        part.placeholders.push_back({name, line});
    }
    return part;
}

CastPart LoadCastPart(const std::filesystem::path& path) { return ParseCastPart(ReadWholeFile(path), path.string()); }

// Copies the stretches between placeholders and puts a colour in place of each: with skin set to
// #fc9, fill="{skin}" becomes fill="#fc9". The search runs over the fragment and not the result,
// so braces inside a colour value are not expanded.
std::string FillColours(const CastPart& part, const std::map<std::string, std::string>& colours) {
    std::string filled;
    filled.reserve(part.fragment.size());
    std::size_t from = 0;
    for (std::size_t at = part.fragment.find('{'); at != std::string::npos; at = part.fragment.find('{', from)) {
        const std::size_t close = part.fragment.find('}', at);
        filled.append(part.fragment, from, at - from);
        filled.append(colours.at(part.fragment.substr(at + 1, close - at - 1)));
        from = close + 1;
    }
    filled.append(part.fragment, from);
    return filled;
}
