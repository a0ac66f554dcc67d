// A small reader of the root <svg> tag: just enough XML to find the element and its attributes.
#include "artbuild/SvgRoot.hpp"

#include "ToolError.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

namespace {

// Scans the text with one forward cursor, at_, and stops where the root's start tag ends, so
// nothing after that tag is checked. The prolog must be skipped first, because that leaves the
// cursor just behind the opening bracket, where the element name is read. The attributes gathered
// then feed the pivot reader, which turns data-pivot into two numbers, and the sidecar function
// turns those back into text.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '-' || c == '.';
}

// Keeps a view and a reference, not copies, so the text and the file name must outlive the reader.
// ReadSvgRoot meets this by using it as a temporary.
class TagReader {
public:
    TagReader(std::string_view text, const std::string& file) : text_(text), file_(file) {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
            at_ = 3;  // byte order mark
        }
    }

    SvgRoot Read() {
        SkipProlog();
        SvgRoot root;
        root.line = Line();
        const std::string name = Name();
        if (name != "svg" && !name.ends_with(":svg")) {
            Fail(root.line, "the root element is <" + name + ">, not <svg>");
        }
        // At the end of the input Rest() is empty and Name() fails, so a tag cut short raises an
        // error and the loop cannot spin.
        for (;;) {
            SkipSpaces();
            if (Rest().starts_with(">") || Rest().starts_with("/>")) {
                return root;
            }
            const int line = Line();
            const std::string attribute = Name();
            SkipSpaces();
            Expect('=', attribute);
            SkipSpaces();
            const char quote = at_ < text_.size() ? text_[at_] : '\0';
            if (quote != '"' && quote != '\'') {
                Fail(line, "attribute " + attribute + " has no quoted value");
            }
            // Only the quote character that opened the value ends it, so the other kind, a '>' or
            // a line break may stand inside. In a="x" the cursor is at 2 and end is 4, which
            // leaves one character as the value.
            const std::size_t end = text_.find(quote, at_ + 1);
            if (end == std::string_view::npos) {
                Fail(line, "attribute " + attribute + " has no closing quote");
            }
            if (!root.attributes.emplace(attribute, std::string(text_.substr(at_ + 1, end - at_ - 1))).second) {
                Fail(line, "attribute " + attribute + " appears twice");
            }
            at_ = end + 1;
        }
    }

private:
    [[noreturn]] void Fail(int line, const std::string& message) const { throw ToolError(file_, line, message); }

    std::string_view Rest() const { return text_.substr(at_); }

    int Line() const { return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + at_, '\n')); }

    void SkipSpaces() {
        while (at_ < text_.size() && IsSpace(text_[at_])) {
            ++at_;
        }
    }

    void SkipPast(std::string_view end, const std::string& what) {
        const std::size_t found = text_.find(end, at_);
        if (found == std::string_view::npos) {
            Fail(Line(), what + " is not closed");
        }
        at_ = found + end.size();
    }

    // XML declaration, processing instructions, comments and a doctype (with its internal subset) before the root.
    void SkipProlog() {
        for (;;) {
            SkipSpaces();
            if (Rest().starts_with("<?")) {
                SkipPast("?>", "a processing instruction");
            } else if (Rest().starts_with("<!--")) {
                SkipPast("-->", "a comment");
            } else if (Rest().starts_with("<!")) {
                const std::size_t bracket = text_.find('[', at_);
                const std::size_t close = text_.find('>', at_);
                // With an internal subset, the first '>' may belong to a declaration inside the
                // brackets, so the cursor passes ']' before looking for the '>' that ends the
                // doctype. A '[' beyond the first '>' is part of later text and is ignored.
                if (bracket != std::string_view::npos && bracket < close) {
                    at_ = bracket;
                    SkipPast("]", "the doctype");
                }
                SkipPast(">", "the doctype");
            } else if (Rest().starts_with("<")) {
                ++at_;
                return;
            } else {
                Fail(Line(), at_ < text_.size() ? "text before the root element" : "no root element");
            }
        }
    }

    std::string Name() {
        const std::size_t start = at_;
        while (at_ < text_.size() && IsNameChar(text_[at_])) {
            ++at_;
        }
        if (at_ == start) {
            Fail(Line(), "malformed <svg> tag");
        }
        return std::string(text_.substr(start, at_ - start));
    }

    void Expect(char c, const std::string& attribute) {
        if (at_ >= text_.size() || text_[at_] != c) {
            Fail(Line(), "attribute " + attribute + " has no value");
        }
        ++at_;
    }

    std::string_view text_;
    const std::string& file_;
    // Must not pass text_.size(): Rest() calls substr, which throws beyond the end.
    std::size_t at_ = 0;
};

// Given no precision, to_chars writes the shortest digits that read back as the same double, and
// the fixed format rules out exponents. Adding 0.0 turns negative zero into zero, so a pivot given
// as "-0" is written as 0.
std::string Decimal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace

SvgRoot ReadSvgRoot(std::string_view text, const std::string& file) { return TagReader(text, file).Read(); }

std::optional<Pivot> ReadPivot(const SvgRoot& root, const std::string& file) {
    const auto found = root.attributes.find("data-pivot");
    if (found == root.attributes.end()) {
        return std::nullopt;
    }
    const std::string& text = found->second;
    std::istringstream words(text);
    std::vector<double> values;
    for (std::string word; words >> word;) {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::fixed);
        // The number must use up the whole word: "0.5,0" stops at the comma, and "1e-1" at the e
        // because the fixed format takes no exponent.
        if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > 1) {
            // Emptying the list makes the size test below catch bad words too. Otherwise "0.5 0 x"
            // would pass on its first two values.
            values.clear();
            break;
        }
        values.push_back(value);
    }
    if (values.size() != 2) {
        throw ToolError(file, root.line,
                        "data-pivot \"" + text + "\" must be two numbers in 0..1, \"X Y\" from the left and bottom edges");
    }
    return Pivot{values[0], values[1]};
}

std::string PivotSidecarText(Pivot pivot) { return Decimal(pivot.x) + " " + Decimal(pivot.y) + "\n"; }
