// Greedy line breaking with the usual rules for Chinese and Japanese punctuation, and no orphaned last line.
#include "platform/LineBreak.hpp"

#include <algorithm>
#include <vector>

namespace {

// The code point starting at `at`, and where the next one starts; a stray byte counts as one character.
char32_t Decode(std::string_view text, size_t at, size_t& next) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (at + length > text.size()) {
        next = at + 1;
        return lead;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    next = at + length;
    return code;
}

bool In(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// Characters no line may start with: closing brackets and quotes, punctuation, iteration marks, the
// prolonged sound mark and small kana.
bool NoLineStart(char32_t c) {
    return In(c, U")]},.!?:;%、。，．：；？！・ー―‐〜～…‥」』）》〉】〕］｝〙〗〛｣”’ゝゞヽヾ々〻"
                 U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ｡､") ||
           (c >= 0x31F0 && c <= 0x31FF);  // small katakana extensions
}

// Characters no line may end with: opening brackets and quotes.
bool NoLineEnd(char32_t c) { return In(c, U"([{「『（《〈【〔［｛〘〖〚｢“‘"); }

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Chinese and Japanese characters, whose lines may break between any two of them; Korean breaks at
// spaces, like the Latin scripts.
bool BreaksAnywhere(char32_t c) {
    const bool hangulJamo = c >= 0x3130 && c <= 0x318F;
    return !hangulJamo && ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                           (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000);
}

// Whether a line may end between `before` and `after`.
bool MayBreak(char32_t before, char32_t after) {
    if (IsSpace(after) || NoLineStart(after) || NoLineEnd(before)) return false;
    return IsSpace(before) || BreaksAnywhere(before) || BreaksAnywhere(after);
}

struct Character {
    size_t start = 0;
    char32_t code = 0;
};

// Characters [from, to) of the paragraph, without the spaces at the end.
std::string_view Piece(std::string_view paragraph, const std::vector<Character>& chars, size_t from, size_t to) {
    while (to > from && IsSpace(chars[to - 1].code)) --to;
    const size_t begin = chars[from].start;
    const size_t end = to < chars.size() ? chars[to].start : paragraph.size();
    return paragraph.substr(begin, to > from ? end - begin : 0);
}

// A paragraph's last line is never shorter than this many characters where the line above can give some.
constexpr size_t kShortestLastLine = 3;

size_t CharactersFrom(const std::vector<Character>& chars, size_t from) {
    return static_cast<size_t>(std::count_if(chars.begin() + static_cast<std::ptrdiff_t>(from), chars.end(),
                                             [](const Character& c) { return !IsSpace(c.code); }));
}

// When the line [start, breakAt) would leave a last line of one or two Chinese or Japanese characters
// ("す。"), an earlier break between two such characters that leaves a last line of at least three, still
// fitting the width; otherwise `breakAt`. Breaks at spaces are left alone.
size_t WithoutOrphan(std::string_view paragraph, const std::vector<Character>& chars, size_t start, size_t breakAt,
                     int width, const TextMeasure& measure) {
    if (breakAt >= chars.size() || IsSpace(chars[breakAt - 1].code) || CharactersFrom(chars, breakAt) >= kShortestLastLine)
        return breakAt;
    for (size_t at = breakAt - 1; at > start; --at) {
        if (!MayBreak(chars[at - 1].code, chars[at].code)) continue;
        if (IsSpace(chars[at - 1].code) || measure(Piece(paragraph, chars, at, chars.size())) > width) return breakAt;
        if (CharactersFrom(chars, at) >= kShortestLastLine) return at;
    }
    return breakAt;
}

void BreakParagraph(std::string_view paragraph, int width, const TextMeasure& measure, std::vector<Character>& chars,
                    std::string& out) {
    chars.clear();
    for (size_t at = 0, next = 0; at < paragraph.size(); at = next) chars.push_back({at, Decode(paragraph, at, next)});
    size_t start = 0;
    while (start < chars.size()) {
        // The longest line from `start` that fits, ending where a break is allowed.
        size_t breakAt = 0;
        size_t end = start + 1;
        for (; end <= chars.size(); ++end) {
            if (end > start + 1 && measure(Piece(paragraph, chars, start, end)) > width) break;
            if (end == chars.size() || MayBreak(chars[end - 1].code, chars[end].code)) breakAt = end;
        }
        if (end > chars.size()) breakAt = chars.size();  // the rest fits
        else if (breakAt != 0) breakAt = WithoutOrphan(paragraph, chars, start, breakAt, width, measure);
        if (breakAt == 0) {
            // No allowed break fits: cut the word, still keeping the punctuation rules where the line allows.
            const size_t fits = std::max(start + 1, end - 1);
            breakAt = fits;
            for (size_t at = fits; at > start; --at) {
                if (!NoLineStart(chars[at].code) && !NoLineEnd(chars[at - 1].code)) {
                    breakAt = at;
                    break;
                }
            }
        }
        if (!out.empty() && out.back() != '\n') out += '\n';
        out += Piece(paragraph, chars, start, breakAt);
        start = breakAt;
        while (start < chars.size() && IsSpace(chars[start].code)) ++start;
    }
}

}  // namespace

std::string BreakLines(std::string_view text, int width, const TextMeasure& measure) {
    std::string out;
    out.reserve(text.size() + 8);
    std::vector<Character> chars;
    for (size_t from = 0;;) {
        const size_t feed = text.find('\n', from);
        BreakParagraph(text.substr(from, feed == std::string_view::npos ? std::string_view::npos : feed - from), width, measure,
                       chars, out);
        if (feed == std::string_view::npos) break;
        out += '\n';
        from = feed + 1;
    }
    return out;
}
