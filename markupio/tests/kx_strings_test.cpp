/*
 * Checks kx::CStrings, a list of strings packed into one reference-counted block and used as a
 * stack, a searchable list and a copy-on-write value. The expected sizes rest on 16 bytes of
 * overhead for the block and, for each entry, 4 bytes, the text and its terminator.
 */
#include "markupio/kx_strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using kx::CStrings;

TEST(KxStrings, BlockGrowth) {
    CStrings list;
    EXPECT_EQ(list.GetRefs(), -1);
    EXPECT_EQ(list.GetBufferLength(), 0);
    list.Add("abc");
    EXPECT_EQ(list.GetBufferLength(), 48);  // 64-byte block
    EXPECT_EQ(list.GetUsed(), 8u);
    // This entry takes 4 + 37 + 1 = 42 bytes. With the 8 already used and the 16 of overhead that
    // makes 66, too much for the 64-byte block.
    list.Add(std::string(37, 'x').c_str());  // 50 bytes in all: 66 -> 128
    EXPECT_EQ(list.GetBufferLength(), 112);
    // Thirty entries of 35 bytes add 1050 to the 50 in use; with the overhead, 1116 bytes round up
    // to 2048.
    for (int i = 0; i < 30; ++i) list.Add(std::string(30, 'y').c_str());  // 1100 used: 1024 steps
    EXPECT_EQ(list.GetUsed(), 1100u);
    EXPECT_EQ(list.GetBufferLength(), 2048 - 16);
}

TEST(KxStrings, StackAndSearch) {
    CStrings list;
    EXPECT_EQ(list.Pop(), nullptr);  // empty: nothing to pop, nothing changes
    EXPECT_EQ(list.GetRefs(), -1);
    list.Push("first");
    list.Add("second");
    list.Add("thirdXYZ", 5);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_STREQ(list.GetString(2), "third");
    EXPECT_EQ(list.GetString(3), nullptr);
    EXPECT_EQ(list.Find("second"), 1);
    EXPECT_EQ(list.Find("sec"), -1);
    EXPECT_EQ(list.Find("secondary", 6), 1);
    EXPECT_EQ(list.Find("firstly", 3), -1);  // a longer entry does not match
    EXPECT_STREQ(list.Pop(), "third");
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_STREQ(list.Next(nullptr), "first");
    EXPECT_STREQ(list.Next(list.Next(nullptr)), "second");
    EXPECT_EQ(list.Next(list.GetString(1)), nullptr);
    // Steps back over the 4 bytes in front of the text, because _Find and _Next take the start of
    // an entry, not its text.
    auto* entry = reinterpret_cast<unsigned char*>(const_cast<char*>(list.GetString(0))) - 4;
    EXPECT_STREQ(list._Find(entry, 1), "second");
    EXPECT_EQ(list._Find(entry, 2), nullptr);
    EXPECT_STREQ(list._Find(list._Next(entry), 0), "second");
}

TEST(KxStrings, CopyOnWriteAndRelease) {
    CStrings a("one");
    a.Add("two");
    CStrings b = a;
    EXPECT_EQ(a.GetRefs(), 2);
    EXPECT_STREQ(b.Pop(), "two");  // b unshares before popping
    EXPECT_EQ(a.GetCount(), 2);
    EXPECT_EQ(b.GetCount(), 1);
    EXPECT_EQ(a.GetRefs(), 1);
    EXPECT_EQ(b.GetBufferLength(), 64 - 16);  // 8 used + 16, rounded up to 64

    CStrings empty;
    a = empty;  // releases the entries
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(a.GetRefs(), -1);
    b.Empty();
    EXPECT_EQ(b.GetCount(), 0);
    EXPECT_EQ(b.GetUsed(), 0u);
    EXPECT_EQ(b.Next(nullptr), nullptr);
}

}  // namespace
