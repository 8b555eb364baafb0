/*
 * Checks how SVG sheets become atlas pages, how atlas files are written, read and joined, and how
 * the packer places rectangles. Most tests take the whole way: `Build` writes a sheet into the
 * scratch folder, draws it and packs it, and the test looks at the pixels, frames or bytes that
 * result. Frames are found by index, in the order of the sprites in the sheet. Faults in a sheet
 * are expected as exceptions, damage in an atlas file as an empty result of `Parse`.
 */
#include "content/atlas.h"

#include <random>

#include "content/image.h"
#include "content/packer.h"
#include "content/sheet.h"
#include "tools/scratch_folder.h"

namespace corvallen::content {
namespace {

using Pixel = Image::Pixel;

class AtlasBuildTest : public ScratchFolderTest {
protected:
    AtlasFile Build(std::string_view body, Measure measure = kUiMeasure) const {
        const auto svg =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4000" height="900">{}</svg>)", body);
        return PackGroup(DrawSheet(Write("sheet.svg", svg), measure));
    }

    // Reads one pixel beyond the frame on each side, so a frame of 30 by 15 yields 32 by 17
    // pixels. The frame must have that rim within its page.
    static std::vector<Pixel> PixelsWithRim(const AtlasFile& atlas, const AtlasFile::Frame& frame) {
        const Image page = Image::FromPng(atlas.pages[frame.page].png);
        std::vector<Pixel> pixels;
        for (int y = -1; y <= frame.height; ++y) {
            for (int x = -1; x <= frame.width; ++x) pixels.push_back(page.At(frame.x + x, frame.y + y));
        }
        return pixels;
    }
};

// The shared rectangle is larger than each sprite that uses it, and "odd" lets it overflow: on the
// sheet its red would cover both other sprites. They must still come out in their own colour, so
// no sprite may be drawn with its neighbours. Full alpha in the rims also rules out half-covered
// edges where a sprite starts at an uneven place.
TEST_F(AtlasBuildTest, SpritesFillTheirFramesAndRimsWhateverTheirPlaceAndDensity) {
    const AtlasFile atlas = Build(R"(
        <defs><rect id="fill" x="-50" y="-50" width="900" height="900"/></defs>
        <svg id="soft" x="431" y="7" width="40" height="20" viewBox="0 0 2 1" data-scale="0.5">
            <rect width="2" height="1" fill="#00f"/>
        </svg>
        <svg id="large" x="21" y="1" width="400" height="400"><use href="#fill" fill="#0f0"/></svg>
        <svg id="odd" x="3" y="5" width="7" height="9" overflow="visible"><use href="#fill" fill="#f00"/></svg>)");

    ASSERT_EQ(atlas.pages.size(), 1u);
    EXPECT_THAT(PixelsWithRim(atlas, atlas.frames[0]), testing::Each(Pixel{0, 0, 255, 255}));
    EXPECT_THAT(PixelsWithRim(atlas, atlas.frames[1]), testing::Each(Pixel{0, 255, 0, 255}));
    EXPECT_THAT(PixelsWithRim(atlas, atlas.frames[2]), testing::Each(Pixel{255, 0, 0, 255}));
    // The UI measure draws 1.5 pixels for each unit: 400 units give 600 pixels, and 40 units at a
    // scale of 0.5 give 30. The scale lowers only the density, so the size stays 40 by 20.
    EXPECT_EQ(atlas.frames[0].width, 30);
    EXPECT_EQ(atlas.frames[0].size, glm::vec2(40, 20));
    EXPECT_EQ(atlas.frames[1].width, 600);
}

TEST_F(AtlasBuildTest, TransparentPixelsTakeTheColourBesideThem) {
    const AtlasFile atlas = Build(R"(<svg id="a" width="8" height="8"><rect width="4" height="8" fill="#f80"/></svg>)");
    const AtlasFile::Frame& frame = atlas.frames[0];
    // The 8 units become 12 pixels, of which the rectangle fills 0 to 5, so pixel 6 is the first
    // clear one. It must carry the rectangle's colour (#f80 is 255, 136, 0) at alpha 0, because
    // texture filtering blends neighbouring pixels and another colour would show as a fringe.
    EXPECT_EQ(Image::FromPng(atlas.pages[0].png).At(frame.x + 6, frame.y + 3), (Pixel{255, 136, 0, 0}));
}

TEST_F(AtlasBuildTest, WorldSpritesKeepTheirMeasuresThroughTheFile) {
    const auto built = Build(
        R"(<svg id="hull" width="100" height="200" data-pivot="25 50" data-border="10 20 30 40"/>)", kWorldMeasure);
    // Read back from the serialised bytes, so the numbers below must survive both writing and
    // parsing.
    const AtlasFile::Frame frame = AtlasFile::Parse(built.Serialize()).value().frames.at(0);
    EXPECT_EQ(frame.name, "hull");
    EXPECT_EQ(std::pair(frame.width, frame.height), std::pair(64, 128));
    // 100 units of the sheet make one unit of the world, drawn with 64 pixels.
    EXPECT_EQ(frame.size, glm::vec2(1, 2));
    // The pivot is given in sheet units from the top left and kept as a fraction from the bottom
    // left: 25 / 100 = 0.25 and 1 - 50 / 200 = 0.75.
    EXPECT_EQ(frame.pivot, glm::vec2(0.25f, 0.75f));
    using testing::FloatEq;
    // Tenths have no exact binary form, so these are compared with a tolerance, unlike the size
    // and the pivot.
    EXPECT_THAT(frame.border, testing::FieldsAre(FloatEq(0.1f), FloatEq(0.2f), FloatEq(0.3f), FloatEq(0.4f)));
}

TEST_F(AtlasBuildTest, FaultsNameTheSheetAndTheSprite) {
    // The numbers lie close to the limits: 'b' starts at 8 while 'a' reaches 9, 895 + 9 passes the
    // sheet's height of 900, 1400 units make 2100 pixels, and borders of 5 and 5 exceed a side of
    // 9. The misspelt data-pivto is meant, as a slip in a name must not pass silently.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<svg id="a" width="9" height="9"/><svg id="b" x="8" width="9" height="9"/>)", "sprite 'b': overlaps 'a'"},
        {R"(<svg id="a" width="9" height="9"/><svg id="a" x="20" width="9" height="9"/>)", "sprite 'a': is defined"},
        {R"(<svg id="a" y="895" width="9" height="9"/>)", "sprite 'a': leaves the sheet"},
        {R"(<svg id="a" width="9%" height="9"/>)", "sprite 'a': width="},
        {R"(<svg id="a" width="9"/>)", "sprite 'a': needs a width and a height"},
        {R"(<svg id="a" width="1400" height="9"/>)", "sprite 'a': 2100 pixels exceed a page"},
        {R"(<svg id="a" width="9" height="9" data-border="1 2 3"/>)", "sprite 'a': data-border="},
        {R"(<svg id="a" width="9" height="9" data-border="5 0 5 0"/>)", "sprite 'a': data-border does not fit"},
        {R"(<svg id="a" width="9" height="9" data-pivto="1 1"/>)", "sprite 'a': unknown attribute data-pivto"},
        {R"(<svg width="9" height="9"/>)", "sprite number 1 has no id"},
        {R"(<g/>)", "has no sprite"},
    };
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { Build(body); }, FailsWith(std::string("sheet.svg: ") + message));
    }
    EXPECT_THAT([&] { Build("\n\n<g></svg>"); }, FailsWith("sheet.svg:3: "));
}

