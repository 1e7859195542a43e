// The decoder on raw bytes: no director, no window, no shared instance.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scenefile/ScnFormat.h"

using scenefile::ScnData;
using scenefile::ScnDecoder;
using scenefile::ScnReadError;

namespace {

// Moves the bytes into shared storage, so the decoder does not depend on the caller's vector
// staying alive.
ScnDecoder decoderOf(std::vector<unsigned char> bytes) {
    return ScnDecoder(std::make_shared<const std::vector<unsigned char>>(std::move(bytes)));
}

// One table row, used by both tables. In the error table, expected holds the exception's message
// and position the byte that the exception reports.
struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    std::function<std::string(ScnDecoder&)> read;
    std::string expected;  // the value read, as text
    int position;          // byte cursor afterwards
};

// Surplus bytes such as 0x55 show that a read stops where it should. The varint 0xAC 0x02 is 44 +
// 2 * 128 = 300. A fifth byte ends a varint even with its top bit set, and bits beyond 32 are
// lost, leaving 0xF0000000, or -268435456. Text skips its whole stated length though it is cut at
// the NUL: 2 + 3 = 5 bytes.
TEST(ScnDecoderTest, PrimitivesReadRawBytesAndAdvanceTheCursor) {
    auto num = [](auto v) { return std::to_string(v); };
    const std::vector<Case> cases = {
        {"byte", {0xAB, 0x55}, [&](ScnDecoder& d) { return num(d.readByte()); }, "171", 1},
        {"bool", {0x02}, [&](ScnDecoder& d) { return num(d.readBool()); }, "1", 1},
        {"varint",
         {0xAC, 0x02, 0x55},
         [&](ScnDecoder& d) { return num(d.readIntWithSign(false)); },
         "300",
         2},
        {"a fifth byte ends a varint",
         {0x80, 0x80, 0x80, 0x80, 0xFF, 0x01},
         [&](ScnDecoder& d) { return num(d.readIntWithSign(false)); },
         "-268435456",
         5},
        {"signed varint", {0x03}, [&](ScnDecoder& d) { return num(d.readIntWithSign(true)); }, "-2", 1},
        // 5 = gamma 00101 (LSB first: 0,0,1,0,1), unsigned value 4.
        {"bit integer", {0x14, 0x55}, [&](ScnDecoder& d) { return num(d.readInt(false)); }, "4", 1},
        {"signed bit integer", {0x14}, [&](ScnDecoder& d) { return num(d.readInt(true)); }, "2", 1},
        {"two bit integers",
         {0x01, 0x02},
         [&](ScnDecoder& d) {
             // 0x01 begins with a 1 bit, which is gamma 1 and so value 0. The rest of that byte is
             // dropped, so the second read starts at 0x02, whose bits 0,1,0 are gamma 2, value 1,
             // and as a signed number -1.
             std::string first = num(d.readInt(false));
             return first + "," + num(d.readInt(true));
         },
         "0,-1",
         2},
        {"bits then align",
         {0x05, 0x55},
         [&](ScnDecoder& d) {
             std::string bits = num(d.getBit()) + num(d.getBit()) + num(d.getBit());
             // Moves on to the next whole byte, so the three bits taken cost one full byte and the
             // position becomes 1.
             d.alignBits();
             return bits;
         },
         "101",
         1},
        {"float half", {3}, [&](ScnDecoder& d) { return num(d.readFloat()); }, "0.500000", 1},
        {"float integer", {4, 0x07}, [&](ScnDecoder& d) { return num(d.readFloat()); }, "-4.000000", 2},
        {"float full",
         {5, 0x00, 0x00, 0xC0, 0x3F},
         [&](ScnDecoder& d) { return num(d.readFloat()); },
         "1.500000",
         5},
        {"text to its NUL",
         {0x00, 0x03, 'a', 0x00, 'b'},
         [&](ScnDecoder& d) { return d.readUTF8(); },
         "a",
         5},
        {"count", {0x02, 0x00, 0x00}, [&](ScnDecoder& d) { return num(d.readCount("x")); }, "2", 1},
        {"magic", {0x62, 0x6E, 0x63, 0x73}, [&](ScnDecoder& d) { return num(d.readMagic()); }, "1", 4},
        {"wrong magic", {0x62, 0x6E, 0x63, 0x00}, [&](ScnDecoder& d) { return num(d.readMagic()); }, "0", 4},
    };
    for (const Case& c : cases) {
        // A new decoder for each row, so positions count from zero and a failing row cannot
        // disturb the next.
        ScnDecoder d = decoderOf(c.bytes);
        EXPECT_EQ(c.read(d), c.expected) << c.what;
        EXPECT_EQ(d.getBytePosition(), c.position) << c.what;
        EXPECT_EQ(d.getBytesLeft(), c.bytes.size() - static_cast<size_t>(c.position)) << c.what;
    }
}

