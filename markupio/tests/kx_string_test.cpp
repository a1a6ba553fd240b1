/*
 * Pins down kx::CString: how its block grows, how copies share a block until one of them changes,
 * and how searching, editing, formatting and conversion treat edge cases. The block tests read
 * capacity, length and reference count through the getters, so they fail if a growth step or the
 * 12 bytes of overhead move. A count above 1 stands for a shared block, 1 for a private one, -1
 * for the empty string without a block and -2 for a locked one.
 */
#include "markupio/kx_string.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using kx::CString;

// Restores the growth globals after a test changes them.
struct GrowthStepsGuard {
    // The globals are read when the guard is constructed, so it must be declared before the first
    // call that changes a step.
    int tiny = kx::g_string_m_iTinyAlloc;
    int small = kx::g_string_m_iSmallAlloc;
    int big = kx::g_string_m_iBigAlloc;
    ~GrowthStepsGuard() {
        kx::g_string_m_iTinyAlloc = tiny;
        kx::g_string_m_iSmallAlloc = small;
        kx::g_string_m_iBigAlloc = big;
    }
};

// One row of the growth table: an operation on a fresh string and the block state it must leave.
// The size needed is the length, 1 for the terminator and 12 more, so 30 characters need 43 bytes,
// get a 64-byte block and report 64 - 12 = 52.
struct BlockCase {
    const char* what;
    std::function<void(CString&)> operation;
    int capacity;  // block size - 12
    int length;
    int refs;
};

// Growth moves to the next step even when the size needed is already a multiple: 115 characters
// need 128 bytes and get 256, while 114 need 127 and get 128. FreeExtra rounds without that extra
// step: 51 characters need exactly 64 and end at 64, and 600 need 613 and end at 640.
TEST(KxStringBlocks, GrowUnshareAndFitInTheirSteps) {
    const std::string x(1000, 'x');
    const BlockCase cases[] = {
        {"default", [](CString&) {}, 0, 0, -1},
        {"one char", [](CString& s) { s.Add('a'); }, 20, 1, 1},
        {"30 bytes", [&](CString& s) { s.Add(x.c_str(), 30); }, 52, 30, 1},
        {"114 bytes: 127 -> 128", [&](CString& s) { s.Add(x.c_str(), 114); }, 116, 114, 1},
        {"115 bytes: 128 -> 256", [&](CString& s) { s.Add(x.c_str(), 115); }, 244, 115, 1},
        {"120 bytes: 128 step", [&](CString& s) { s.Add(x.c_str(), 120); }, 244, 120, 1},
        {"400 bytes: 128 step", [&](CString& s) { s.Add(x.c_str(), 400); }, 500, 400, 1},
        {"499 bytes: 512 -> 1024", [&](CString& s) { s.Add(x.c_str(), 499); }, 1012, 499, 1},
        {"600 bytes: 512 step", [&](CString& s) { s.Add(x.c_str(), 600); }, 1012, 600, 1},
        {"one by one to 200", [](CString& s) { for (int i = 0; i < 200; ++i) s.Add('z'); }, 244, 200, 1},
        {"unshare at length 19", [&](CString& s) { s.Add(x.c_str(), 19); CString keep = s; s.Single(); }, 52, 19, 1},
        {"free extra 600", [&](CString& s) { s.Add(x.c_str(), 600); s.FreeExtra(); }, 628, 600, 1},
        {"free extra exact 64", [&](CString& s) { s.Add(x.c_str(), 51); s.FreeExtra(); }, 52, 51, 1},
        {"empty keeps the block", [&](CString& s) { s.Add(x.c_str(), 30); s.Empty(); }, 52, 0, 1},
        {"empty of a shared block", [&](CString& s) { s.Add(x.c_str(), 30); CString other = s; s.Empty(); }, 0, 0, -1},
        {"GetBuffer(100)", [](CString& s) { s.GetBuffer(100); }, 116, 0, 1},
        {"GetBufferSetLength(5)", [](CString& s) { s.GetBufferSetLength(5); }, 20, 5, 1},
    };
    for (const BlockCase& c : cases) {
        CString s;
        c.operation(s);
        EXPECT_EQ(s.GetBufferLength(), c.capacity) << c.what;
        EXPECT_EQ(s.GetLength(), c.length) << c.what;
        EXPECT_EQ(s.GetRefs(), c.refs) << c.what;
        EXPECT_EQ(s.GetBuffer()[s.GetLength()], '\0') << c.what;
    }
}

