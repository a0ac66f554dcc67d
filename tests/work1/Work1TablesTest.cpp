// Checks the Work 1 text tables (hints and answers, pictures, items) in every language, as the game reads them.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Consecutive lines that share one layout; `image` is the field holding an image name, or -1.
struct Block {
    size_t lines;
    size_t fields;
    // Counted from 0, as FieldOf counts, so 2 is the third field.
    int image;
};

// The blocks stand in file order and cover the file without gaps; LineCount and BlockOf both
// depend on that. A changed number of rows in the data needs the matching count changed here.
struct Table {
    const char* name;
    std::vector<Block> blocks;
};

// Label line, then stages 1 to 24: label;hint;answer.
const Table kHintAnswers{"HintAnswerDatabase", {{25, 3, -1}}};
// Header and pictures 1 to 32: label;description;image. Then hint keys 0 to 15: label;hint.
const Table kPictures{"PictureDatabase", {{33, 3, 2}, {16, 2, -1}}};
// Header and items 1 to 26: label;name;description;image.
const Table kItems{"ItemDatabase", {{27, 4, 3}}};

const Table* const kTables[] = {&kHintAnswers, &kPictures, &kItems};
// These are the suffixes of the file names. The first one is the reference the other languages are
// compared with.
const char* const kLanguages[] = {"jp", "en", "cn", "tw", "ko"};

// Keeps empty parts, so n separators always give n + 1 parts: "a;;b" gives three, and an empty
// text gives one empty part. The result is therefore never an empty vector.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == at)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Keeps the raw bytes next to the lines, because checks such as the final line feed can no longer
// be made once the text is split.
struct LoadedTable {
    std::string file;
    std::string bytes;
    std::vector<std::string> lines;
};

// Every line ends with "\n", so the final "\n" closes the last line rather than opening an empty one.
LoadedTable Load(const Table& table, const std::string& language) {
    LoadedTable t;
    t.file = std::string(table.name) + "_" + language + ".csv";
    // Binary mode keeps carriage returns from being translated away on Windows, where the check
    // for them would otherwise pass. A file that cannot be opened leaves bytes empty, which the
    // callers test for.
    std::ifstream in(GAME_SOURCE_DIR "/assets/csv/" + t.file, std::ios::binary);
    t.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    t.lines = Split(t.bytes, '\n');
    // "a\nb\n" splits into a, b and an empty part, which is dropped. Just one is removed, so an
    // extra blank line at the end still counts as a line.
    if (t.lines.back().empty()) t.lines.pop_back();
    return t;
}

// Lines are indexed from 0 in the code and reported from 1, as editors show them.
std::string Where(const LoadedTable& t, size_t line) { return t.file + " line " + std::to_string(line + 1); }

// Field n of a line, or "" when the line is shorter (the field-count check reports that).
std::string FieldOf(const std::string& line, size_t n) {
    const auto fields = Split(line, ';');
    return n < fields.size() ? fields[n] : std::string();
}

// Gives 25 for the hints, 33 + 16 = 49 for the pictures and 27 for the items.
size_t LineCount(const Table& table) {
    size_t count = 0;
    for (const Block& b : table.blocks) count += b.lines;
    return count;
}

// The block a line belongs to, or nullptr past the table's end.
const Block* BlockOf(const Table& table, size_t line) {
    // Makes the index relative to the next block by taking off the lines of the one passed. In the
    // pictures table, index 33 fails the first test, becomes 0 and falls in the second block;
    // index 49 runs off the end.
    for (const Block& b : table.blocks) {
        if (line < b.lines) return &b;
        line -= b.lines;
    }
    return nullptr;
}

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and code points past U+10FFFF included).
size_t FirstInvalidUtf8(const std::string& s) {
    // Smallest code point that needs a sequence of this length, indexed by length. A smaller
    // decoded value means an overlong form, such as the bytes C0 80 for 0.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        size_t length = 1;
        uint32_t code = lead;
        // The range of the lead byte gives the length, and the mask keeps its payload bits. E3 81
        // 82, for example, starts with 3, becomes 0xC1 after the second byte and 0x3042 after the
        // third.
        if (lead >= 0xF0 && lead < 0xF8) {
            length = 4, code = lead & 0x07;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3, code = lead & 0x0F;
        } else if (lead >= 0xC0 && lead < 0xE0) {
            length = 2, code = lead & 0x1F;
        } else if (lead >= 0x80) {
            // Reached by a continuation byte with no lead before it and by F8 to FF, which start
            // no sequence.
            return i;
        }
        if (length > 1) {
            // The sequence is cut off by the end of the text; checked first so that the loop below
            // stays within it.
            if (i + length > s.size()) return i;
            for (size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(s[i + k]);
                // A continuation byte has the top bits 10. The offset returned is that of the
                // sequence's lead byte, not of the byte that broke it.
                if ((next & 0xC0) != 0x80) return i;
                code = (code << 6) | (next & 0x3F);
            }
            if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
        }
        i += length;
    }
    return std::string::npos;
}

