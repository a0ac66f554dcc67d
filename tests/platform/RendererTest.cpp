// The renderer seen through headless screenshots: rectangles, rotation, mirroring, alpha, texts and the text cache.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>

#include <unistd.h>

#include "platform/Device.hpp"
#include "platform/Engine.hpp"
#include "platform/FontFaces.hpp"
#include "platform/GameObject.hpp"
#include "platform/Graphic.hpp"
#include "platform/Log.hpp"
#include "platform/PngPixels.hpp"
#include "platform/Renderer.hpp"
#include "platform/Resources.hpp"
#include "platform/SdlPresenter.hpp"
#include "platform/Time.hpp"

// Counts every allocation through operator new, so a test can prove a frame allocates nothing.
namespace {
// Atomic because operator new may be called from any thread. The test framework allocates too, so
// only differences between two readings mean anything. Memory a C library takes directly from
// malloc is not counted.
std::atomic<long> allocations{0};
}
// Replaces the global operator for the whole test program. A size of 0 is raised to 1 because
// malloc(0) may return null, which would be taken for running out of memory here.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Goes through the single-object form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
// All the delete forms end in free, because the memory comes from malloc; mixing in another
// allocator would corrupt the heap.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// One folder per process: CTest runs the tests of this file side by side.
const std::filesystem::path& TestDir() {
    // Computed on the first call and kept, so setup, screenshots and teardown agree on one folder.
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("renderer-test-" + std::to_string(getpid()));
    return dir;
}

std::unique_ptr<SdlPresenter> HeadlessPresenter() {
    AppOptions options;
    options.headless = true;
    std::string error;
    auto presenter = CreateSdlPresenter(options, &error);
    // EXPECT and not ASSERT, since an ASSERT cannot be used in a function that returns a value. A
    // failed creation passes through the cast as null, and SetUp then stops the test.
    EXPECT_TRUE(presenter) << error;
    return std::unique_ptr<SdlPresenter>(dynamic_cast<SdlPresenter*>(presenter.release()));
}

// The position is local to the parent and names the pivot, which is the centre unless a test
// changes it. Without a sprite the rectangle is a plain area of its colour. Siblings created later
// are drawn in front.
GameObject* Rect(Engine& engine, const char* name, Vec2 pos, Vec2 size, Color color, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent);
    o->transform.sizeDelta = size;
    o->transform.localPosition = {pos.x, pos.y, 0};
    o->AddComponent<ImageComponent>()->color = color;
    return o;
}

// Returns the component, because the tests mostly change its fields; to destroy the text they go
// through its gameObject(). The pointer is good only until then.
TextComponent* Text(Engine& engine, const char* name, Vec2 pos, Vec2 size, const std::string& text, int fontSize) {
    GameObject* o = engine.CreateObject(name);
    o->transform.sizeDelta = size;
    o->transform.localPosition = {pos.x, pos.y, 0};
    auto* t = o->AddComponent<TextComponent>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

class RendererTest : public ::testing::Test {
protected:
    // A 20 x 10 sprite whose left half is red and right half blue, so mirroring and turning show. It is
    // opaque, so it is written without alpha and drawn without blending wherever that looks the same.
    static void SetUpTestSuite() {
        // The subfolders match the resource names: "RendererTest/halves" stands for
        // art/RendererTest/halves.png below the root added at the end of this function.
        std::filesystem::create_directories(TestDir() / "art" / "RendererTest");
        PngPixels halves{20, 10, {}};
        // Pixels are stored row by row from the top, so y has to be the outer loop.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) halves.pixels.push_back(x < 10 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255});
        std::string error;
        ASSERT_TRUE(WritePng(halves, TestDir() / "art" / "RendererTest" / "halves.png", &error)) << error;
        const PngPixels green{4, 4, std::vector<Rgba8>(16, Rgba8{0, 255, 0, 255})};
        ASSERT_TRUE(WritePng(green, TestDir() / "art" / "RendererTest" / "green.png", &error)) << error;
        const PngPixels blue{4, 4, std::vector<Rgba8>(16, Rgba8{0, 0, 255, 255})};
        ASSERT_TRUE(WritePng(blue, TestDir() / "art" / "RendererTest" / "blue.png", &error)) << error;
        Resources::Get().AddRootFront(TestDir());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(TestDir()); }

    void SetUp() override {
        // The clock is shared by the whole process, so each test starts it afresh.
        Time::Reset();
        // A new presenter for each test starts with empty caches, which the tests that count
        // renders and cached texts depend on.
        presenter = HeadlessPresenter();
        ASSERT_TRUE(presenter);
    }

    // Draws the current tree into a PNG and reads it back, so the file format is part of what is
    // tested. Each call overwrites the same file. After a failure it reports the error and returns
    // an empty picture.
    PngPixels Shot() {
        const auto file = TestDir() / "shot.png";
        std::string error;
        EXPECT_TRUE(presenter->Screenshot(engine, file, &error)) << error;
        auto png = ReadPng(file, &error);
        EXPECT_TRUE(png) << error;
        return png ? *png : PngPixels{};
    }
    // Canvas points have their origin at the centre with y up, pixels at the top left with y down:
    // (-200, 400) becomes column 160, row 240. Fractions are cut off. The right edge x = 360 and
    // the bottom edge y = -640 already fall one past the last pixel, so points must stay inside
    // them.
    static Rgba8 At(const PngPixels& png, Vec2 canvasPoint) {
        return png.At(static_cast<int>(canvasPoint.x + 360), static_cast<int>(640 - canvasPoint.y));
    }
    GameObject* Sprite(const char* name, Vec2 pos, Vec2 scale, float rotation) {
        // Ten times the picture's 20 x 10 pixels, so a sample well inside either half is far from
        // the seam. White leaves the picture's own colours unchanged.
        GameObject* o = Rect(engine, name, pos, {200, 100}, kWhite);
        // The same image object comes back for the same name, so all sprites made here share one
        // texture.
        o->GetComponent<ImageComponent>()->sprite = Resources::Get().LoadImage("RendererTest/halves");
        o->transform.localScale = {scale.x, scale.y, 1};
        o->transform.localRotationZ = rotation;
        return o;
    }

    Engine engine;
    // Declared after the engine, so it is destroyed first, while the engine it has drawn still
    // exists.
    std::unique_ptr<SdlPresenter> presenter;
};

::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected) {
    // The channels are widened to int, so the difference can be negative instead of wrapping
    // round. The margin of 3 absorbs rounding when colours are blended or scaled. Alpha is not
    // compared.
    auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    // Converted to int because a stream would print 8-bit values as characters.
    return ::testing::AssertionFailure() << "pixel (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
                                         << ") instead of (" << int{expected.r} << ", " << int{expected.g} << ", "
                                         << int{expected.b} << ")";
}

