/*
 * Checks the way from marked-up text to placed letters: ParseMarkup turns colour tags into
 * coloured letters, and LayOutText gives them pens, a size and bounds. Box widths are measured
 * with WidthOf, so the tests do not depend on the font's exact metrics.
 */
#include <gmock/gmock.h>

#include "engine/render/text_layout.h"
#include "engine/text/strings.h"

namespace corvallen {
namespace {

using testing::ElementsAre;

TextLayout Lay(std::string_view text, const TextStyle& style = {}) {
    return LayOutText(ParseMarkup(text), style);
}

/// Without their blanks.
std::vector<std::string> LinesOf(const TextLayout& layout) {
    // Letters on one line share their pen's y. As y points up, the greatest comes first, which
    // puts the lines in reading order.
    std::map<float, std::string, std::greater<>> byHeight;
    for (const auto& [letter, pen] : layout.letters) byHeight[pen.y] += EncodeUtf8({&letter.code, 1});
    std::vector<std::string> lines;
    for (const auto& [y, line] : byHeight) lines.push_back(line);
    return lines;
}

float WidthOf(std::string_view text) {
    return Lay(text).bounds.Size().x;
}

TEST(Markup, ColourTagsNestAndOtherBracketsAreText) {
    std::vector<std::optional<std::uint32_t>> colors;
    // Each [-] returns to the colour before the last tag, so d is red again. One [-] too many is
    // ignored, and e has no colour.
    for (const Letter& letter : ParseMarkup("a[Ff0000]b[00ff00]c[-]d[-][-]e")) colors.push_back(letter.color);
    EXPECT_THAT(colors, ElementsAre(std::nullopt, 0xff0000, 0x00ff00, 0xff0000, std::nullopt));

    for (const char* text : {"[", "[ff0000", "[ff00]", "[gg0000]", "[ff00000]", "[공지사항입니]", "[-"}) {
        EXPECT_EQ(Label({}, text).PlainText(), text);
    }
    EXPECT_EQ(Label({}, "[[ffffff]x]").PlainText(), "[x]");
}

TEST(TextLayout, LinesBreakBetweenWordsInBothLanguages) {
    const auto wrapped = [](std::string_view text, float width) {
        return LinesOf(Lay(text, {.box = {width, 0}, .wrap = true}));
    };
    // The width ends inside the last word, which must move down whole: text with blanks breaks at
    // them, in Korean too.
    EXPECT_THAT(wrapped("거북선이 바다를  지킨다\n끝", WidthOf("거북선이 바다를 지킨")),
                ElementsAre("거북선이바다를", "지킨다", "끝"));
    EXPECT_THAT(wrapped("hold the line", WidthOf("hold the") + 1), ElementsAre("holdthe", "line"));
    // A single Latin word wider than the box stays in one piece, whereas the Korean run below,
    // without blanks, breaks between letters.
    EXPECT_THAT(wrapped("Admiral", WidthOf("Admiral") * 0.9f), ElementsAre("Admiral"));
    EXPECT_THAT(wrapped("가가가가가", WidthOf("가가") + 1), ElementsAre("가가", "가가", "가"));
}

TEST(TextLayout, TextShrinksIntoItsBoxAndNoFurther) {
    const std::string text = "The enemy fleet waits beyond the narrow strait";
    EXPECT_FLOAT_EQ(Lay(text, {.box = {2000, 40}}).size, 20);
    EXPECT_NEAR(Lay(text, {.box = {100, 40}}).bounds.Size().x, 100, 0.01f);

    const TextLayout wrapped = Lay(text, {.box = {150, 40}, .wrap = true});
    EXPECT_LE(wrapped.bounds.Size().x, 150.01f);
    EXPECT_LE(wrapped.bounds.Size().y, 40.01f);
    EXPECT_GT(wrapped.size, 11);
}

TEST(TextLayout, TheNodeStandsAtTheAlignedEdge) {
    EXPECT_EQ(Lay("a\nlonger", {.align = Align::Left, .verticalAlign = VerticalAlign::Bottom}).bounds.min, Vec2(0));
    EXPECT_EQ(Lay("a\nlonger", {.align = Align::Right, .verticalAlign = VerticalAlign::Top}).bounds.max, Vec2(0));
    // Each line is aligned by its own width, so the short one starts at minus the width of "a",
    // whatever the longer line measures.
    EXPECT_FLOAT_EQ(Lay("a\nlonger", {.align = Align::Right}).letters[0].pen.x, -WidthOf("a"));
}

}  // namespace
}  // namespace corvallen