// Runs its tests once per pair of table and language, 3 times 5, so a failure names the file
// concerned.
class TableFile : public testing::TestWithParam<std::tuple<const Table*, const char*>> {
protected:
    void SetUp() override {
        table_ = std::get<0>(GetParam());
        loaded_ = Load(*table_, std::get<1>(GetParam()));
        // Fatal in SetUp, so the test body is skipped instead of reporting a string of follow-on
        // failures for an empty table.
        ASSERT_FALSE(loaded_.bytes.empty()) << loaded_.file << " is missing or empty";
    }
    const Table* table_ = nullptr;
    LoadedTable loaded_;
};

TEST_P(TableFile, IsUtf8WithoutByteOrderMarkInLineFeedLines) {
    const std::string& bytes = loaded_.bytes;
    // Needs its own check: the mark is valid UTF-8 and would pass the next one, yet it would
    // become part of the first label.
    EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF")) << loaded_.file << " starts with a byte-order mark";
    const size_t invalid = FirstInvalidUtf8(bytes);
    EXPECT_EQ(invalid, std::string::npos) << loaded_.file << ": not UTF-8 at byte " << invalid;
    const size_t cr = bytes.find('\r');
    EXPECT_EQ(cr, std::string::npos) << loaded_.file << ": carriage return at byte " << cr
                                     << " would end up inside the last field of its line";
    // Load accepts a last line without a line feed, so the line count would not reveal this.
    EXPECT_TRUE(bytes.ends_with('\n')) << loaded_.file << ": the last line has no line feed";
}

TEST_P(TableFile, HasTheLinesAndFieldsTheGameReads) {
    EXPECT_EQ(loaded_.lines.size(), LineCount(*table_)) << loaded_.file << ": wrong number of lines";
    for (size_t i = 0; i < loaded_.lines.size(); ++i) {
        const Block* block = BlockOf(*table_, i);
        // Lines past the table's end have no layout to compare with, and the count check above has
        // already failed for them.
        if (block == nullptr) break;
        const size_t fields = Split(loaded_.lines[i], ';').size();
        EXPECT_EQ(fields, block->fields) << Where(loaded_, i) << ": "
                                         << (fields > block->fields ? "a stray \";\" splits a text" : "fields missing");
    }
}

TEST_P(TableFile, HasNoEmptyOrFullWidthSemicolonTexts) {
    for (size_t i = 0; i < loaded_.lines.size(); ++i) {
        const auto fields = Split(loaded_.lines[i], ';');
        for (size_t f = 0; f < fields.size(); ++f) {
            // A field of nothing but spaces and tabs counts as empty too.
            EXPECT_NE(fields[f].find_first_not_of(" \t"), std::string::npos)
                << Where(loaded_, i) << " field " << f << " is empty";
            // Width-folding editors and normalisers turn "；" into ";", which would split the row.
            EXPECT_EQ(fields[f].find("\xEF\xBC\x9B"), std::string::npos)
                << Where(loaded_, i) << " field " << f << " holds a full-width semicolon";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Work1, TableFile, testing::Combine(testing::ValuesIn(kTables), testing::ValuesIn(kLanguages)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, hence names like ItemDatabase_ko.
                             return std::string(std::get<0>(info.param)->name) + "_" + std::get<1>(info.param);
                         });

// Takes the table alone as its parameter, since one test has to hold a language file against the
// reference.
class TableAcrossLanguages : public testing::TestWithParam<const Table*> {};

TEST_P(TableAcrossLanguages, HasTheSameRowsLabelsAndImagesInEveryLanguage) {
    const Table& table = *GetParam();
    const LoadedTable reference = Load(table, kLanguages[0]);
    ASSERT_FALSE(reference.bytes.empty()) << reference.file << " is missing or empty";
    for (const char* language : kLanguages) {
        const LoadedTable other = Load(table, language);
        // Fatal because the loop below uses one index for both files.
        ASSERT_EQ(other.lines.size(), reference.lines.size()) << other.file << " and " << reference.file
                                                              << " have different numbers of lines";
        for (size_t i = 0; i < other.lines.size(); ++i) {
            EXPECT_EQ(FieldOf(other.lines[i], 0), FieldOf(reference.lines[i], 0))
                << Where(other, i) << ": label differs from " << reference.file;
            const Block* block = BlockOf(table, i);
            // Rows without an image field stop here; this also keeps the -1 from being turned into
            // a huge unsigned index below.
            if (block == nullptr || block->image < 0) continue;
            EXPECT_EQ(FieldOf(other.lines[i], block->image), FieldOf(reference.lines[i], block->image))
                << Where(other, i) << ": image name differs from " << reference.file;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Work1, TableAcrossLanguages, testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param->name); });

class ItemImages : public testing::TestWithParam<const char*> {};

TEST_P(ItemImages, FollowTheCatalogueShape) {
    const LoadedTable items = Load(kItems, GetParam());
    ASSERT_EQ(items.lines.size(), LineCount(kItems)) << items.file << ": wrong number of lines";
    // Used with regex_match, which has to match the whole name: m72_shaver_pop fits, while a
    // folder in front or an extension behind does not.
    const std::regex shape("m[0-9]+_[A-Za-z0-9]+_pop");
    for (size_t i = 1; i < items.lines.size(); ++i) {
        const std::string image = FieldOf(items.lines[i], kItems.blocks[0].image);
        EXPECT_TRUE(std::regex_match(image, shape)) << Where(items, i) << ": image \"" << image
                                                    << "\" is not of the form m<number>_<word>_pop";
    }
}

INSTANTIATE_TEST_SUITE_P(Work1, ItemImages, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