TEST_F(AtlasBuildTest, JoinedGroupsKeepTheirOwnPagesAndMayNotShareAName) {
    const Path first = Write("first", Build(R"(<svg id="a" width="8" height="8"/>)").Serialize());
    const Path second = Write("second", Build(R"(<svg id="b" width="20" height="8"/>)").Serialize());
    const AtlasFile atlas = JoinAtlases(std::vector{first, second});
    // Each file counts its pages from 0, so joining must shift the second file's page number. The
    // width shows that the right page is found: 20 units make 30 pixels, and a rim on both sides
    // makes 32, while the first sprite has only 12 pixels.
    EXPECT_EQ(atlas.pages.at(atlas.frames.at(1).page).width, 32);
    // The extra parentheses keep the macro from splitting the lambda at the commas in its braces.
    EXPECT_THAT(([&] { JoinAtlases(std::vector{first, second, first}); }), FailsWith("sprite 'a' is also in"));
}

TEST_F(AtlasBuildTest, ParsingRefusesDamagedFiles) {
    const AtlasFile sound = Build(R"(<svg id="a" width="8" height="8"/>)");
    const std::string bytes = sound.Serialize();
    // If the sound file did not parse, all the refusals below would prove nothing.
    ASSERT_TRUE(AtlasFile::Parse(bytes));
    // Every shorter beginning of the file must be refused, the empty one included, and so must a
    // single byte too many.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(AtlasFile::Parse(bytes.substr(0, size))) << size;
    EXPECT_FALSE(AtlasFile::Parse(bytes + 'x'));

    void (*const damages[])(AtlasFile&) = {
        [](AtlasFile& a) { a.pages[0].width += 1; },
        [](AtlasFile& a) { a.pages[0].png[1] = 'X'; },
        [](AtlasFile& a) {
            // The image really has this size, so the page agrees with its PNG and has to be
            // refused for the size itself.
            a.pages[0] = {4096, 16, Image(4096, 16).ToPng()};
        },
        [](AtlasFile& a) { a.frames[0].page = 1; },
        [](AtlasFile& a) { a.frames[0].x = -1; },
        [](AtlasFile& a) { a.frames[0].y = 3; },
        [](AtlasFile& a) { a.frames[0].x = std::numeric_limits<int>::max(); },
        [](AtlasFile& a) { a.frames[0].pivot.x = std::nanf(""); },
        [](AtlasFile& a) { a.frames[0].size.y = 0; },
    };
    for (const auto& damage : damages) {
        // A fresh copy for each damage, so that each has to be noticed by itself. The largest int
        // would overflow if the frame's width were added to it, and NaN makes every ordered
        // comparison false, so a plain range check can miss either.
        AtlasFile atlas = sound;
        damage(atlas);
        // `damage` refers to the array's own element, so the difference of the addresses is its
        // index.
        EXPECT_FALSE(AtlasFile::Parse(atlas.Serialize())) << "damage " << &damage - damages;
    }
}

