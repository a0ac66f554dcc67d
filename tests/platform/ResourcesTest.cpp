// Resource lookup: roots searched in order, the authored layout per prefix, interned images.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.hpp"
#include "platform/Resources.hpp"
#include "platform/RunState.hpp"

namespace {

// Checks resource lookup against files written to folders under the temp directory. Each test puts
// its own folder in front of the roots that Resources::Get() already has, then asks for resource
// paths and compares the text, image or refusal that comes back. Where a failure is expected, the
// log is quietened around it and switched on again afterwards. WritePng supplies the images: it
// writes the first 24 bytes of a PNG, up to the height, and no pixels, so the image tests rest on
// the header alone.
void WritePng(const std::filesystem::path& file, uint32_t w, uint32_t h) {
    std::filesystem::create_directories(file.parent_path());
    // Signature, chunk length and the IHDR tag fill bytes 0 to 15; the eight bytes left at zero
    // take width and height.
    unsigned char header[24] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int i = 0; i < 4; ++i) {
        // PNG numbers are big-endian: a width of 300, 0x12c, becomes 0, 0, 1, 0x2c.
        header[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
        header[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
    }
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<char*>(header), sizeof header);
}

TEST(ResourcesTest, ExtraRootComesFirstAndImagesAreInterned) {
    const auto root = std::filesystem::temp_directory_path() / "game-resources-test";
    std::filesystem::remove_all(root);
    WritePng(root / "art/cl,go/test_cl1.png", 300, 200);
    // The pivot comes from a text file beside the image, while the size comes from the PNG header.
    std::ofstream(root / "art/cl,go/test_cl1.pivot") << "0.5 0\n";
    std::filesystem::create_directories(root / "levels");
    std::ofstream(root / "levels/TestLevel.json") << "{}";
    std::filesystem::create_directories(root / "csv");
    std::ofstream(root / "csv/TestTable_en.csv") << "a;b\n";
    Resources& r = Resources::Get();
    r.AddRootFront(root);

    const Image* a = r.LoadImage("cl,go/test_cl1");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, r.LoadImage("cl,go/test_cl1")) << "the same path is the same image";
    EXPECT_EQ(a->nativeSize(), (Vec2{300, 200}));
    EXPECT_EQ(a->pivot(), (Vec2{0.5f, 0}));
    EXPECT_EQ(r.LoadText("LevelDatas/TestLevel", ResourceKind::Data), "{}");
    EXPECT_EQ(r.LoadText("CSV/TestTable_en", ResourceKind::Text), "a;b\n");
    Log::SetQuiet(true);
    EXPECT_EQ(r.LoadImage("cl,go/missing"), nullptr);
    // One side over the limit is enough for a refusal; the height of 20 would pass.
    WritePng(root / "art/cl,go/test_huge.png", 100000, 20);
    EXPECT_EQ(r.LoadImage("cl,go/test_huge"), nullptr) << "an image of absurd size is refused";
    // The limit is inclusive: a square of exactly kMaxImageSide still loads.
    WritePng(root / "art/cl,go/test_largest.png", kMaxImageSide, kMaxImageSide);
    EXPECT_NE(r.LoadImage("cl,go/test_largest"), nullptr);
    Log::SetQuiet(false);
    EXPECT_FALSE(r.Exists("LevelDatas/Missing", ResourceKind::Data));
}

TEST(ResourcesTest, AliasesMapPrefixesAndWholePaths) {
    const auto root = std::filesystem::temp_directory_path() / "game-resources-alias-test";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "tables");
    std::ofstream(root / "tables/t.json") << "[1]";
    std::ofstream(root / "whole.json") << "[2]";
    std::ofstream(root / "Data.json") << "[3]";
    const RunState run;  // the aliases set here are this run's alone
    Resources& r = Resources::Get();
    r.AddRootFront(root);
    // An alias ending in a slash swaps the prefix and keeps the rest, so Tables/t is read from
    // tables/t.json.
    r.SetAliases({{"Data", "whole"}, {"Tables/", "tables/"}});
    EXPECT_EQ(r.LoadText("Tables/t", ResourceKind::Data), "[1]");
    EXPECT_EQ(r.LoadText("Data", ResourceKind::Data), "[2]") << "a prefix without a slash is one whole path";
    // A new list replaces the old one, so an empty list drops both aliases.
    r.SetAliases({});
    EXPECT_EQ(r.LoadText("Data", ResourceKind::Data), "[3]") << "without aliases a path is the file's own";
    EXPECT_FALSE(r.Exists("Tables/t", ResourceKind::Data));
}

TEST(ResourcesTest, PathsLeavingTheRootsAreRefused) {
    const auto root = std::filesystem::temp_directory_path() / "game-resources-escape";
    std::filesystem::create_directories(root / "inside/levels");
    std::ofstream(root / "secret.json") << "{}";
    // The root is the inner folder, so secret.json exists one level above it and a false answer
    // means refusal, not absence.
    Resources::Get().AddRootFront(root / "inside");
    Log::SetQuiet(true);
    for (const char* path : {"LevelDatas/../../secret", "../secret", "/etc/passwd", "LevelDatas/..\\..\\secret"})
        EXPECT_FALSE(Resources::Get().Exists(path, ResourceKind::Data)) << path;
    Log::SetQuiet(false);
}

}  // namespace
