/*
 * Checks a binary archive writer and reader against the MFC byte layout. Values go into an
 * ArchiveWriter, whose Bytes() are compared as hex text and then handed to an ArchiveReader that
 * must return the same values in the same order. Numbers are little-endian, and counts and string
 * lengths grow from short to wider forms through escape values. Further cases feed cut or
 * oversized input and require a false result, an untouched output variable and, where checked, a
 * reader that stays failed. The last case takes the same path through a file on disk.
 */
#include "winport/archive.h"

#include "scratch_folder.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using winport::ArchiveReader;
using winport::ArchiveWriter;

// Gives two upper-case digits a byte with a space between bytes, so 0x34 0x12 becomes "34 12".
// Empty input gives an empty string, because the space is added only once something is there.
std::string Hex(const std::string& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    // The loop variable is unsigned on purpose: a plain char may be signed, and a byte such as
    // 0xAB would then shift to a negative index into digits.
    for (unsigned char b : bytes) {
        if (!hex.empty()) hex += ' ';
        hex += digits[b >> 4];
        hex += digits[b & 0xF];
    }
    return hex;
}

TEST(ArchiveTest, NumbersAndCountsHaveMfcBytes) {
    struct Case {
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*write)(ArchiveWriter&);
        const char* hex;
    };
    // A count below 0xFFFF takes two bytes. 0xFFFF is itself the escape, so that count already
    // needs the wider form: FF FF, then four bytes. 70000 is 0x00011170 and gives FF FF 70 11 01
    // 00. In the same way 0xFFFFFFFF is the escape of the 32-bit form and moves on to eight bytes.
    const Case cases[] = {
        {[](ArchiveWriter& w) { w.WriteByte(0xAB); }, "AB"},
        {[](ArchiveWriter& w) { w.WriteInt16(-1); }, "FF FF"},
        {[](ArchiveWriter& w) { w.WriteUInt16(0x1234); }, "34 12"},
        {[](ArchiveWriter& w) { w.WriteInt32(-2); }, "FE FF FF FF"},
        {[](ArchiveWriter& w) { w.WriteUInt32(0x01020304); }, "04 03 02 01"},
        {[](ArchiveWriter& w) { w.WriteFloat(1.0f); }, "00 00 80 3F"},
        {[](ArchiveWriter& w) { w.WriteDouble(1.5); }, "00 00 00 00 00 00 F8 3F"},
        {[](ArchiveWriter& w) { w.WriteDouble(-0.1); }, "9A 99 99 99 99 99 B9 BF"},
        {[](ArchiveWriter& w) { w.WriteCount(5); }, "05 00"},
        {[](ArchiveWriter& w) { w.WriteCount(0xFFFE); }, "FE FF"},
        {[](ArchiveWriter& w) { w.WriteCount(0xFFFF); }, "FF FF FF FF 00 00"},
        {[](ArchiveWriter& w) { w.WriteCount(70000); }, "FF FF 70 11 01 00"},
        {[](ArchiveWriter& w) { w.WriteCount(0xFFFFFFFF); }, "FF FF FF FF FF FF FF FF FF FF 00 00 00 00"},
    };
    for (const auto& c : cases) {
        ArchiveWriter writer;
        c.write(writer);
        EXPECT_EQ(Hex(writer.Bytes()), c.hex);
    }
}

TEST(ArchiveTest, StringsHaveMfcLengthPrefixesOverGbkBytes) {
    struct Case {
        std::string text;
        std::string prefixHex;
    };
    // Lengths up to 254 fit one byte; FF announces a 16-bit length, so 300 (0x012C) gives FF 2C
    // 01. The 16-bit form ends at 0xFFFD: FF FE FF is the mark of a wide string, so 0xFFFE has to
    // go to the 32-bit form, after FF and FF FF.
    const Case cases[] = {
        {"", "00"},
        {"abc", "03"},
        {std::string(254, 'x'), "FE"},
        {std::string(255, 'x'), "FF FF 00"},
        {std::string(300, 'x'), "FF 2C 01"},
        {std::string(0xFFFD, 'x'), "FF FD FF"},
        {std::string(0xFFFE, 'x'), "FF FF FF FE FF 00 00"},
    };
    for (const auto& c : cases) {
        ArchiveWriter writer;
        writer.WriteString(c.text);
        const std::string bytes = writer.Bytes();
        // What precedes the text is the prefix: 303 bytes for 300 characters leave 3. This holds
        // only because the texts are ASCII, one GBK byte a character.
        const std::size_t prefix = bytes.size() - c.text.size();
        EXPECT_EQ(Hex(bytes.substr(0, prefix)), c.prefixHex) << c.text.size();
        EXPECT_EQ(bytes.substr(prefix), c.text);

        ArchiveReader reader(bytes);
        std::string read;
        ASSERT_TRUE(reader.ReadString(read)) << c.text.size();
        EXPECT_EQ(read, c.text);
        EXPECT_EQ(reader.Remaining(), 0u);
    }

    // Chinese text is stored as GBK and read back as UTF-8.
    ArchiveWriter writer;
    writer.WriteString("沉箱A");
    // The prefix counts GBK bytes, not characters or UTF-8 bytes: 2 + 2 + 1 = 5.
    EXPECT_EQ(Hex(writer.Bytes()), "05 B3 C1 CF E4 41");
    ArchiveReader reader(writer.Bytes());
    std::string read;
    ASSERT_TRUE(reader.ReadString(read));
    EXPECT_EQ(read, "沉箱A");
}