TEST(KxStringBlocks, ChangedStepsApplyAndNonPositiveStepsAreIgnored) {
    GrowthStepsGuard guard;
    CString::SetTinyReallocSize(16);
    CString::SetSmallReallocSize(0);   // ignored: a step of 0 would divide by zero
    CString::SetBigReallocSize(-5);    // ignored
    EXPECT_EQ(kx::g_string_m_iSmallAlloc, 128);
    EXPECT_EQ(kx::g_string_m_iBigAlloc, 512);
    CString s;
    s.Add(std::string(30, 'q').c_str());  // 43 bytes -> 48
    // With the step of 16 the capacity is 48 - 12 = 36; the default step would have given a
    // 64-byte block and 52.
    EXPECT_EQ(s.GetBufferLength(), 36);
}

// The terminator and the 12 bytes of overhead push 0x7FFFFFF8 past the largest 32-bit int
// (2147483640 + 13 > 2147483647), so the request must be refused. Failure comes back as a null
// pointer and the old text stays.
TEST(KxStringBlocks, ImpossibleSizeIsAnAllocationFailure) {
    CString s("abc");
    EXPECT_EQ(s.GetBuffer(0x7FFFFFF8), nullptr);
    EXPECT_EQ(s.GetBufferSetLength(0x7FFFFFFF), nullptr);
    EXPECT_STREQ(s, "abc");
}

TEST(KxStringSharing, CopyOnWrite) {
    CString empty;
    CString emptyCopy = empty;
    EXPECT_EQ(emptyCopy.GetRefs(), -1);  // copying the empty string allocates nothing
    EXPECT_EQ(emptyCopy.GetBufferLength(), 0);

    CString first("shared text");
    CString second;
    second = first;
    EXPECT_EQ(first.GetRefs(), 2);
    EXPECT_EQ(first.GetBuffer(), second.GetBuffer());
    // The change moves second out of the shared block before writing, so first keeps its text and
    // both counts end at 1.
    second.Add("!");
    EXPECT_STREQ(first, "shared text");
    EXPECT_STREQ(second, "shared text!");
    EXPECT_EQ(first.GetRefs(), 1);
    EXPECT_EQ(second.GetRefs(), 1);

    second = second;  // self-assignment keeps the text
    EXPECT_STREQ(second, "shared text!");
    second = first;
    second.Kill();
    EXPECT_EQ(second.GetRefs(), -1);
    EXPECT_EQ(first.GetRefs(), 1);
}

TEST(KxStringSharing, CopiesOfLockedAndExternalBlocksArePrivate) {
    CString locked("locked");
    locked.LockBuffer();
    EXPECT_TRUE(locked.IsLocked());
    CString copy = locked;  // a copy must not share (and count) a locked block
    EXPECT_EQ(copy.GetRefs(), 1);
    EXPECT_EQ(locked.GetRefs(), -2);
    copy.Add("+");
    EXPECT_STREQ(locked, "locked");
    locked.UnlockBuffer();
    EXPECT_EQ(locked.GetRefs(), 1);
    locked.Add("!");
    EXPECT_STREQ(locked, "locked!");
    EXPECT_STREQ(copy, "locked+");

    CString changed("abc");
    changed.LockBuffer();
    changed.Add("d");  // a change goes to a fresh private block
    EXPECT_FALSE(changed.IsLocked());
    EXPECT_STREQ(changed, "abcd");

    alignas(4) char memory[64] = {};
    {
        CString external;
        external.SetExternalBuffer(memory, sizeof memory);
        // The count of 2 makes the adopted block look shared, so the first change goes to a new
        // block instead of the caller's memory. The 64 bytes leave 64 - 12 = 52 for text.
        EXPECT_EQ(external.GetRefs(), 2);
        EXPECT_EQ(external.GetBufferLength(), 52);
        CString fromExternal = external;
        EXPECT_EQ(fromExternal.GetRefs(), 1);
        fromExternal.Add("x");
        external.Add("abc");
        EXPECT_STREQ(external, "abc");
        EXPECT_STREQ(fromExternal, "x");
        EXPECT_EQ(memory[12], '\0');  // caller memory never written after adoption
    }
}

TEST(KxStringSharing, AppendingItsOwnTextIsSafe) {
    // 19 + 1 + 12 = 32 fills the block, so Add needs a larger one while its source still points
    // into the old one. Releasing the old block before the copy would leave that source dangling.
    CString s("abcdefghijklmnopqrs");  // full 32-byte block: the next append grows
    s.Add(s.GetBuffer());
    EXPECT_STREQ(s, "abcdefghijklmnopqrsabcdefghijklmnopqrs");
    s.Set(s.GetBuffer() + 19);
    EXPECT_STREQ(s, "abcdefghijklmnopqrs");
}

