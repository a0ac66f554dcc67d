// Reading a row of the language table.
#include "shell/Language.hpp"

// Moves one cursor along the line to fill ID, CN and EN in turn; "7,,Hi" gives "7", an empty CN
// and "Hi".
void Language::ReadData(std::string_view line) {
    std::string* fields[] = {&ID, &CN, &EN};
    size_t start = 0;
    for (std::string* field : fields) {
        // After a field with no comma behind it, start is one past the size, where substr would
        // throw.
        if (start > line.size()) {
            field->clear();
            continue;
        }
        const size_t comma = line.find(',', start);
        const size_t end = comma == std::string_view::npos ? line.size() : comma;
        field->assign(line.substr(start, end - start));
        start = end + 1;
    }
}