constexpr Rgba8 kBlackPixel{0, 0, 0, 255}, kGreyPixel{60, 60, 60, 255}, kRedPixel{255, 0, 0, 255},
    kBluePixel{0, 0, 255, 255}, kGreenPixel{0, 255, 0, 255}, kWhitePixel{255, 255, 255, 255};

TEST_F(RendererTest, ScreenshotShowsTheTreeAtKnownPoints) {
    // Grey and not black, so a point where nothing was drawn over it can be told from a canvas
    // that was never painted.
    Rect(engine, "Background", {0, 0}, {720, 1280}, {60 / 255.f, 60 / 255.f, 60 / 255.f, 1});
    Rect(engine, "Red", {-200, 400}, {200, 100}, kRed);
    GameObject* rotated = Rect(engine, "Rotated", {200, 400}, {200, 40}, kGreen);
    // Turned upright, the 200 x 40 rectangle covers x from 180 to 220 and y from 300 to 500. That
    // makes (200, 480) green, while (280, 400), which it would cover unturned, stays grey.
    rotated->transform.localRotationZ = 90;
    GameObject* pivoted = Rect(engine, "Pivoted", {-300, 100}, {100, 100}, kBlue);
    // With the pivot at its lower left corner it covers x from -300 to -200 and y from 100 to 200.
    pivoted->transform.pivot = {0, 0};
    Rect(engine, "Under", {200, 100}, {100, 100}, kBlue);
    // Half of red over the blue beneath gives about 128 red and 127 blue.
    Rect(engine, "HalfAlpha", {200, 100}, {100, 100}, {1, 0, 0, 0.5f});
    Rect(engine, "Invisible", {-200, 250}, {100, 100}, {1, 1, 1, 0});
    Rect(engine, "Inactive", {0, 250}, {100, 100}, kWhite)->SetActive(false);
    GameObject* parent = Rect(engine, "Parent", {200, 250}, {100, 100}, kRed);
    Rect(engine, "Child", {0, 0}, {50, 50}, kGreen, parent);
    Rect(engine, "Clipped", {360, -640}, {100, 100}, kWhite);  // three quarters lie outside the canvas
    Sprite("Sprite", {-200, -200}, {1, 1}, 0);
    Sprite("Mirrored", {-200, -400}, {-1, 1}, 0);
    Sprite("Turned", {200, -200}, {1, 1}, 90);
    // The mirroring applies before the turn: red moves from the left half to the right, and a
    // quarter turn counter-clockwise then carries the right half to the top. In the other order
    // red would end at the bottom.
    Sprite("MirroredTurned", {200, -400}, {-1, 1}, 90);
    Sprite("Tinted", {-200, -550}, {1, 1}, 0)->GetComponent<ImageComponent>()->color = {0.5f, 0.5f, 0.5f, 1};
    // The scale shrinks it to 100 x 50, so it covers x from 150 to 250 and the sample at 260 must
    // show the background.
    Sprite("Squashed", {200, -560}, {-0.5f, 0.5f}, 0);
    Sprite("Native", {0, -100}, {1, 1}, 0)->GetComponent<ImageComponent>()->SetNativeSize();
    // The file has no alpha, yet the faded tint must still cause blending: red becomes (255 + 60)
    // / 2, about 158, and the other channels 60 / 2 = 30.
    Sprite("HalfFaded", {-200, 0}, {1, 1}, 0)->GetComponent<ImageComponent>()->color = {1, 1, 1, 0.5f};
    // A 100 x 50 sprite turned by 45 degrees has a bounding box reaching about 53 units from its
    // centre each way. The sample offset (45, 45) is inside that box but about 64 units along the
    // sprite's long axis, past its end at 50, so the background must show there.
    Sprite("Slanted", {200, -50}, {0.5f, 0.5f}, 45);

    const PngPixels png = Shot();
    // The sizes are fatal checks because the samples below index into the picture on the
    // assumption of 720 x 1280.
    ASSERT_EQ(png.width, 720);
    ASSERT_EQ(png.height, 1280);
    const struct {
        const char* what;
        Vec2 point;
        Rgba8 expected;
    } cases[] = {
        {"inside a rectangle", {-200, 400}, kRedPixel},
        {"near its corner", {-295, 445}, kRedPixel},
        {"just outside its top", {-200, 456}, kGreyPixel},
        {"just outside its right", {-94, 400}, kGreyPixel},
        {"a rotated rectangle beyond its unrotated height", {200, 480}, kGreenPixel},
        {"beside a rotated rectangle, inside its unrotated width", {280, 400}, kGreyPixel},
        {"a rectangle pivoted at its corner extends up and right", {-210, 190}, kBluePixel},
        {"and not down and left", {-310, 90}, kGreyPixel},
        {"half alpha over another rectangle", {200, 100}, {128, 0, 127, 255}},
        {"alpha 0 draws nothing", {-200, 250}, kGreyPixel},
        {"an inactive object draws nothing", {0, 250}, kGreyPixel},
        {"a child in front of its parent", {200, 250}, kGreenPixel},
        {"its parent around it", {240, 290}, kRedPixel},
        {"clipped at the canvas corner", {350, -630}, kWhitePixel},
        {"a sprite's left half", {-250, -200}, kRedPixel},
        {"a sprite's right half", {-150, -200}, kBluePixel},
        {"mirrored: left half blue", {-250, -400}, kBluePixel},
        {"mirrored: right half red", {-150, -400}, kRedPixel},
        {"turned 90 degrees: its left half at the bottom", {200, -250}, kRedPixel},
        {"turned 90 degrees: its right half at the top", {200, -150}, kBluePixel},
        {"mirrored and turned: its left half at the top", {200, -350}, kRedPixel},
        {"mirrored and turned: its right half at the bottom", {200, -450}, kBluePixel},
        {"a tinted sprite", {-250, -550}, {128, 0, 0, 255}},
        {"mirrored at half size: left quarter blue", {170, -560}, kBluePixel},
        {"mirrored at half size: right quarter red", {230, -560}, kRedPixel},
        {"mirrored at half size: nothing beyond", {260, -560}, kGreyPixel},
        {"native size: left half", {-5, -100}, kRedPixel},
        {"native size: right half", {5, -100}, kBluePixel},
        {"native size: nothing beyond its 20 pixels", {12, -100}, kGreyPixel},
        {"a half-faded opaque sprite blends with what is under it", {-250, 0}, {158, 30, 30, 255}},
        {"turned 45 degrees: its right half", {218, -32}, kBluePixel},
        {"turned 45 degrees: the corner of its bounding box shows what is under it", {245, -5}, kGreyPixel},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(At(png, c.point), c.expected)) << c.what;
}