TEST(KxStringOperations, SearchTable) {
    const CString s("abcabcab");
    EXPECT_EQ(s.Find("ca"), 2);
    EXPECT_EQ(s.Find("ca", 3), 5);
    EXPECT_EQ(s.Find(""), -1);
    EXPECT_EQ(s.Find("a", 8), -1);   // start at the end
    EXPECT_EQ(s.Find("a", 9), -1);
    EXPECT_EQ(s.Find("b", -4), 1);   // negative start clamps to 0
    EXPECT_EQ(s.Find('c', 3), 5);
    EXPECT_EQ(s.FindCount("ab", 0), 0);
    // The second argument counts occurrences from 1: "ab" starts at 0, 3 and 6, so 2 gives
    // position 3 and a fourth does not exist.
    EXPECT_EQ(s.FindCount("ab", 2), 3);
    EXPECT_EQ(s.FindCount("ab", 4), -1);
    EXPECT_EQ(s.ReverseFind('a'), 6);
    EXPECT_EQ(s.ReverseFind("abc"), 3);
    EXPECT_EQ(s.ReverseFind("abcabcabc"), -1);
    EXPECT_EQ(s.Count("ab"), 3);
    EXPECT_EQ(CString("aaaa").Count("aa"), 2);  // non-overlapping

    EXPECT_TRUE(CString("Hello").CompareNoCase("hELLO"));
    EXPECT_FALSE(CString("Hello").CompareNoCase("hELL"));
    EXPECT_TRUE(CString("桩基").CompareNoCase("桩基"));
    EXPECT_TRUE(s.CompareStart("abcX") == false);
    EXPECT_TRUE(s.CompareStart("abc"));
    EXPECT_TRUE(CString("ab").CompareStart("abcdef"));  // only min(length, strlen) bytes
    EXPECT_TRUE(s.CompareStartNoCase("ABCA"));
    EXPECT_TRUE(s.CompareEnd("cab"));
    EXPECT_TRUE(s.CompareEndNoCase("CAB"));
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("\xE6") > CString("z"));  // bytes compare unsigned
}

TEST(KxStringOperations, SubstringTable) {
    const CString s("0123456789");
    // Numbers out of range are clamped: Mid(8, 5) stops at the end and Mid(-3, 2) starts at 0.
    // Text marks are left out of the result, so Mid("3", "6") is "45". A null mark stands for that
    // end of the string. An end mark that is not found means up to the end, but a missing start
    // mark gives empty text.
    struct {
        CString got;
        const char* expected;
    } cases[] = {
        {s.Left(3), "012"},          {s.Left(20), "0123456789"}, {s.Left(-2), ""},
        {s.Right(2), "89"},          {s.Right(-1), ""},          {s.Right(10), "0123456789"},
        {s.Mid(4, 3), "456"},        {s.Mid(8, 5), "89"},        {s.Mid(3, -1), "3456789"},
        {s.Mid(10, 2), ""},          {s.Mid(-3, 2), "01"},       {s.Mid(2, "6"), "2345"},
        {s.Mid(2, "x"), "23456789"}, {s.Mid("3", "6"), "45"},    {s.Mid(nullptr, "2"), "01"},
        {s.Mid("7", nullptr), "89"}, {s.Mid("x", "2"), ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.got, c.expected);
    EXPECT_EQ(s.Right(10).GetBuffer(), s.GetBuffer());  // the whole string is shared
}

TEST(KxStringOperations, EditingTable) {
    // A Replace count of -1 takes every match and 0 takes none. Cut(-2, 1) clamps its start to 0
    // and removes one character. Strip takes a set of characters, not a substring. Add("abc\0def",
    // 7) ends at the zero byte despite its length of 7.
    struct {
        const char* start;
        std::function<void(CString&)> edit;
        const char* expected;
    } cases[] = {
        {"aaa", [](CString& s) { s.Replace("a", "bb", -1); }, "bbbbbb"},
        {"aaa", [](CString& s) { s.Replace("a", "bb", 2); }, "bbbba"},
        {"aaa", [](CString& s) { s.Replace("a", "bb", 0); }, "aaa"},
        {"a-b-c", [](CString& s) { s.Replace("-", nullptr, -1); }, "abc"},
        {"xax", [](CString& s) { s.Replace("x", "xx", -1); }, "xxaxx"},  // resumes after the inserted text
        {"  ab  ", [](CString& s) { s.Trim(" ", kx::ALIGN_END); }, "  ab"},
        {"  ab  ", [](CString& s) { s.Trim(" ", kx::ALIGN_START); }, "ab  "},
        {"  ab  ", [](CString& s) { s.Trim("", kx::ALIGN_END); }, "  ab  "},
        {"ab", [](CString& s) { s.Insert(-1, "ab", 3); }, "abababab"},
        {"ad", [](CString& s) { s.Insert(1, "bc", 1); }, "abcd"},
        {"abcdef", [](CString& s) { s.Cut(1, 2); }, "adef"},
        {"abcdef", [](CString& s) { s.Cut(4, 10); }, "abcd"},
        {"abcdef", [](CString& s) { s.Cut(-2, 1); }, "bcdef"},
        {"abcdef", [](CString& s) { s.Cut(6, 1); }, "abcdef"},
        {"a,b;c", [](CString& s) { s.Strip(",;"); }, "abc"},
        {"a-b_c 9!", [](CString& s) { s.StripNonAlnumCharacter(); }, "ab_c9"},
        {"AbC桩", [](CString& s) { s.MakeLower(); }, "abc桩"},
        {"AbC桩", [](CString& s) { s.MakeUpper(); }, "ABC桩"},
        {"", [](CString& s) { s << 12 << ',' << "x" << 0.5; }, "12,x0.5"},
        {"ab", [](CString& s) { s.StreamAdd("cdef", 2).StreamAdd(CString("!")); }, "abcd!"},
        {"", [](CString& s) { s.Add("abc\0def", 7); }, "abc"},
    };
    for (const auto& c : cases) {
        CString s(c.start);
        // Holds a second reference while the edit runs, so an operation that wrote in place
        // without unsharing would change this text too.
        CString before = s;
        c.edit(s);
        EXPECT_STREQ(s, c.expected) << c.start;
        EXPECT_STREQ(before, c.start);  // the shared original never changes
    }
}

TEST(KxStringOperations, BufferAccess) {
    CString s;
    // The string does not know what is written through the raw pointer until ReleaseBuffer
    // measures the text, so that call must follow the strcpy.
    char* buffer = s.GetBuffer(10);
    std::strcpy(buffer, "hello");
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 5);
    std::strcpy(s.GetBufferEnd(4), "abc");
    s.ReleaseBufferFromEnd();
    EXPECT_STREQ(s, "helloabc");
    s.SetLength(2);
    EXPECT_STREQ(s, "he");
    EXPECT_EQ(s.GetAt(1u), 'e');
    EXPECT_EQ(s[0], 'h');
    EXPECT_EQ(*s.GetText(1), 'e');
    EXPECT_EQ(CString("42abc").GetInt(), 42);
}

