/*
 * Checks the low-level decoding that scene files are read with: varints, compact floats, bit-level
 * integers, strings and the string cache. Most tests build a reader over a few literal bytes, run
 * one read inside readGuarded, which returns true on success and false on failure, and then
 * compare both the value and the byte position. The position matters as much as the value, since
 * the next read starts wherever this one stopped. Round-trip tests feed the writer helpers' output
 * back through the reader, and the last test pins the exact log line for input that runs out or is
 * out of range.
 */
#include <cmath>
#include <functional>

#include "ScnTestSupport.h"
#include "support/EngineTest.h"

using scenefile::ScnReader;

namespace {

class ScnPrimitivesTest : public ScnReaderTest {};

struct IntCase {
    std::vector<unsigned char> bytes;
    bool sign;
    int expected;
};

TEST_F(ScnPrimitivesTest, VarintsDecodeInPlaceAndAdvanceByTheirLength) {
    // Each byte gives seven bits, lowest group first, with bit 7 meaning that more follow: 0xAC
    // 0x02 is 44 + (2 << 7) = 300. With sign set the result is zigzag-decoded, so raw 3 becomes -2
    // and raw 0xFFFFFFFF becomes the smallest int. That minimum is spelled as a subtraction
    // because 2147483648 does not fit in an int literal.
    const std::vector<IntCase> cases = {
        {{0x00}, false, 0},
        {{0x01}, false, 1},
        {{0x7F}, false, 127},
        {{0x80, 0x01}, false, 128},
        {{0xAC, 0x02}, false, 300},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, false, -1},
        {{0x80, 0x80, 0x80, 0x80, 0x0F}, false, static_cast<int>(0xF0000000u)},
        // Only the low 4 bits of a fifth byte count, and it ends the varint whatever its bit 7.
        {{0x80, 0x80, 0x80, 0x80, 0x7F}, false, static_cast<int>(0xF0000000u)},
        {{0x80, 0x80, 0x80, 0x80, 0xFF}, false, static_cast<int>(0xF0000000u)},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, true, -2147483647 - 1},
        {{0x00}, true, 0},
        {{0x01}, true, -1},
        {{0x02}, true, 1},
        {{0x03}, true, -2},
        {{0x04}, true, 2},
        {{0xFE, 0xFF, 0xFF, 0xFF, 0x0F}, true, 2147483647},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, true, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        auto data = c.bytes;
        data.push_back(0x55);  // a following byte must stay unread
        auto* r = readerFor(scnBytes(data));
        int value = 0;
        ASSERT_TRUE(r->readGuarded([&] { value = r->readIntWithSign(c.sign); }));
        EXPECT_EQ(value, c.expected) << "bytes " << c.bytes.size() << " sign " << c.sign;
        EXPECT_EQ(r->getBytePosition(), static_cast<int>(c.bytes.size()));
    }
}

TEST_F(ScnPrimitivesTest, WrittenVarintsReadBack) {
    // The values sit on both sides of the length steps. Zigzag turns 63 into 126 and -64 into 127,
    // which fit in one byte, while 64 becomes 128 and -65 becomes 129, which need two.
    for (int64_t v : {0LL, 1LL, 63LL, 64LL, 127LL, 128LL, 300LL, 16383LL, 16384LL, 2147483647LL, -1LL, -2LL,
                      -64LL, -65LL, -2147483648LL}) {
        std::vector<unsigned char> bytes;
        scenefile::writeVarint32(bytes, scenefile::zigZagEncode(static_cast<int32_t>(v)));
        auto* r = readerFor(scnBytes(bytes));
        int value = 0;
        ASSERT_TRUE(r->readGuarded([&] { value = r->readIntWithSign(true); }));
        EXPECT_EQ(value, v);
        EXPECT_EQ(r->getBytePosition(), static_cast<int>(bytes.size()));
    }
}

TEST_F(ScnPrimitivesTest, StatelessVarintDecoderReportsShortInputAndStopsAtTheFifthByte) {
    const unsigned char continued[] = {0x80, 0x80, 0x80, 0x80, 0xFF, 0x01};
    // Starts at a value the bytes cannot decode to, so a decoder that leaves its output untouched
    // is caught.
    uint32_t value = 7;
    EXPECT_EQ(scenefile::readVarint32(continued, sizeof continued, value), 5);
    EXPECT_EQ(value, 0xF0000000u);
    // All three bytes offered have bit 7 set, so the varint is unfinished and the decoder returns
    // 0 rather than a length.
    EXPECT_EQ(scenefile::readVarint32(continued, 3, value), 0);
    const unsigned char five[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F};
    EXPECT_EQ(scenefile::readVarint32(five, sizeof five, value), 5);
    EXPECT_EQ(value, 0xFFFFFFFFu);
}

