// Art files: reading the root <svg> tag and its pivot, and the artpivot tool that writes the sidecar.
#include "artbuild/SvgRoot.hpp"
#include "ToolError.hpp"
#include "tools/ToolTestFiles.hpp"
#include "CaseName.hpp"

#include <gtest/gtest.h>

namespace {

// Takes an art file's text through three steps: ReadSvgRoot finds the root tag with its line and
// attributes, ReadPivot takes an optional pivot from them, and PivotSidecarText turns that into
// the sidecar's line. Tables of short texts check the steps in memory, with good and bad input
// kept apart. The last tests run the artpivot program on real files, once twice over the same
// sidecar, because a second run has to undo what no longer holds.
struct GoodSvg {
    const char* name;
    const char* text;
    int line;
};

class SvgRootReads : public testing::TestWithParam<GoodSvg> {};

// Every row gives the same width and height, so the rows differ only in what surrounds or spells
// the tag. A missing attribute makes at() throw, which fails the case too.
TEST_P(SvgRootReads, FindsTheRootPastTheProlog) {
    const SvgRoot root = ReadSvgRoot(GetParam().text, "art.svg");
    EXPECT_EQ(root.line, GetParam().line);
    EXPECT_EQ(root.attributes.at("width"), "160");
    EXPECT_EQ(root.attributes.at("height"), "90");
}

INSTANTIATE_TEST_SUITE_P(Prologs, SvgRootReads, testing::Values(
    GoodSvg{"Bare", R"(<svg width="160" height="90"/>)", 1},
    GoodSvg{"Declaration", "<?xml version=\"1.0\"?>\n<svg width=\"160\" height=\"90\"></svg>", 2},
    GoodSvg{"ByteOrderMark", "\xEF\xBB\xBF<svg width='160' height='90'></svg>", 1},
    GoodSvg{"Comments", "<!-- a > b -->\n<!-- <svg width=\"1\"> -->\n<svg\n  width=\"160\"\n  height = '90'>", 3},
    GoodSvg{"Doctype", "<!DOCTYPE svg [ <!ENTITY a \"<b>\"> ]>\n<svg height=\"90\" width=\"160\">", 2},
    GoodSvg{"Prefixed", R"(<svg:svg xmlns:svg="http://www.w3.org/2000/svg" width="160" height="90"/>)", 1}),
    [](const testing::TestParamInfo<GoodSvg>& info) { return std::string(info.param.name); });

struct BadSvg {
    const char* text;
    const char* says;
};

class SvgRootErrors : public testing::TestWithParam<BadSvg> {};

// The inner call runs first, so a malformed tag is reported before its pivot is looked at, and one
// table can serve both functions.
TEST_P(SvgRootErrors, NameTheFileLineAndFault) {
    try {
        ReadPivot(ReadSvgRoot(GetParam().text, "art.svg"), "art.svg");
        FAIL() << "accepted: " << GetParam().text;
    } catch (const ToolError& error) {
        const std::string message = error.what();
        // Checks the file name only; the line is checked in the rows whose expected text begins
        // with a colon and number.
        EXPECT_EQ(message.rfind("art.svg", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    }
}

// A pivot is two numbers split by white space, each from 0 to 1. The comma form fails for its
// separator, and 5e-1 fails although it equals 0.5, because exponents are not accepted.
INSTANTIATE_TEST_SUITE_P(Tags, SvgRootErrors, testing::Values(
    BadSvg{"", "no root element"},
    BadSvg{"just text", "text before the root element"},
    BadSvg{"<html><svg/></html>", ":1: the root element is <html>, not <svg>"},
    BadSvg{"<!-- never closed <svg/>", "a comment is not closed"},
    BadSvg{"\n<svg width=160>", ":2: attribute width has no quoted value"},
    BadSvg{"<svg width=\"160>", "attribute width has no closing quote"},
    BadSvg{"<svg width>", "attribute width has no value"},
    BadSvg{"<svg width=\"1\" width=\"2\">", "attribute width appears twice"},
    BadSvg{"<svg data-pivot=\"0.5\">", "data-pivot \"0.5\" must be two numbers in 0..1"},
    BadSvg{"<svg data-pivot=\"0.5 0 1\">", "data-pivot \"0.5 0 1\""},
    BadSvg{"<svg data-pivot=\"1.5 0\">", "data-pivot \"1.5 0\""},
    BadSvg{"<svg data-pivot=\"0.5 -0.1\">", "data-pivot \"0.5 -0.1\""},
    BadSvg{"<svg data-pivot=\"0.5,0\">", "data-pivot \"0.5,0\""},
    BadSvg{"<svg data-pivot=\"5e-1 0\">", "data-pivot \"5e-1 0\""},
    BadSvg{"<svg data-pivot=\"left bottom\">", "data-pivot \"left bottom\""}),
    [](const auto& info) { return CaseName(info.param.says); });

struct PivotCase {
    const char* attribute;
    const char* sidecar;
};

class PivotSidecar : public testing::TestWithParam<PivotCase> {};

// The attribute is put between double quotes, so a row's text must not contain one itself.
TEST_P(PivotSidecar, HoldsTwoPlainDecimals) {
    const std::string text = std::string("<svg data-pivot=\"") + GetParam().attribute + "\">";
    const std::optional<Pivot> pivot = ReadPivot(ReadSvgRoot(text, "art.svg"), "art.svg");
    // Guards the dereference below: an empty optional would make it undefined behaviour.
    ASSERT_TRUE(pivot);
    EXPECT_EQ(PivotSidecarText(*pivot), GetParam().sidecar);
}

// Numbers come out in their shortest plain form: 0.50 becomes 0.5, 1.0 becomes 1, and -0 loses its
// sign. 0.00001 must not turn into 1e-05, a form the reader itself rejects.
INSTANTIATE_TEST_SUITE_P(Pivots, PivotSidecar, testing::Values(
    PivotCase{"0.5 0", "0.5 0\n"},
    PivotCase{"  0.50\t1.0 ", "0.5 1\n"},
    PivotCase{"0.25 0.125", "0.25 0.125\n"},
    PivotCase{"-0 0.00001", "0 0.00001\n"}),
    [](const auto& info) { return CaseName(info.param.attribute); });

// The inner group's pivot is well formed, so it would be returned if children were searched. A
// root without one gives an empty optional, not an error.
TEST(SvgPivot, AbsentUnlessOnTheRoot) {
    const SvgRoot root = ReadSvgRoot(R"(<svg width="10"><g data-pivot="0.5 0"/></svg>)", "art.svg");
    EXPECT_FALSE(ReadPivot(root, "art.svg"));
}

// The comma and spaces in the names must survive the command line, and the output folder is not
// there before the first run.
TEST(ArtPivotTool, WritesTheSidecarAndRemovesAStaleOne) {
    ScratchDir scratch;
    const std::filesystem::path svg = scratch.Write("cup, big.svg", R"(<svg width="4" height="4" data-pivot="0.5 0"/>)");
    const std::filesystem::path sidecar = scratch.path() / "out dir" / "cup, big.pivot";

    CommandResult result = RunTool("artpivot", {svg.string(), sidecar.string()});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(FileText(sidecar), "0.5 0\n");

    // Same path, now without a pivot. The tool must succeed and delete the old sidecar, or a later
    // reader would still find 0.5 0.
    scratch.Write("cup, big.svg", R"(<svg width="4" height="4"/>)");
    result = RunTool("artpivot", {svg.string(), sidecar.string()});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(sidecar));
}

TEST(ArtPivotTool, RejectsABadPivotNamingTheFile) {
    ScratchDir scratch;
    const std::filesystem::path svg = scratch.Write("cup.svg", "<?xml version=\"1.0\"?>\n<svg data-pivot=\"middle\"/>");
    const std::filesystem::path sidecar = scratch.path() / "cup.pivot";

    const CommandResult result = RunTool("artpivot", {svg.string(), sidecar.string()});

    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.errors.find(svg.string() + ":2: data-pivot \"middle\""), std::string::npos) << result.errors;
    EXPECT_FALSE(std::filesystem::exists(sidecar));
}

}  // namespace
