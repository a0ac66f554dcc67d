// The cast generator: a pose composed from a look, a kit and shared parts, and the errors of bad recipes.
#include "artbuild/SvgRoot.hpp"
#include "tools/ToolTestFiles.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Counts occurrences by searching again one character after each hit, so overlapping matches count
// as well.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// A tiny cast: one person, a kit, three parts (one used twice, one with an unknown colour for the errors).
class CastFixture {
public:
    // Writes a complete, valid cast into a scratch folder of its own. Tests add a pose or
    // overwrite one of these files, so each failure comes from the single thing they changed.
    CastFixture() {
        fs::create_directories(scratch.path() / "people");
        fs::create_directories(scratch.path() / "parts");
        fs::create_directories(scratch.path() / "kits");
        fs::create_directories(scratch.path() / "poses");
        // The rig has its origin at the figure's feet and y grows downwards, so joints on the body
        // have negative y. The hat slot is deliberately empty.
        Write("people/kid.look",
              "# a child\n"
              "colour skin #f9d6b4\n"
              "colour shirt #ff0000  # red\n"
              "joint hip 0 -50\n"
              "joint shoulder 10 -80\n"
              "slot top shirt\n"
              "slot hat none\n"
              "scale 2\n");
        // Shares slot and joint names with the first person but has other values, which shows
        // whose look is in force inside a group.
        Write("people/dad.look", "colour shirt #00ff00\njoint shoulder 20 -160\nslot top shirt\nscale 1.5\n");
        Write("parts/shirt.svg", "<!-- a shirt -->\n<rect width=\"20\" height=\"30\" fill=\"{shirt}\"/>\n");
        Write("parts/arm.svg", "<g>\n  <circle r=\"4\" fill=\"{skin}\"/>\n</g>\n");
        // The unknown colour is on the second line, so an error has to point there and not merely
        // at the file.
        Write("parts/odd.svg", "<rect/>\n<rect fill=\"{tint}\"/>\n");
        Write("kits/arms.kit", "part arm @shoulder\npart arm @shoulder flip\n");
    }

    fs::path Write(const std::string& name, const std::string& text) const { return scratch.Write(name, text); }
    fs::path Dir() const { return scratch.path(); }

    ScratchDir scratch;
};