TEST_F(RendererTest, EmptyCanvasIsBlackAtFullReferenceSize) {
    const PngPixels png = Shot();
    EXPECT_EQ(png.width, 720);
    EXPECT_EQ(png.height, 1280);
    EXPECT_TRUE(Near(At(png, {0, 0}), kBlackPixel));
}

TEST_F(RendererTest, MissingScreenshotFolderIsAClearError) {
    std::string error;
    EXPECT_FALSE(presenter->Screenshot(engine, TestDir() / "no-such-folder" / "shot.png", &error));
    // Only the end of the path is compared, since the temporary folder and the process number
    // vary.
    EXPECT_NE(error.find("no-such-folder/shot.png"), std::string::npos) << error;
}

// The bounding box of bright pixels inside a canvas rectangle, in canvas units (y up).
struct Ink {
    // The limits start inside out, so the first bright pixel replaces all four, and any() stays
    // false until there is one.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    bool any() const { return right >= left; }
};
// Rows run from the top of the area down, and the far edges are excluded, so the whole canvas from
// -360 to 360 covers columns 0 to 719. The area must lie within the picture.
Ink FindInk(const PngPixels& png, Vec2 lo, Vec2 hi) {
    Ink ink;
    for (int py = static_cast<int>(640 - hi.y); py < static_cast<int>(640 - lo.y); ++py)
        for (int px = static_cast<int>(lo.x + 360); px < static_cast<int>(hi.x + 360); ++px) {
            // Judged by the green channel alone: white and green texts count as ink, while red or
            // blue ones would not be found.
            if (png.At(px, py).g < 128) continue;
            // This is the pixel's upper left corner. The box takes in the whole pixel, so a single
            // bright one gives a width and height of 1 and not 0.
            const float x = static_cast<float>(px) - 360, y = 640 - static_cast<float>(py);
            ink = {std::min(ink.left, x), std::max(ink.right, x + 1), std::min(ink.bottom, y - 1), std::max(ink.top, y)};
        }
    return ink;
}