TEST_F(ScnPrimitivesTest, EveryFloatForm) {
    struct FloatCase {
        std::vector<unsigned char> bytes;
        float expected;
    };
    // The first byte selects the form. 0x00 to 0x03 stand for whole constants, and 0x04 is
    // followed by a zigzag varint, so 0xAC 0x02 is raw 300 and gives 150. The 0x05, 0x07 and 0xFF
    // rows all take four little-endian IEEE bytes: 00 00 C0 3F is 0x3FC00000, or 1.5.
    const std::vector<FloatCase> cases = {
        {{0x00}, 0.0f},
        {{0x01}, 1.0f},
        {{0x02}, -1.0f},
        {{0x03}, 0.5f},
        {{0x04, 0x05}, -3.0f},
        {{0x04, 0x01}, -1.0f},
        {{0x04, 0xAC, 0x02}, 150.0f},
        {{0x05, 0x00, 0x00, 0xC0, 0x3F}, 1.5f},
        {{0x07, 0x00, 0x00, 0x80, 0x3F}, 1.0f},
        {{0xFF, 0x00, 0x00, 0x20, 0xC1}, -10.0f},
    };
    for (const auto& c : cases) {
        auto* r = readerFor(scnBytes(c.bytes));
        float value = 99;
        ASSERT_TRUE(r->readGuarded([&] { value = r->readFloat(); }));
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(r->getBytePosition(), static_cast<int>(c.bytes.size()));
    }
    for (float v : {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -300.0f, 0.25f, 3.14159f, 1e20f, -0.0f}) {
        std::vector<unsigned char> bytes;
        scenefile::writeCompactFloat(bytes, v);
        auto* r = readerFor(scnBytes(bytes));
        float value = 99;
        ASSERT_TRUE(r->readGuarded([&] { value = r->readFloat(); }));
        EXPECT_EQ(value, v);
        // -0.0f compares equal to 0.0f, so the check above would pass even if the sign were lost.
        EXPECT_EQ(std::signbit(value), std::signbit(v));
    }
}

TEST_F(ScnPrimitivesTest, BitLevelIntegerIsEliasGammaAlignedToTheNextByte) {
    // Bits are taken from the lowest upwards, so 0x68 reads as 0001011 and a spare 0. Three zeros
    // announce three bits after the leading 1, giving binary 1011 = 11, and the unsigned form
    // stores value + 1, hence 10. The spare bit is skipped and 0x2A stays unread.
    auto* r = readerFor(scnBytes({0x68, 0x2A}));
    int version = 0;
    ASSERT_TRUE(r->readGuarded([&] { version = r->readInt(false); }));
    EXPECT_EQ(version, 10);
    EXPECT_EQ(r->getBytePosition(), 1);

    std::vector<unsigned char> ten;
    scenefile::writeBitInteger(ten, 10, false);
    EXPECT_EQ(ten, std::vector<unsigned char>{0x68});

    for (bool sign : {false, true}) {
        for (int v : {0, 1, 2, 3, 7, 255, 1000, 65535, 2147483647}) {
            // Unsigned passes test v twice, because negative numbers are tried only with sign set.
            for (int value : {v, sign ? -v : v}) {
                std::vector<unsigned char> bytes;
                scenefile::writeBitInteger(bytes, value, sign);
                auto* rr = readerFor(scnBytes(bytes));
                int read = -5;
                ASSERT_TRUE(rr->readGuarded([&] { read = rr->readInt(sign); }));
                EXPECT_EQ(read, value) << "sign " << sign;
                EXPECT_EQ(rr->getBytePosition(), static_cast<int>(bytes.size()));
            }
        }
    }
}

