/*
 * Pins down how JSON and plain text are read and written. Records are structs whose members are
 * listed in CORVALLEN_RECORD; WriteRecord and ReadRecord go by that list and are strict about
 * kinds of values. The Json tree is the lenient way in, and the text tests cover number formats,
 * UTF-8 and digests.
 */
#include <gtest/gtest.h>

#include "engine/json/record.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace corvallen {
namespace {

struct Gun {
    int Range = 3;
    CORVALLEN_RECORD(Range)
};

struct Ship {
    std::string Name;
    std::optional<std::string> Motto;
    float Speed = 0;
    bool IsOwned = false;
    Gun MainGun;
    std::vector<Gun> m_Guns;
    CORVALLEN_RECORD(Name, Motto, Speed, IsOwned, MainGun, m_Guns)
};

TEST(JsonRecordTest, WritesMembersInOrderAndReadsThemBack) {
    const Ship ship{.Name = "거\"\n🐢", .Speed = 2, .IsOwned = true, .m_Guns = {{1}, {2}}};
    const std::string text = WriteRecord(ship);
    // Text beyond ASCII is escaped, and a character above U+FFFF becomes a surrogate pair: U+1F422
    // is D83D, DC22. An unset optional is written as null, and a whole float keeps its ".0".
    EXPECT_EQ(text, R"({"Name":"\uAC70\"\n\uD83D\uDC22","Motto":null,"Speed":2.0,"IsOwned":true,)"
                    R"("MainGun":{"Range":3},"m_Guns":[{"Range":1},{"Range":2}]})");
    EXPECT_EQ(WriteRecord(ReadRecord<Ship>(text).value()), text);
}

TEST(JsonRecordTest, SkipsUnknownKeysLeavesAbsentOnesAndLetsTheLastValueWin) {
    // Keys are matched by case, so "name" is unknown and its nested value is skipped. A float may
    // come as a string, and null is accepted for a string or a list, but not for a number or a
    // record.
    const auto ship = ReadRecord<Ship>(R"({"name":[{}],"Speed":7,"Speed":"1.5","Name":null,"m_Guns":null})");
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->Speed, 1.5f);
    EXPECT_EQ(ship->MainGun.Range, 3);
}

TEST(JsonRecordTest, AValueOfTheWrongKindFailsTheWholeRead) {
    // A bad value fails the read even if a later one for the same key is good. Whole numbers are
    // strict: 5.0, "5" and 2147483648, one above the largest int, are refused. The deep nesting
    // must fail cleanly even under an unknown key.
    for (const std::string& text : std::vector<std::string>{
             "", "[]", "null", R"({"Name":"x")", R"({"Name":1})", R"({"Speed":true})", R"({"Speed":null})",
             R"({"Speed":1e60})", R"({"IsOwned":1})", R"({"MainGun":null})", R"({"m_Guns":[null]})",
             R"({"MainGun":{"Range":5.0}})", R"({"MainGun":{"Range":"5"}})", R"({"MainGun":{"Range":2147483648}})",
             R"({"Speed":true,"Speed":1})",
             R"({"deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}) {
        EXPECT_FALSE(ReadRecord<Ship>(text)) << text.substr(0, 60);
    }
}

struct Chart {
    std::vector<std::uint8_t> Map;
    CORVALLEN_RECORD(Map)
};

TEST(JsonRecordTest, AByteListHoldsWholeNumbersFrom0To255) {
    const auto chart = ReadRecord<Chart>(R"({"Map":[0,7,255]})");
    ASSERT_TRUE(chart);
    EXPECT_EQ(WriteRecord(*chart), R"({"Map":[0,7,255]})");
    for (const char* text : {R"({"Map":[256]})", R"({"Map":[-1]})", R"({"Map":[1.5]})"}) {
        EXPECT_FALSE(ReadRecord<Chart>(text)) << text;
    }
}

TEST(JsonTreeTest, ReadsLeniently) {
    const Json json = Json::ParseOrNull(R"({"n":"12","f":1.5,"no":"FALSE","yes":0,"list":[1,{"a":"b"}]})");
    EXPECT_EQ(json["n"].AsInt(), 12);
    // A fraction is not cut down to 1 but gives 0.
    EXPECT_EQ(json["f"].AsInt(), 0);
    EXPECT_FALSE(json["no"].AsFlag() || json["absent"]["deeper"].AsFlag());
    // The number 0 counts as true here, unlike in C++.
    EXPECT_TRUE(json["yes"].AsFlag());
    EXPECT_EQ(json["list"].Dump(), R"([1,{"a":"b"}])");
}

TEST(TextTest, NumberFormats) {
    const std::pair<std::string, const char*> cases[] = {
        {Grouped(0), ""},
        {Grouped(999), "999"},
        {Grouped(-123456), "-123,456"},
        {Grouped(1000), "1,000"},
        {FloatText(1e7f), "1E+07"},
        {FloatText(0.123456789f), "0.1234568"},
        {FloatText(1e-5f), "1E-05"},
        {FloatText(9999999), "9999999"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_EQ(ParseInt(" +7 "), 7);
    EXPECT_FALSE(ParseInt("7x") || ParseInt("+-7") || ParseInt("") || ParseFloat("nan"));
}

TEST(TextTest, Utf8AndDigest) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé거🐢")), "aé거🐢");
    // Each byte that cannot be decoded becomes one U+FFFD: two for an overlong form, three for an
    // encoded surrogate, two for a sequence cut short.
    EXPECT_EQ(DecodeUtf8("\xc0\xaf|\xed\xa0\x80|\xea\xb1"), U"\ufffd\ufffd|\ufffd\ufffd\ufffd|\ufffd\ufffd");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace corvallen