TEST_F(RendererTest, TextSitsWhereItsAlignmentSays) {
    // A 600 x 400 rectangle at the centre; "MM" at 60 units is far smaller, so every alignment shows.
    TextComponent* text = Text(engine, "Label", {0, 0}, {600, 400}, "MM", 60);
    for (int a = 0; a < 9; ++a) {
        text->alignment = static_cast<TextAlign>(a);
        const Ink ink = FindInk(Shot(), {-360, -640}, {360, 640});
        ASSERT_TRUE(ink.any()) << "alignment " << a;
        // The nine alignments are numbered row by row from the upper left: 5 gives column 2 and
        // row 1, the right side at middle height.
        const int column = a % 3, row = a / 3;
        // The gap between ink and the edge it should touch, or its offset from the centre. The
        // rectangle reaches from -300 to 300; all three are computed and the column picks one.
        const float horizontal[] = {ink.left + 300, (ink.left + ink.right) / 2, ink.right - 300};
        EXPECT_NEAR(horizontal[column], 0, column == 1 ? 6 : 12) << "alignment " << a << ": ink " << ink.left << " … " << ink.right;
        // A line's box reaches above the capitals and below the baseline: 17 to 30 units at this size.
        const float vertical[] = {200 - ink.top, -(ink.top + ink.bottom) / 2, ink.bottom + 200};
        // Above and below, the ink must lie inside the rectangle and close to its edge, so those
        // limits start at 0. In the middle row it may be off by 12 either way.
        const float lo[] = {0, -12, 0}, hi[] = {40, 12, 30};
        EXPECT_TRUE(vertical[row] > lo[row] && vertical[row] < hi[row])
            << "alignment " << a << ": ink " << ink.bottom << " … " << ink.top;
    }
}

TEST_F(RendererTest, JapaneseTextWrapsBetweenCharactersInsideItsRectangle) {
    // Thirteen full-width characters at 40 units need about 520 units, so a width of 300 takes two
    // lines. There is no space in the text, so the break has to fall between two characters.
    TextComponent* text = Text(engine, "Label", {0, 0}, {300, 400}, "会社をこっそり抜け出す作戦", 40);
    text->color = kGreen;
    const Ink wrapped = FindInk(Shot(), {-360, -640}, {360, 640});
    // Two units of slack beyond the rectangle's 300 for ink at its edges.
    EXPECT_LE(wrapped.right - wrapped.left, 302);
    EXPECT_GT(wrapped.top - wrapped.bottom, 80) << "two lines or more";

    text->wrap = false;
    const Ink oneLine = FindInk(Shot(), {-360, -640}, {360, 640});
    EXPECT_GT(oneLine.right - oneLine.left, 400) << "one line runs past the rectangle";
    EXPECT_LT(oneLine.top - oneLine.bottom, 50);
}