TEST(Castgen, ComposesThePoseFromTheLookKitsAndParts) {
    CastFixture cast;
    // One pose covers slots, an empty slot, a kit inside a turned group, another person, a clipped
    // group with its own colour, and finally the plain part again to show that nothing leaked out
    // of the groups.
    const fs::path pose = cast.Write("poses/wave.pose",
                                     "person kid\n"
                                     "size 120 200\n"
                                     "pivot 0.5 0\n"
                                     "colour skin #123456\n"
                                     "part $top @hip at 0 -10 rotate 15\n"
                                     "part $hat\n"
                                     "group @hip rotate 90 scale 0.5\n"
                                     "  include arms\n"
                                     "end\n"
                                     "group as dad\n"
                                     "  part $top @shoulder\n"
                                     "end\n"
                                     "group clip 0 -40 50 60 5\n"
                                     "  colour shirt #0000ff\n"
                                     "  part $top\n"
                                     "end\n"
                                     "part $top\n");
    const fs::path svg = cast.Dir() / "out" / "wave.svg";
    const fs::path depfile = cast.Dir() / "out" / "wave.svg.d";
    // The fourth argument asks for a dependency file; the error tests leave it out.
    const CommandResult result =
        RunTool("castgen", {cast.Dir().string(), pose.string(), svg.string(), depfile.string()});
    ASSERT_EQ(result.exitCode, 0) << result.errors;

    const std::string text = FileText(svg);
    const SvgRoot root = ReadSvgRoot(text, svg.string());
    EXPECT_EQ(root.attributes.at("width"), "120");
    EXPECT_EQ(root.attributes.at("height"), "200");
    EXPECT_EQ(root.attributes.at("viewBox"), "0 0 120 200");
    // The pivot is a fraction of the picture measured from the bottom left. For 120 by 200, "0.5
    // 0" is the point (0.5 * 120, 200) = (60,200) in SVG coordinates, which is the translation
    // expected next.
    EXPECT_EQ(PivotSidecarText(*ReadPivot(root, svg.string())), "0.5 0\n");

    // The figure stands on the pivot, scaled by the look; the slot's part carries the look's colour, the
    // pose's override wins over the look, and an empty slot draws nothing.
    EXPECT_NE(text.find("<g transform=\"translate(60,200) scale(2,2)\">"), std::string::npos) << text;
    // The part's own offset is added to its joint: hip (0,-50) and "at 0 -10" give (0,-60). The
    // rotation comes after the translation, so the part turns about that point.
    EXPECT_NE(text.find("<g transform=\"translate(0,-60) rotate(15)\"><rect width=\"20\" height=\"30\" fill=\"#ff0000\"/>"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("a shirt"), std::string::npos) << "the part's leading comment stays out";
    // A group turns about its joint; its parts keep rig coordinates, and the same part is the same fragment.
    EXPECT_NE(text.find("<g transform=\"translate(0,-50) rotate(90) scale(0.5,0.5) translate(0,50)\">"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<g transform=\"translate(10,-80)\"><g>\n  <circle r=\"4\" fill=\"#123456\"/>\n</g></g>"),
              std::string::npos)
        << text;
    // The flip mirrors the part about its joint by a negative x scale; the fragment inside is
    // unchanged.
    EXPECT_NE(text.find("<g transform=\"translate(10,-80) scale(-1,1)\"><g>\n  <circle r=\"4\" fill=\"#123456\"/>"),
              std::string::npos)
        << text;
    // Both arms come from the single kit line, each with the pose's skin colour in place of the
    // look's.
    EXPECT_EQ(Count(text, "<circle r=\"4\" fill=\"#123456\"/>"), 2u);
    // A group drawn as another person takes that person's build, joints, slots and colours.
    EXPECT_NE(text.find("<g transform=\"translate(0,0) scale(1.5,1.5)\">\n<g transform=\"translate(20,-160)\"><rect "
                        "width=\"20\" height=\"30\" fill=\"#00ff00\"/>"),
              std::string::npos)
        << text;

    // A group's own colour lines hold inside it only; its clip cuts its lines to a rounded rectangle.
    EXPECT_NE(text.find("<defs><clipPath id=\"clip1\"><rect x=\"0\" y=\"-40\" width=\"50\" height=\"60\" rx=\"5\"/>"
                        "</clipPath></defs><g clip-path=\"url(#clip1)\">\n<g transform=\"translate(0,0)\"><rect "
                        "width=\"20\" height=\"30\" fill=\"#0000ff\"/></g>\n</g></g>\n<g transform=\"translate(0,0)\">"
                        "<rect width=\"20\" height=\"30\" fill=\"#ff0000\"/>"),
              std::string::npos)
        << text;

    const std::string dependencies = FileText(depfile);
    // A search backwards from position 0 can match only at the start, so this checks that the
    // rule's target is the SVG.
    EXPECT_EQ(dependencies.rfind(svg.string() + ":", 0), 0u) << dependencies;
    // Includes files that the pose names only indirectly, through the kit, a slot or "group as";
    // if one were missing, an edit to it would not trigger a rebuild.
    for (const char* input : {"poses/wave.pose", "kits/arms.kit", "people/kid.look", "people/dad.look", "parts/shirt.svg",
                              "parts/arm.svg"}) {
        EXPECT_NE(dependencies.find((cast.Dir() / input).string()), std::string::npos) << input;
    }
    // An unused part must stay out, or changing it would rebuild poses that do not draw it.
    EXPECT_EQ(dependencies.find("odd.svg"), std::string::npos);
}

TEST(Castgen, BadRecipesNameTheFileAndLineAndWriteNothing) {
    struct Case {
        std::string pose;
        std::string where;  // file (relative to the cast folder) and line
        std::string message;
    };
    const std::string head = "person kid\nsize 10 10\n";
    const std::vector<Case> cases = {
        {head + "part shirt rotate\n", "poses/bad.pose:3", "rotate needs degrees"},
        {head + "part shirt at 1 x\n", "poses/bad.pose:3", "at \"x\" is not a number"},
        {head + "part shirt wobble\n", "poses/bad.pose:3", "unknown option \"wobble\""},
        {head + "dance\n", "poses/bad.pose:3", "unknown statement \"dance\""},
        {head + "part sleeve\n", "poses/bad.pose:3", "no part \"sleeve\""},
        {head + "part $shoes\n", "poses/bad.pose:3", "has no slot \"shoes\""},
        {head + "part arm @knee\n", "poses/bad.pose:3", "has no joint \"knee\""},
        {head + "\npart odd\n", "poses/bad.pose:4", "parts/odd.svg:2) uses colour {tint}"},
        {head + "group\npart shirt\n", "poses/bad.pose:3", "group is never ended"},
        {head + "end\n", "poses/bad.pose:3", "end without a group"},
        {head + "include legs\n", "poses/bad.pose:3", "no kit \"legs\""},
        {head + "group clip 0 0 10\nend\n", "poses/bad.pose:3", "clip needs X Y WIDTH HEIGHT"},
        {head + "group\n  size 5 5\nend\n", "poses/bad.pose:4", "\"size\" inside a group"},
        {head + "group as nobody\nend\n", "poses/bad.pose:3", "no look for person \"nobody\""},
        {head + "colour skin pink\n", "poses/bad.pose:3", "colour \"pink\" is not #rgb or #rrggbb"},
        {head + "pivot 0.5 2\n", "poses/bad.pose:3", "pivot must be two numbers in 0..1"},
        {"# nobody\nperson ghost\nsize 10 10\n", "poses/bad.pose:2", "no look for person \"ghost\""},
        {"person kid\n", "poses/bad.pose", "no \"size WIDTH HEIGHT\" line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        // A new cast for each case, so an output left by one cannot hide or fake the result of
        // another.
        CastFixture cast;
        const fs::path pose = cast.Write("poses/bad.pose", c.pose);
        const fs::path svg = cast.Dir() / "bad.svg";
        const CommandResult result = RunTool("castgen", {cast.Dir().string(), pose.string(), svg.string()});
        EXPECT_EQ(result.exitCode, 1);
        // The location must be followed by a colon and a space. A pose without a size has no line
        // to blame, so there the bare file name is expected.
        EXPECT_NE(result.errors.find((cast.Dir() / c.where).string() + ": "), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
        // A half-written picture would look up to date to a build, so a failed run must leave none
        // behind.
        EXPECT_FALSE(fs::exists(svg));
    }
}

TEST(Castgen, BadLooksKitsAndPartsNameTheirOwnFileAndLine) {
    struct Case {
        std::string file;
        std::string text;
        std::string where;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"people/kid.look", "colour skin #fff\njoint hip 0\n", "people/kid.look:2", "expected \"joint NAME X Y\""},
        {"kits/arms.kit", "part arm\nperson kid\n", "kits/arms.kit:2", "a pose has one person"},
        {"kits/arms.kit", "part arm\ngroup @shoulder\npart arm\n", "kits/arms.kit:2", "group is never ended"},
        {"parts/arm.svg", "<!-- an arm -->\n<g>\n<circle/>\n", "parts/arm.svg:2", "<g> is never closed"},
        {"parts/arm.svg", "<g>\n</rect>\n", "parts/arm.svg:2", "</rect> closes <g>"},
        {"parts/arm.svg", "<rect fill=\"{sk in}\"/>\n", "parts/arm.svg:1", "placeholder {sk in} is not a colour name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CastFixture cast;
        // Replaces one of the valid files from the fixture and leaves the rest intact.
        cast.Write(c.file, c.text);
        // This small pose reaches every kind of file: the person loads the look, the include loads
        // the kit, and the kit loads the arm part.
        const fs::path pose = cast.Write("poses/p.pose", "person kid\nsize 10 10\ninclude arms\n");
        const CommandResult result =
            RunTool("castgen", {cast.Dir().string(), pose.string(), (cast.Dir() / "p.svg").string()});
        EXPECT_EQ(result.exitCode, 1);
        // Stricter than the pose errors above: the message must follow its location directly, so
        // the broken file itself is named first and not the pose that led to it.
        EXPECT_NE(result.errors.find((cast.Dir() / c.where).string() + ": " + c.message), std::string::npos)
            << result.errors;
    }
}

}  // namespace
