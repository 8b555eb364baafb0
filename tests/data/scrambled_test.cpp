/*
 * Covers the scrambling of texts and the values built on it. The block cipher is tested first,
 * then the text functions that apply it to pairs of characters, then Scrambled, which holds a
 * value as scrambled text and decodes it on reading. The last test covers the fixed text
 * constants.
 */
#include "foundation/scrambled.h"

#include <climits>

#include <gtest/gtest.h>

#include "foundation/constant.h"
#include "foundation/constant_colors.h"

namespace corvallen {
namespace {

using namespace LoadingWindows;

// Both functions change the block in place, so decoding starts from the block just encoded.
TEST(Scrambler, AgreesWithThePublishedXteaVectors) {
    const struct {
        Key key;
        Block plain, cipher;
    } vectors[] = {
        {{0x00010203, 0x04050607, 0x08090a0b, 0x0c0d0e0f}, {0x41424344, 0x45464748}, {0x497df3d0, 0x72612cb5}},
        {{0, 0, 0, 0}, {0x41424344, 0x45464748}, {0xa0390589, 0xf8b8efa5}},
    };
    for (const auto& [key, plain, cipher] : vectors) {
        Block block = plain;
        code(block, key);
        EXPECT_EQ(block, cipher);
        decode(block, key);
        EXPECT_EQ(block, plain);
    }
}

TEST(Scrambler, EveryPairOfCharactersBecomesOneBlockLowestByteFirst) {
    const std::string text = "a longer text";  // More blocks than go side by side, and an odd length.
    std::string expected;
    // The text has 13 characters, so the last step reads text[13], which std::string guarantees to
    // be a null character. Seven blocks result, or 56 bytes.
    for (std::size_t i = 0; i < text.size(); i += 2) {
        Block block{std::uint32_t(text[i]), std::uint32_t(text[i + 1])};
        // Each key character fills a whole key word, and characters after the fourth have no
        // effect.
        code(block, {'k', 'e', 'y', 's'});
        for (int byte = 0; byte < 8; ++byte) expected += char(block[byte / 4] >> (byte % 4 * 8));
    }
    EXPECT_EQ(NextE(text, "keys and an ignored tail"), expected);
    EXPECT_EQ(NextD(expected, "keys"), text);
}

TEST(Scrambler, RefusesShortKeysAndTextsThatItDidNotMake) {
    // Empty text stays empty when scrambled, but empty input is refused for decoding, as is any
    // length that is not a multiple of 8.
    EXPECT_EQ(NextE("", "keys"), "");
    EXPECT_THROW(NextE("1", "key"), std::invalid_argument);
    EXPECT_THROW(NextD("", "keys"), std::invalid_argument);
    EXPECT_THROW(NextD("123456789", "keys"), std::invalid_argument);
}

// Assigning encodes the value and returning it converts back, so one call covers both directions.
template <class T>
T RoundTrip(T value) {
    Scrambled<T> held;
    held = value;
    return held;
}

TEST(Scrambled, KeepsEveryValueUpToTheLongestText) {
    for (int value : {0, 5, -250, INT_MAX, INT_MIN}) EXPECT_EQ(RoundTrip(value), value);
    for (float value : {0.5f, 1e7f, -1.234568e-37f, -0.0001234568f, INFINITY}) EXPECT_EQ(RoundTrip(value), value);
    for (bool value : {true, false}) EXPECT_EQ(RoundTrip(value), value);
    EXPECT_EQ(RoundTrip(INT64_MIN), INT64_MIN);
    // Floats keep seven significant digits, so further digits are lost.
    EXPECT_EQ(RoundTrip(0.123456789f), 0.1234568f);
    // Text is reduced to ASCII: a character outside it becomes one "?", however many bytes it has,
    // and so does a stray byte. The literal below is split because "\xac5" would read as one
    // escape.
    EXPECT_EQ(RoundTrip<std::string>("order-17\xe9"), "order-17?");
    EXPECT_EQ(RoundTrip<std::string>("caf\xc3\xa9 \xe2\x82\xac"
                                     "5"),
              "caf? ?5");
    EXPECT_EQ(RoundTrip<std::string>(""), "");
}

TEST(Scrambled, HoldsAFloatInTheUpperCaseGeneralFormat) {
    const struct {
        float value;
        std::string_view text;
    } cases[] = {
        {1e7f, "1E+07"},      {1e-5f, "1E-05"},    {-2.5e-38f, "-2.5E-38"},
        {9999999, "9999999"}, {0.0001f, "0.0001"}, {0.123456789f, "0.1234568"},
    };
    for (const auto& [value, text] : cases) {
        Scrambled<float> held;
        held = value;
        EXPECT_EQ(NextD(held.Held(), Constant::DefalutAppName), text) << value;
    }
}

TEST(Scrambled, ReadsItsFallbackOnlyUntilAssignedAndThenHidesTheValue) {
    Scrambled<int> gold{300};
    EXPECT_EQ(gold, 300);
    // The subtraction reads the fallback of 300 and stores 0. From then on the stored 0 counts and
    // the fallback must not return.
    gold -= 300;
    EXPECT_EQ(gold, 0);
    gold = 0x41424343;
    ++gold;
    EXPECT_EQ(fmt::format("{:x}", gold), "41424344");

    // Looks through the object's own bytes: 0x41424344 would appear as "DCBA" in little-endian
    // memory, and its decimal digits must not show either.
    const std::string_view memory(reinterpret_cast<const char*>(&gold), sizeof gold);
    EXPECT_EQ(memory.find("DCBA"), memory.npos);
    EXPECT_EQ(memory.find(std::to_string(gold.Get())), memory.npos);
}

TEST(Scrambled, AnIntegerStopsAtItsEndsInsteadOfOverflowing) {
    Scrambled<int> count;
    count = INT_MAX;
    ++count;
    EXPECT_EQ(count, INT_MAX);
    // Subtracting INT_MIN would pass the upper end, so the value stays at INT_MAX. Sums within
    // range are exact: INT_MIN + INT_MAX gives -1.
    count -= INT_MIN;
    EXPECT_EQ(count, INT_MAX);
    count = INT_MIN;
    count -= 1;
    EXPECT_EQ(count, INT_MIN);
    count += INT_MAX;
    EXPECT_EQ(count, -1);

    Scrambled<std::int64_t> time;
    time = INT64_MAX;
    time += 1;
    EXPECT_EQ(time, INT64_MAX);
}

TEST(FixedText, JoinsAndComparesByContent) {
    const std::string main = "Main";
    // The string has its own storage, so comparing pointers instead of characters would fail here.
    EXPECT_TRUE(Constant::SCENE_Main == main && Constant::SCENE_Main == main.c_str());
    EXPECT_EQ("<" + Constant::COLOR_RED + Constant::SCENE_Main + main, "<[ff0000]MainMain");
    EXPECT_EQ(Constant::COLOR_RED + main + Constant::COLOR_WHITE, "[ff0000]Main[ffffff]");
    EXPECT_EQ(fmt::format("{}{}", Constant::COLOR_RED + "a", Constant::COLOR_RED), "[ff0000]a[ff0000]");
}

}  // namespace
}  // namespace corvallen