TEST_F(RendererTest, ABestFitTextShrinksUntilItsLinesFitTheRectangle) {
    const std::string longText = "会社をこっそり抜け出す作戦。部長が見ていない隙に、そっとドアまで歩こう。";
    const struct {
        const char* what;
        std::string text;
        bool wrap;
        int minSize;
        bool inside;  // the ink stays inside the 300 x 120 rectangle
    } cases[] = {
        {"wrapped lines shrink to the height", longText, true, 10, true},
        {"an unwrapped line shrinks to the width", "Slip away from the office unseen", false, 10, true},
        {"the smallest size is kept even when it overflows", longText, true, 40, false},
    };
    for (const auto& c : cases) {
        TextComponent* text = Text(engine, "Label", {0, 0}, {300, 120}, c.text, 40);
        text->wrap = c.wrap;
        // Measured before best fit is switched on. The check further down that this ink leaves the
        // rectangle shows that the text really needed shrinking; otherwise the case would prove
        // nothing.
        const Ink plain = FindInk(Shot(), {-360, -640}, {360, 640});
        text->resizeTextForBestFit = true;
        text->resizeTextMinSize = c.minSize;
        Log::SetQuiet(true);
        const Ink fitted = FindInk(Shot(), {-360, -640}, {360, 640});
        Log::SetQuiet(false);
        // The rectangle of 300 x 120 lies round the origin, so its edges are at 150 and 60 either
        // way.
        const bool inside = fitted.top <= 60 && fitted.bottom >= -60 && fitted.left >= -150 && fitted.right <= 150;
        EXPECT_EQ(inside, c.inside) << c.what << ": ink " << fitted.left << " … " << fitted.right << ", " << fitted.bottom
                                    << " … " << fitted.top;
        EXPECT_FALSE(plain.top <= 60 && plain.bottom >= -60 && plain.left >= -150 && plain.right <= 150) << c.what;
        // The next case draws in the same place, so this text has to go first or its ink would be
        // measured too.
        engine.Destroy(&text->gameObject());
        engine.Frame(1 / 60.f);
    }
    // A text that fits keeps its own size.
    TextComponent* text = Text(engine, "Label", {0, 0}, {300, 120}, "MM", 40);
    const Ink plain = FindInk(Shot(), {-360, -640}, {360, 640});
    text->resizeTextForBestFit = true;
    const Ink fitted = FindInk(Shot(), {-360, -640}, {360, 640});
    // An equal width means the size was neither reduced nor raised: best fit must not enlarge a
    // small text to fill its rectangle.
    EXPECT_EQ(fitted.right - fitted.left, plain.right - plain.left);
}

TEST_F(RendererTest, KoreanAndMixedTextsDraw) {
    const char* texts[] = {"몰래 빠져나가자", "タップ / 탭", "Slip away"};
    for (const char* s : texts) {
        TextComponent* text = Text(engine, "Label", {0, 0}, {600, 200}, s, 48);
        // Looks only inside the text's own 600 x 200 rectangle. The text is destroyed at the end
        // of each round, so its ink cannot pass for the next one's.
        EXPECT_TRUE(FindInk(Shot(), {-300, -100}, {300, 100}).any()) << s;
        engine.Destroy(&text->gameObject());
    }
}

TEST_F(RendererTest, ASizeTheFaceRefusesFailsOnlyItsOwnText) {
    // Drawn first, so the face is opened for it: the face must stay usable for the next text.
    Text(engine, "Huge", {0, 300}, {600, 200}, "大きすぎる", 100000);
    Text(engine, "Plain", {0, -300}, {600, 200}, "普通", 48);
    Log::SetQuiet(true);
    const PngPixels shot = Shot();
    Log::SetQuiet(false);
    // Searches the lower text's rectangle only, so whatever becomes of the huge text between y =
    // 200 and 400 does not count.
    EXPECT_TRUE(FindInk(shot, {-300, -400}, {300, -200}).any());
}

TEST_F(RendererTest, OnlyAChangedTextIsRenderedAgain) {
    TextComponent* text = Text(engine, "Label", {0, 0}, {400, 200}, "こんにちは", 40);
    // The first frame renders the text and the other two must reuse it.
    for (int i = 0; i < 3; ++i) presenter->Present(engine);
    EXPECT_EQ(presenter->textRenderCount(), 1);

    const struct {
        const char* change;
        std::function<void()> apply;
        int renders;  // how many renders the change costs
    } cases[] = {
        {"a new colour", [&] { text->color = {1, 0, 0, 1}; }, 1},
        {"a fade only changes the alpha", [&] { text->color.a = 0.5f; }, 0},
        {"position and scale move the same texture", [&] { text->gameObject().transform.localScale = {2, 2, 1}; }, 0},
        {"a new string", [&] { text->text = "さようなら"; }, 1},
        {"a new size", [&] { text->fontSize = 30; }, 1},
        {"a new alignment", [&] { text->alignment = TextAlign::UpperLeft; }, 1},
        {"a new font", [&] { text->font = "ko"; }, 1},
        {"a new rectangle width", [&] { text->gameObject().transform.sizeDelta.x = 300; }, 1},
        {"a new height leaves the lines as they are", [&] { text->gameObject().transform.sizeDelta.y = 100; }, 0},
        {"no wrapping", [&] { text->wrap = false; }, 1},
        {"no wrapping ignores the width", [&] { text->gameObject().transform.sizeDelta.x = 500; }, 0},
        {"best fit", [&] { text->resizeTextForBestFit = true; }, 1},
        {"a best-fit text is fitted again to a new height", [&] { text->gameObject().transform.sizeDelta.y = 80; }, 1},
    };
    // The cases share one text and build on each other, so their order matters. The width of 500
    // is free only because wrapping was switched off just before, and the height of 80 costs a
    // render, unlike the earlier height of 100, only because best fit is on by then.
    for (const auto& c : cases) {
        const int64_t before = presenter->textRenderCount();
        c.apply();
        presenter->Present(engine);
        // The second frame must cost nothing; a text rendered on every frame would show up as 2.
        presenter->Present(engine);
        EXPECT_EQ(presenter->textRenderCount() - before, c.renders) << c.change;
    }
}