TEST(ArchiveTest, ReadsBackWhatWasWritten) {
    ArchiveWriter writer;
    writer.WriteInt32(-123456);
    writer.WriteDouble(3.25);
    writer.WriteFloat(-0.5f);
    writer.WriteCount(70000);
    writer.WriteString("Quay");
    writer.WriteInt16(-300);
    writer.WriteBytes("\x01\x02", 2);

    ArchiveReader reader(writer.Bytes());
    std::int32_t i = 0;
    double d = 0;
    float f = 0;
    std::uint32_t count = 0;
    std::string s;
    std::int16_t h = 0;
    char raw[2] = {};
    // The archive carries no type tags, so the reads must repeat the order of the writes. && runs
    // them left to right and stops at the first failure.
    ASSERT_TRUE(reader.ReadInt32(i) && reader.ReadDouble(d) && reader.ReadFloat(f) && reader.ReadCount(count) &&
                reader.ReadString(s) && reader.ReadInt16(h) && reader.ReadBytes(raw, 2));
    EXPECT_EQ(i, -123456);
    EXPECT_EQ(d, 3.25);
    EXPECT_EQ(f, -0.5f);
    EXPECT_EQ(count, 70000u);
    EXPECT_EQ(s, "Quay");
    EXPECT_EQ(h, -300);
    EXPECT_EQ(raw[1], 2);
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_FALSE(reader.Failed());
}

// A four-byte read over three bytes takes nothing and leaves the output as it was. From then on
// Remaining() reports 0 and even a one-byte read is refused, so a caller may check once after a
// series of reads.
TEST(ArchiveTest, ReadsPastTheEndFailAndTheFailureLatches) {
    ArchiveReader reader(std::string("\x01\x02\x03", 3));
    std::int32_t value = 77;
    EXPECT_FALSE(reader.ReadInt32(value));
    EXPECT_EQ(value, 77);
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(reader.Remaining(), 0u);
    std::uint8_t byte = 9;
    EXPECT_FALSE(reader.ReadByte(byte));  // the bytes are there, but the archive failed
    EXPECT_EQ(byte, 9);
}

TEST(ArchiveTest, DamagedPrefixesFailWithoutAllocating) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Sizes are passed explicitly because some inputs hold zero bytes, and "\x05" stands apart
    // from "abc" because a, b and c would be taken as further hex digits. The 32-bit case claims
    // 0x7FFFFFFF bytes while two follow.
    const Case strings[] = {
        {"length beyond the end", std::string("\x05" "abc", 4)},
        {"huge 32-bit length", std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F" "ab", 9)},
        {"huge 64-bit length", std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 15)},
        {"cut escape", std::string("\xFF\x10", 2)},
        {"wide-string mark", std::string("\xFF\xFE\xFF\x01" "a\0", 6)},
    };
    for (const auto& c : strings) {
        ArchiveReader reader(c.bytes);
        std::string text = "unchanged";
        EXPECT_FALSE(reader.ReadString(text)) << c.name;
        EXPECT_EQ(text, "unchanged") << c.name;
        EXPECT_TRUE(reader.Failed()) << c.name;
    }
    // The last input walks through both escapes to a 64-bit value of 0x100000000, one more than a
    // 32-bit count can hold, so it must fail instead of being cut to 0.
    const Case counts[] = {
        {"cut 16 bits", std::string("\x01", 1)},
        {"cut 32 bits", std::string("\xFF\xFF\x01\x00", 4)},
        {"64 bits beyond 32", std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x00\x00\x00\x00\x01\x00\x00\x00", 14)},
    };
    for (const auto& c : counts) {
        ArchiveReader reader(c.bytes);
        std::uint32_t count = 5;
        EXPECT_FALSE(reader.ReadCount(count)) << c.name;
        EXPECT_EQ(count, 5u) << c.name;
    }
}

TEST(ArchiveTest, FileRoundTrip) {
    winport_test::ScratchFolder temp;
    ASSERT_FALSE(temp.path().empty());
    ArchiveWriter writer;
    writer.WriteCount(2);
    writer.WriteString("码头");
    ASSERT_TRUE(writer.SaveTo(temp.path() + "a.dat"));

    // Open fills an existing reader through its second argument, so one has to be built first; its
    // empty content is replaced.
    ArchiveReader reader("");
    ASSERT_TRUE(ArchiveReader::Open(temp.path() + "a.dat", reader));
    std::uint32_t count = 0;
    std::string text;
    ASSERT_TRUE(reader.ReadCount(count) && reader.ReadString(text));
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(text, "码头");
    EXPECT_FALSE(ArchiveReader::Open(temp.path() + "missing.dat", reader));
    // SaveTo does not create folders: the parent "missing" does not exist, so the save has to
    // report failure.
    EXPECT_FALSE(writer.SaveTo(temp.path() + "missing/a.dat"));
}

}  // namespace
