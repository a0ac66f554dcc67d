// The Work 1 text tables (hints and answers, items): whatever the bytes, reading them loses nothing:
// writing the rows back, fields joined by ";" and rows by line feeds, gives the text again, less the
// carriage return each line may end in.
#include <cstdlib>
#include <string>

#include "FuzzKit.hpp"
#include "work1/SemicolonTable.hpp"

namespace {
// The text as the rows should give it back: one carriage return dropped from the end of each line.
std::string WithoutLineEndReturns(std::string_view text) {
    std::string kept;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool closed = end != std::string_view::npos;
        if (!closed) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        kept.append(line);
        if (closed) kept += '\n';
        start = end + 1;
    }
    return kept;
}

std::string Written(const std::vector<TableRow>& rows) {
    std::string text;
    for (const TableRow& row : rows) {
        if (row.empty()) std::abort();  // every row has at least its first field
        for (size_t i = 0; i < row.size(); ++i) text.append(i ? ";" : "").append(row[i]);
        text += '\n';
    }
    return text;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUp();
    const std::string_view text = fuzz::Text(data, size);
    std::string expected = WithoutLineEndReturns(text);
    // The last line needs no line feed; a last line of nothing but a carriage return is a line all the same.
    if (!text.empty() && text.back() != '\n') expected += '\n';
    if (Written(ReadSemicolonTable(text)) != expected) std::abort();
    return 0;
}