// The reported byte is where the cursor stood at the throw. A varint cut short leaves it at the
// varint's start, 0, while a full float has already passed its tag byte, giving 1. Thirty-two zero
// bits use up four bytes, so the endless integer stops at 4 although two bytes remain.
TEST(ScnDecoderTest, UndecodableBytesThrowWithTheCursorPosition) {
    const std::vector<Case> cases = {
        {"past the end",
         {},
         [](ScnDecoder& d) { return std::to_string(d.readByte()); },
         "read past the end of the data",
         0},
        {"varint cut short",
         {0x80},
         [](ScnDecoder& d) { return std::to_string(d.readIntWithSign(false)); },
         "read past the end of the data",
         0},
        {"endless bit integer",
         {0, 0, 0, 0, 0, 0},
         [](ScnDecoder& d) { return std::to_string(d.readInt(false)); },
         "bit-level integer longer than 32 bits",
         4},
        {"full float cut short",
         {5, 0x00},
         [](ScnDecoder& d) { return std::to_string(d.readFloat()); },
         "read past the end of the data",
         1},
        {"text longer than the data",
         {0x00, 0x05, 'a'},
         [](ScnDecoder& d) { return d.readUTF8(); },
         "string of 5 bytes longer than the 1 left",
         2},
        {"count above the bytes left",
         {0x05, 0x00},
         [](ScnDecoder& d) { return std::to_string(d.readCount("node")); },
         "node count 5 with only 1 bytes left",
         1},
    };
    for (const Case& c : cases) {
        ScnDecoder d = decoderOf(c.bytes);
        try {
            c.read(d);
            // Reached only if the read did not throw. It records the failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ScnReadError& e) {
            EXPECT_EQ(std::string(e.what()), c.expected) << c.what;
            EXPECT_EQ(e.getByte(), c.position) << c.what;
        }
    }
    EXPECT_THROW(ScnDecoder().readByte(), ScnReadError);  // no data at all
}

// Values are written one after another and must be read back in the same order with the matching
// calls, since each read starts where the last one ended.
TEST(ScnDecoderTest, WhatTheEncodersWriteDecodesBack) {
    std::vector<unsigned char> bytes;
    scenefile::writeBitInteger(bytes, -70000, true);
    // The varint writer is given an already zigzag-encoded number, here 599 for -300; the signed
    // read undoes that step itself.
    scenefile::writeVarint32(bytes, scenefile::zigZagEncode(-300));
    scenefile::writeCompactFloat(bytes, 0.1f);
    scenefile::writeCompactFloat(bytes, -0.0f);
    scenefile::writeUTF8(bytes, "Pomkin");
    ScnDecoder d = decoderOf(bytes);
    EXPECT_EQ(d.readInt(true), -70000);
    EXPECT_EQ(d.readIntWithSign(true), -300);
    EXPECT_EQ(d.readFloat(), 0.1f);
    float negativeZero = d.readFloat();
    // Zero and negative zero compare equal, so only the sign bit shows whether the sign survived
    // the compact form.
    EXPECT_TRUE(negativeZero == 0.0f && std::signbit(negativeZero));
    EXPECT_EQ(d.readUTF8(), "Pomkin");
    EXPECT_EQ(d.getBytesLeft(), 0u);
}

}  // namespace