TEST_F(RendererTest, DestroyedTextLeavesTheCache) {
    TextComponent* kept = Text(engine, "Kept", {0, 100}, {400, 100}, "残る", 40);
    TextComponent* gone = Text(engine, "Gone", {0, -100}, {400, 100}, "消える", 40);
    presenter->Present(engine);
    EXPECT_EQ(presenter->cachedTextCount(), 2u);
    engine.Destroy(&gone->gameObject());
    // A frame runs between the destruction and the next drawing, and only after both is the cache
    // expected to be smaller.
    engine.Frame(1 / 60.f);
    presenter->Present(engine);
    EXPECT_EQ(presenter->cachedTextCount(), 1u);
    // One render for each text in total: dropping the destroyed one must not cause the other to be
    // rendered again.
    EXPECT_EQ(presenter->textRenderCount(), 2) << "\"" << kept->text << "\" stays cached";
}

TEST_F(RendererTest, WhatAFullScreenOpaqueCoverHidesIsNeitherDecodedNorDrawn) {
    GameObject* behind = Sprite("Behind", {0, 0}, {1, 1}, 0);
    TextComponent* label = Text(engine, "Label", {0, 300}, {400, 100}, "下", 40);
    // Created last, so it is in front of the sprite and the label.
    GameObject* cover = Rect(engine, "Cover", {0, 0}, {720, 1280}, kGreen);
    const struct {
        const char* cover;
        std::function<void()> arrange;
        bool hides;
    } cases[] = {
        {"an opaque rectangle over the whole canvas", [] {}, true},
        {"faded", [&] { cover->GetComponent<ImageComponent>()->color.a = 0.9f; }, false},
        {"short of an edge", [&] { cover->transform.sizeDelta = {716, 1280}; }, false},
        {"turned a little", [&] { cover->transform.localRotationZ = 1; }, false},
        {"the opaque picture over the whole canvas",
         [&] { cover->GetComponent<ImageComponent>()->sprite = Resources::Get().LoadImage("RendererTest/green"); }, true},
    };
    for (const auto& c : cases) {
        // The image object is shared and outlives the presenter, so replacing the presenter must
        // also clear the texture the image points to. The render count starts from 0 again.
        presenter = HeadlessPresenter();  // nothing decoded yet
        // Undoes what the case before arranged, so each case differs from the full opaque cover in
        // one respect only. A width of 716, for instance, leaves a strip of 2 units open on each
        // side, which is enough to need what lies behind.
        cover->transform.sizeDelta = {720, 1280};
        cover->transform.localRotationZ = 0;
        cover->GetComponent<ImageComponent>()->color = kGreen;
        cover->GetComponent<ImageComponent>()->sprite = nullptr;
        c.arrange();
        presenter->Present(engine);
        // A null texture means the picture was never decoded, not just that it was painted over.
        EXPECT_EQ(behind->GetComponent<ImageComponent>()->sprite->texture == nullptr, c.hides) << c.cover;
        EXPECT_EQ(presenter->textRenderCount() == 0, c.hides) << c.cover;
    }
    // Once the cover goes, what it hid is drawn.
    cover->SetActive(false);
    presenter->Present(engine);
    EXPECT_NE(behind->GetComponent<ImageComponent>()->sprite->texture, nullptr);
    EXPECT_EQ(presenter->textRenderCount(), 1) << label->text;
}

TEST_F(RendererTest, APictureOutsideTheViewIsDecodedOnlyOnceItComesIn) {
    // At 200 units wide it spans x from 620 to 820, and the canvas ends at 360.
    GameObject* beside = Sprite("NextPage", {720, 0}, {1, 1}, 0);  // wholly right of the canvas
    const Image* picture = beside->GetComponent<ImageComponent>()->sprite;
    presenter->Present(engine);
    EXPECT_EQ(picture->texture, nullptr);
    // Now it spans 300 to 500, so its left 60 units are in view.
    beside->transform.localPosition.x = 400;  // its left edge just inside
    presenter->Present(engine);
    EXPECT_NE(picture->texture, nullptr);
}