TEST_F(ScnPrimitivesTest, Utf8StringsStopAtAnEmbeddedNulButConsumeTheirLength) {
    struct StrCase {
        std::vector<unsigned char> bytes;
        std::string expected;
    };
    // The length is two bytes, high byte first, and counts bytes rather than characters. In the
    // third row all five bytes are consumed although the string ends at the NUL after "A". The
    // last row ends in a lone 0xC3, which shows that incomplete UTF-8 is passed through unchanged.
    const std::vector<StrCase> cases = {
        {{0x00, 0x00}, ""},
        {{0x00, 0x03, 'a', 'b', 'c'}, "abc"},
        {{0x00, 0x05, 0x41, 0x00, 0x42, 0x43, 0x44}, "A"},
        {{0x00, 0x04, 0xC3, 0xA9, 't', 0xC3}, std::string("\xC3\xA9t\xC3")},
    };
    for (const auto& c : cases) {
        auto* r = readerFor(scnBytes(c.bytes));
        std::string value = "x";
        ASSERT_TRUE(r->readGuarded([&] { value = r->readUTF8(); }));
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(r->getBytePosition(), static_cast<int>(c.bytes.size()));
    }
}

TEST_F(ScnPrimitivesTest, CachedStringsIndexTheStringCache) {
    // A count of 3 comes first, then the length-prefixed strings "a", "" and "bc", then the
    // zero-based indices 2, 0 and 1. The cache has to be read before any index can be resolved.
    auto* r = readerFor(scnBytes({0x03, 0x00, 0x01, 'a', 0x00, 0x00, 0x00, 0x02, 'b', 'c', 0x02, 0x00, 0x01}));
    std::vector<std::string> read;
    ASSERT_TRUE(r->readGuarded([&] {
        r->readStringCache();
        for (int i = 0; i < 3; ++i) read.push_back(r->readCachedString());
    }));
    EXPECT_EQ(r->getStringCache(), (std::vector<std::string>{"a", "", "bc"}));
    EXPECT_EQ(read, (std::vector<std::string>{"bc", "a", ""}));
}

// Every failure ends the read with one line naming the fault and the byte it was found at.
TEST_F(ScnPrimitivesTest, ReadsOutsideTheDataFailWithOneLine) {
    struct BadCase {
        const char* what;
        std::vector<unsigned char> bytes;
        std::function<void(ScnReader*)> read;
        std::string line;
    };
    // The reported byte depends on what was already consumed. A cut-off varint is reported at its
    // own start, hence byte 0, but after a float's form byte the position is 1. A string that is
    // too long is reported after its two length bytes, and a bad cache index after the index
    // itself, at byte 5.
    const std::vector<BadCase> cases = {
        {"empty",
         {},
         [](ScnReader* r) { r->readByte(); },
         "Cannot read scene file: read past the end of the data at byte 0"},
        {"bool",
         {0x01},
         [](ScnReader* r) { r->readBool(), r->readBool(); },
         "Cannot read scene file: read past the end of the data at byte 1"},
        {"varint",
         {0x80, 0x80},
         [](ScnReader* r) { r->readIntWithSign(false); },
         "Cannot read scene file: read past the end of the data at byte 0"},
        {"varint ending in its fifth byte",
         {0x80, 0x80, 0x80, 0x80},
         [](ScnReader* r) { r->readIntWithSign(true); },
         "Cannot read scene file: read past the end of the data at byte 0"},
        {"float",
         {0x05, 0x00, 0x00},
         [](ScnReader* r) { r->readFloat(); },
         "Cannot read scene file: read past the end of the data at byte 1"},
        {"integer float",
         {0x04},
         [](ScnReader* r) { r->readFloat(); },
         "Cannot read scene file: read past the end of the data at byte 1"},
        {"string",
         {0x00, 0x05, 'a', 'b'},
         [](ScnReader* r) { r->readUTF8(); },
         "Cannot read scene file: string of 5 bytes longer than the 2 left at byte 2"},
        {"string length",
         {0x00},
         [](ScnReader* r) { r->readUTF8(); },
         "Cannot read scene file: read past the end of the data at byte 1"},
        {"cache index",
         {0x01, 0x00, 0x01, 'a', 0x01},
         [](ScnReader* r) { r->readStringCache(), r->readCachedString(); },
         "Cannot read scene file: string index 1 outside the cache of 1 at byte 5"},
        {"bit integer",
         {0x00, 0x00},
         [](ScnReader* r) { r->readInt(false); },
         "Cannot read scene file: read past the end of the data at byte 2"},
        {"bit integer too long",
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x01},
         [](ScnReader* r) { r->readInt(false); },
         "Cannot read scene file: bit-level integer longer than 32 bits at byte 4"},
    };
    for (const auto& c : cases) {
        // Drops the previous case's line, since the comparison below expects exactly one.
        log.clear();
        auto* r = readerFor(scnBytes(c.bytes));
        EXPECT_FALSE(r->readGuarded([&] { c.read(r); })) << c.what;
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line}) << c.what;
    }
}

}  // namespace