TEST(PackerTest, FillsPagesTightlyWithoutOverlap) {
    constexpr int kLimit = 512;
    // The standard fixes the numbers of this generator for a given seed, and the remainder gives
    // the same sizes of 1 to 90 everywhere; the library's distributions may differ between
    // platforms.
    std::mt19937 random(1);
    std::vector<Size> sizes(300);
    for (Size& size : sizes) size = {static_cast<int>(random() % 90 + 1), static_cast<int>(random() % 90 + 1)};
    const Packing packing = Pack(sizes, kLimit);

    int used = 0, available = 0;
    // Blank images that serve as maps of the space already taken.
    std::vector<Image> pages;
    for (const Size page : packing.pages) {
        EXPECT_LE(std::max(page.width, page.height), kLimit);
        available += page.width * page.height;
        pages.emplace_back(page.width, page.height);
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [page, left, top] = packing.places[i];
        // Must hold before the loops below, which would otherwise reach outside the page.
        ASSERT_TRUE(left + sizes[i].width <= pages[page].Width() && top + sizes[i].height <= pages[page].Height());
        for (int y = top; y < top + sizes[i].height; ++y) {
            // The alpha counts the visits: the first finds 0 and leaves 1, so a second rectangle
            // on the same pixel fails, and the message gives its index.
            for (int x = left; x < left + sizes[i].width; ++x) ASSERT_EQ(pages[page].At(x, y).a++, 0) << i;
        }
        used += sizes[i].width * sizes[i].height;
    }
    // More than four fifths of the area of all pages must be in use, measured by the sizes that
    // the packer itself chose for them.
    EXPECT_GT(used, available * 0.8);
}

}  // namespace
}  // namespace corvallen::content