TEST_F(RendererTest, APictureNoActiveObjectShowsLetsGoOfItsTextureWhenANewOneIsDecoded) {
    const Image* halves = Resources::Get().LoadImage("RendererTest/halves");
    const Image* green = Resources::Get().LoadImage("RendererTest/green");
    const Image* blue = Resources::Get().LoadImage("RendererTest/blue");
    ImageComponent* shown = Sprite("Shown", {0, 0}, {1, 1}, 0)->GetComponent<ImageComponent>();
    GameObject* cover = Rect(engine, "Cover", {0, 0}, {720, 1280}, kWhite);
    cover->GetComponent<ImageComponent>()->sprite = green;
    presenter->Present(engine);
    // Has to hold first, because the check for null after the cover lifts would otherwise pass
    // without anything being released.
    ASSERT_NE(green->texture, nullptr);
    ASSERT_EQ(halves->texture, nullptr) << "hidden by the cover";

    // The cover lifts: its texture goes as what it hid is decoded; the image stays the same interned object.
    cover->SetActive(false);
    presenter->Present(engine);
    EXPECT_EQ(green->texture, nullptr);
    EXPECT_NE(halves->texture, nullptr);
    // Only the texture goes. The image object stays, so pointers kept by components remain valid
    // and can be drawn again.
    EXPECT_EQ(Resources::Get().LoadImage("RendererTest/green"), green);

    // Swapped back and forth: the first decode of the new picture lets the old one go, decoding the old one
    // again lets nothing go (no two pictures decoding each other away), and it draws as before.
    shown->sprite = blue;
    presenter->Present(engine);
    EXPECT_EQ(halves->texture, nullptr);
    shown->sprite = halves;
    presenter->Present(engine);
    EXPECT_NE(halves->texture, nullptr);
    EXPECT_NE(blue->texture, nullptr);
    const PngPixels shot = Shot();
    // The sprite spans -100 to 100, so these samples lie in the middle of its halves and show that
    // the second decode restored the picture.
    EXPECT_TRUE(Near(At(shot, {-50, 0}), kRedPixel));
    EXPECT_TRUE(Near(At(shot, {50, 0}), kBluePixel));

    // Shown again, the lifted cover is decoded again and covers.
    cover->SetActive(true);
    EXPECT_TRUE(Near(At(Shot(), {0, 0}), kGreenPixel));

    // Long after its release, a picture decoded again lets go like a new one (a scene visited again lets the
    // one before go).
    cover->SetActive(false);
    // Starts without any texture, so the swaps above do not influence which picture counts as
    // newly decoded here.
    presenter = HeadlessPresenter();
    presenter->Present(engine);  // halves
    shown->sprite = blue;
    presenter->Present(engine);  // halves goes
    // These frames make the difference: the swap back straight after the release let nothing go,
    // while after 200 frames decoding the same picture again must release the other one.
    for (int i = 0; i < 200; ++i) presenter->Present(engine);
    shown->sprite = halves;
    presenter->Present(engine);
    EXPECT_EQ(blue->texture, nullptr);
    EXPECT_NE(halves->texture, nullptr);
}

TEST_F(RendererTest, SteadyFramesAllocateNothing) {
    GameObject* panel = Rect(engine, "Panel", {0, 0}, {700, 500}, {0.3f, 0.3f, 0.3f, 1});
    // Eight columns and five rows, 80 units apart: tile 9 is in column 1 and row 1, at (-200,
    // -120). Each is turned 9 degrees further and is slightly transparent, so rotation and
    // blending are part of the measured frames.
    for (int i = 0; i < 40; ++i)
        Rect(engine, "Tile", {static_cast<float>(i % 8) * 80 - 280, static_cast<float>(i / 8) * 80 - 200}, {60, 60},
             {0.2f, 0.6f, 0.9f, 0.8f}, panel)
            ->transform.localRotationZ = static_cast<float>(i * 9);
    Sprite("Sprite", {0, 300}, {-1, 1}, 15);
    Text(engine, "Label", {0, 500}, {600, 100}, "毎フレーム同じ文字", 40);
    const long cold = allocations.load();
    presenter->Present(engine);
    // This also proves that the counter works; if the replaced operator new were not in use, the
    // zero at the end would mean nothing.
    EXPECT_GT(allocations.load() - cold, 0) << "the first frame fills the caches";
    // One more frame outside the measurement, for caches and buffers that settle only on the
    // second pass.
    presenter->Present(engine);
    // No assertion stands between this reading and the last frame, because the test framework may
    // allocate as well.
    const long before = allocations.load();
    for (int i = 0; i < 10; ++i) presenter->Present(engine);
    EXPECT_EQ(allocations.load() - before, 0);
}