TEST(KxStringFormat, Conversions) {
    CString s;
    s.Format("%d%%%s", 7, static_cast<const char*>(nullptr));
    EXPECT_STREQ(s, "7%");
    s.Format("%I64d", (1LL << 40) + 1);
    EXPECT_STREQ(s, "1099511627777");
    s.Format("[%s|%s|%q|%I9]", "a", CString("b"));
    EXPECT_STREQ(s, "[a|b|q|9]");  // unknown letters are copied, "%I" is dropped
    // The unsigned char is formatted as the number 200, not as -56, and the two appends join to
    // "-3200".
    s.FormatAdd("%d", -3).FormatAdd("%d", static_cast<unsigned char>(200));
    EXPECT_STREQ(s, "[a|b|q|9]-3200");
}

TEST(KxStringFormat, FloatingPointIgnoresTheProcessLocale) {
    markupio_test::GermanLocale german;
    if (!german.active()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    CString s;
    s.Format("%g", 0.1);
    // %g gives 34 significant digits here, not the six of printf, so the binary remainder of 0.1
    // shows. The separator must stay a point although the locale uses a comma.
    EXPECT_STREQ(s, "0.1000000000000000055511151231257827");
    CString added;
    added.Add(1.5);
    EXPECT_STREQ(added, "1.5");
}

TEST(KxStringText, Utf16AndStringTables) {
    const unsigned short wide[] = {0x6869, 0x57FA, 'A', 0};  // 桩基A
    CString s(wide);
    EXPECT_STREQ(s, "桩基A");
    EXPECT_EQ(s.GetLength(), 7);  // sized exactly: two 3-byte characters and one byte
    s.Set(wide, 1);
    EXPECT_STREQ(s, "桩");
    EXPECT_EQ(s.AllocSysString(), u"桩");
    EXPECT_STREQ(CString(static_cast<unsigned short>(0x4141)), "A");  // the low byte

    // The limit of a loaded string is measured in GBK although the text is UTF-8: 510 + 2 = 512
    // bytes exceed it, and the last character is dropped whole instead of being split.
    const std::string longText = std::string(510, 'a') + "桩";  // 桩 is 2 GBK bytes: cut before it
    const kx::StringResource resources[] = {{1, "第%d层"}, {2, longText.c_str()}};
    const kx::StringTable table{resources};
    s.LoadStringFormat(&table, 1, 3);
    EXPECT_STREQ(s, "第3层");
    s.LoadStringA(&table, 2);
    EXPECT_EQ(std::string(s.GetBuffer()), std::string(510, 'a'));
    s.LoadStringA(&table, 99);
    EXPECT_STREQ(s, "");
    s.LoadStringA(nullptr, 1);
    EXPECT_STREQ(s, "");
}

}  // namespace
