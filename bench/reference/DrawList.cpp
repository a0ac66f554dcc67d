// The draw list's text form.
#include "DrawList.hpp"

#include <fstream>
#include <sstream>

namespace {

// Turns a list of draws into text, one line per draw, and back. Writing puts the numbers first,
// split by spaces, then the file and the text behind tabs, so both may contain spaces. Reading
// splits a line at its first two tabs before parsing the numbers, and gives up the whole list at
// the first bad line. The escaping pair keeps a text with line feeds on a single line.
const char* KindName(DrawItem::Kind kind) {
    switch (kind) {
        case DrawItem::Kind::Picture: return "picture";
        case DrawItem::Kind::Rect: return "rect";
        default: return "text";
    }
}

// Backslashes are doubled so that a backslash followed by the letter n stays distinct from a line
// feed when read back. A tab is flattened to a space.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\\') out += "\\\\";
        else if (c == '\t') out += ' ';
        else out += c;
    }
    return out;
}

std::string Unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has no partner, so it is copied as it stands.
        if (text[i] == '\\' && i + 1 < text.size()) {
            out += text[i + 1] == 'n' ? '\n' : text[i + 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

bool WriteDrawList(const std::vector<DrawItem>& items, const std::filesystem::path& file, std::string* error) {
    std::ofstream out(file);
    for (const DrawItem& d : items)
        out << KindName(d.kind) << ' ' << d.x << ' ' << d.y << ' ' << d.width << ' ' << d.height << ' ' << d.degrees << ' '
            << d.mirrored << ' ' << int{d.r} << ' ' << int{d.g} << ' ' << int{d.b} << ' ' << int{d.a} << ' ' << d.faceIndex << ' '
            << d.pixelSize << ' ' << d.wrapWidth << '\t' << d.file << '\t' << Escaped(d.text) << '\n';
    // A failed open or write leaves the stream in a failed state, so this one check after the
    // flush covers both.
    if (!out.flush()) {
        if (error) *error = "cannot write the draw list " + file.string();
        return false;
    }
    return true;
}

std::optional<std::vector<DrawItem>> ReadDrawList(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        if (error) *error = "cannot read the draw list " + file.string();
        return std::nullopt;
    }
    std::vector<DrawItem> items;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // With no tab at all the second search starts at 0 and finds nothing either, so the check
        // on secondTab also covers a missing first tab.
        const size_t tab = line.find('\t'), secondTab = line.find('\t', tab == std::string::npos ? 0 : tab + 1);
        std::istringstream fields(line.substr(0, tab));
        std::string kind;
        int mirrored = 0, r = 0, g = 0, b = 0, a = 0;
        DrawItem d;
        fields >> kind >> d.x >> d.y >> d.width >> d.height >> d.degrees >> mirrored >> r >> g >> b >> a >> d.faceIndex >> d.pixelSize >>
            d.wrapWidth;
        // One number that does not parse fails the stream for all that follow, so testing it once
        // is enough.
        if (!fields || secondTab == std::string::npos || (kind != "picture" && kind != "rect" && kind != "text")) {
            if (error) *error = file.string() + ":" + std::to_string(number) + ": not a draw";
            return std::nullopt;
        }
        d.kind = kind == "picture" ? DrawItem::Kind::Picture : kind == "rect" ? DrawItem::Kind::Rect : DrawItem::Kind::Text;
        d.mirrored = mirrored != 0;
        d.r = static_cast<uint8_t>(r), d.g = static_cast<uint8_t>(g), d.b = static_cast<uint8_t>(b), d.a = static_cast<uint8_t>(a);
        d.file = line.substr(tab + 1, secondTab - tab - 1);
        d.text = Unescaped(line.substr(secondTab + 1));
        items.push_back(std::move(d));
    }
    return items;
}
