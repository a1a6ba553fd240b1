/*
 * Fixes the stored form of points and point arrays, and how loading treats bad input. A point is
 * three doubles, and an array is a count followed by its points. The tests write to memory,
 * compare the bytes, and read them back through a reader. A load either replaces the whole target
 * and returns true, or returns false and leaves the target as it was.
 */
#include "spacekernel/dpt_array.h"

#include <winport/archive.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds the string byte by byte, so zero bytes are kept; a plain string literal converted to
// std::string would end at the first one.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

TEST(PointArchive, PointIsThreeLittleEndianDoubles) {
    winport::ArchiveWriter w;
    CDPoint(1.5, -2, 0).Serialize(w);
    EXPECT_EQ(w.Bytes(), Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F,  //
                                0, 0, 0, 0, 0, 0, 0, 0xC0,     //
                                0, 0, 0, 0, 0, 0, 0, 0}));

    winport::ArchiveReader r(w.Bytes());
    CDPoint p(9, 9, 9);
    ASSERT_TRUE(p.Serialize(r));
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, -2.0);
    EXPECT_EQ(p.z, 0.0);
}

TEST(PointArchive, ArrayCountPrefix) {
    struct Case {
        int count;
        std::string prefix;
    };
    // Counts up to 65534 take two bytes. From 65535 on, two FF bytes announce a 32-bit count, so
    // 65535 itself already needs the long form. 70000 is hexadecimal 11170, stored as 70 11 01 00.
    const Case cases[] = {
        {0, Bytes({0x00, 0x00})},
        {3, Bytes({0x03, 0x00})},
        {65534, Bytes({0xFE, 0xFF})},
        {65535, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        CDPtArray a;
        a.SetSize(c.count);
        winport::ArchiveWriter w;
        a.Serialize(w);
        // Each point takes 24 bytes, three doubles of eight.
        EXPECT_EQ(w.Bytes().size(), c.prefix.size() + 24u * c.count) << c.count;
        EXPECT_EQ(w.Bytes().substr(0, c.prefix.size()), c.prefix) << c.count;

        winport::ArchiveReader r(w.Bytes());
        CDPtArray back;
        ASSERT_TRUE(back.Serialize(r)) << c.count;
        EXPECT_EQ(back.GetSize(), c.count);
        // Nothing may be left over, or data stored after the array would be read from the wrong
        // place.
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

TEST(PointArchive, StoreThenLoadIsBitIdentical) {
    CDPtArray a;
    // Negative zero compares equal to zero, so the checks below compare bit patterns. The
    // subnormal and the very large value cover the ends of the range.
    a.Add(CDPoint(0.1, -0.0, 1e300));
    a.Add(CDPoint(-3.25, 4.9e-324, 2.0 / 3.0));
    winport::ArchiveWriter w;
    a.Serialize(w);

    winport::ArchiveReader r(w.Bytes());
    CDPtArray b;
    // The point already in b must disappear: loading replaces and does not append.
    b.Add(CDPoint(7, 7, 7));
    ASSERT_TRUE(b.Serialize(r));
    ASSERT_EQ(b.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(b[i].x), std::bit_cast<std::uint64_t>(a[i].x));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(b[i].y), std::bit_cast<std::uint64_t>(a[i].y));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(b[i].z), std::bit_cast<std::uint64_t>(a[i].z));
    }
    winport::ArchiveWriter again;
    b.Serialize(again);
    EXPECT_EQ(again.Bytes(), w.Bytes());
}

TEST(PointArchive, TruncatedOrOvercountedInputFailsAndKeepsTheArray) {
    CDPtArray full;
    full.Add(CDPoint(1, 2, 3));
    full.Add(CDPoint(4, 5, 6));
    winport::ArchiveWriter w;
    full.Serialize(w);
    const std::string bytes = w.Bytes();

    CDPtArray kept;
    kept.Add(CDPoint(8, 8, 8));
    // Cuts the 50 bytes at every length from 0 to 49. Some cuts hold a whole first point, yet even
    // that must not reach the array.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        winport::ArchiveReader r(bytes.substr(0, cut));
        EXPECT_FALSE(kept.Serialize(r)) << cut;
        ASSERT_EQ(kept.GetSize(), 1);
        EXPECT_EQ(kept[0].x, 8);
    }

    CDPoint p(5, 5, 5);
    // Skips the two count bytes and takes 23, one short of a point. The x value is readable, but p
    // must keep its 5.
    winport::ArchiveReader shortPoint(bytes.substr(2, 23));
    EXPECT_FALSE(p.Serialize(shortPoint));
    EXPECT_EQ(p.x, 5);

    // A 32-bit count of about four billion with a few bytes behind it is
    // refused before anything is allocated.
    winport::ArchiveReader huge(Bytes({0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}) + std::string(48, '\0'));
    EXPECT_FALSE(kept.Serialize(huge));
    EXPECT_EQ(kept.GetSize(), 1);
    // One point more than the bytes hold.
    winport::ArchiveReader oneShort(Bytes({0x03, 0x00}) + std::string(48, '\0'));
    // Three points need 72 bytes and only 48 follow.
    EXPECT_FALSE(kept.Serialize(oneShort));
    EXPECT_EQ(kept.GetSize(), 1);
}

}  // namespace