TEST(CanvasViewTest, LetterboxCentresTheCanvasAtTheLargestFittingScale) {
    const struct {
        int width, height;
        CanvasView expected;
    } cases[] = {
        {720, 1280, {0, 0, 720, 1280, 1}},
        {450, 800, {0, 0, 450, 800, 0.625f}},
        {900, 1600, {0, 0, 900, 1600, 1.25f}},
        {1000, 1280, {140, 0, 720, 1280, 1}},    // bars left and right
        {720, 1500, {0, 110, 720, 1280, 1}},     // bars above and below
        {1600, 900, {547, 0, 506, 900, 0.703125f}},  // landscape
        {0, 0, {0, 0, 0, 0, 1}},                 // minimised
    };
    for (const auto& c : cases) {
        // The scale is the smaller of width / 720 and height / 1280, and what is left over is
        // split evenly. For 1600 x 900 that is 900 / 1280 = 0.703125; the width 506.25 becomes 506
        // and the left bar (1600 - 506) / 2 = 547. A minimised window has no area but keeps scale
        // 1, which can still be divided by.
        const CanvasView v = CanvasView::Letterbox(c.width, c.height);
        EXPECT_EQ(v.x, c.expected.x) << c.width << "x" << c.height;
        EXPECT_EQ(v.y, c.expected.y) << c.width << "x" << c.height;
        EXPECT_EQ(v.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(v.height, c.expected.height) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(v.scale, c.expected.scale) << c.width << "x" << c.height;
    }
}

TEST(CanvasViewTest, PixelsAndCanvasPointsMapBothWays) {
    const CanvasView v = CanvasView::Letterbox(1000, 1280);
    // The left bar is 140 pixels wide, so canvas x = -360 lands on 140 and x = 360 on 140 + 720 =
    // 860. The window centre maps back as 500 - 140 - 360 = 0.
    EXPECT_EQ(v.ToPixel({-360, 640}), Vec2(140, 0)) << "the canvas's top-left corner";
    EXPECT_EQ(v.ToPixel({360, -640}), Vec2(860, 1280)) << "its bottom-right corner";
    EXPECT_EQ(v.ToCanvas({500, 640}), Vec2(0, 0)) << "the window's centre is the canvas origin";
    const CanvasView small = CanvasView::Letterbox(450, 800);
    const Vec2 p{123.5f, -456.25f};
    // Passes through pixel (302.1875, 685.15625) at scale 0.625. Rounding to whole pixels on the
    // way could shift the result by up to 0.8 units, far beyond the tolerance.
    const Vec2 back = small.ToCanvas(small.ToPixel(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
}

TEST(FontFacesTest, FontFieldAndLanguageChooseTheFace) {
    FontFaces faces;
    std::string error;
    // Fatal, because choosing a face makes sense only once the installed ones are loaded.
    ASSERT_TRUE(faces.Load(&error)) << error;
    const struct {
        const char* lang;
        const char* font;
        const char* family;
    } cases[] = {
        {"ja", "", "Noto Sans CJK JP"},
        {"en", "", "Noto Sans CJK JP"},
        {"fr", "", "Noto Sans CJK JP"},
        {"ko", "", "Noto Sans CJK KR"},
        {"zh-Hans", "", "Noto Sans CJK SC"},
        {"zh", "", "Noto Sans CJK SC"},
        {"zh-Hant", "", "Noto Sans CJK TC"},
        {"ja", "ko", "Noto Sans CJK KR"},
        {"ja", "zh", "Noto Sans CJK SC"},
        {"ja", "tw", "Noto Sans CJK TC"},
        {"ko", "jp", "Noto Sans CJK JP"},
        {"ja", "Noto Serif CJK JP", "Noto Serif CJK JP"},
        {"ko", "No Such Family", "Noto Sans CJK KR"},  // not installed: the language's face
    };
    Log::SetQuiet(true);
    for (const auto& c : cases) {
        // The override holds for the whole process, so it is reset after the loop to keep it from
        // reaching other tests. A font field that names a known code or an installed family wins
        // over this language; an empty or unknown one falls back to it.
        Device::SetLanguageOverride(c.lang);
        const FontFace& face = faces.ForText(c.font);
        EXPECT_EQ(face.family, c.family) << c.lang << " / \"" << c.font << "\"";
        EXPECT_TRUE(std::filesystem::exists(face.file)) << face.file;
    }
    Log::SetQuiet(false);
    Device::ResetForTests();
    // The faces of one collection differ by their index in it.
    Device::SetLanguageOverride("ja");
    // Copied, so the second call cannot change what the first one returned.
    const FontFace japanese = faces.ForText("");
    const FontFace korean = faces.ForText("ko");
    Device::ResetForTests();
    // Both faces sit in the same file, so the path alone does not identify one: whoever opens a
    // face has to pass the index too, or Korean text would get the Japanese shapes.
    EXPECT_EQ(japanese.file, korean.file);
    EXPECT_NE(japanese.index, korean.index);
}

}  // namespace
