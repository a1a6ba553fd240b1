// The rectangular caisson's record: round trip, older versions and refused
// records.

#include <gtest/gtest.h>

#include <cstdio>

#include <calcframe/text_file.h>

#include "gravitymodel/chenxiang_juxing.h"
#include "juxing_test_support.h"

using gravitymodel::CGRQWChenXiang_JuXing;
using gravitymodel::CGRQWCXOpen;

namespace {

using juxing_test::Saved;

// Returns the loader's own result, 1 for a record that was read and 0 for a refused one.
int LoadFrom(CGRQWChenXiang_JuXing& c, const std::string& bytes) {
    auto f = calcframe::TextFile::FromBytes(bytes);
    return c.Load_Data(f.get());
}

// A caisson with every kind of stored data away from its defaults.
CGRQWChenXiang_JuXing Edited() {
    CGRQWChenXiang_JuXing c;
    c.FrontX = 2.5;
    c.BottomY = -12.0;
    c.m_B = 14.0;
    c.m_nZQ = 4;
    c.m_nHQ = 2;
    c.m_ToeH.m_Len = 0.8;
    c.m_JQJ_SX = 0.25;
    c.m_bZGBVary = 1;
    c.m_ZGB_T[0] = 0.3;
    c.m_bDLQLeft = 1;
    c.m_DLQ = {0.5, 0.25, 0.3, 0.5};
    c.m_bNT_QB = 1;
    c.m_NT_QB.Width = 0.4;
    c.m_bOpens = 1;
    c.m_OpensQB.HasOpens = 1;
    c.m_OpensQB.Lists[0].HasOpens = 1;
    c.m_OpensQB.Lists[0].SizeIndices = {3};
    c.m_bTLSame = 0;
    c.m_TianLiao[1].ServiceHeight = {9.0, 0};
    // These run after the edits because the cell sizes depend on the counts and dimensions set
    // above, and the record stores both.
    c.SetOpenSegments();
    c.CalZQB();
    c.CalHQB();
    return c;
}

// The same caisson written as an older version: version 1 combines the toe
// and haunch lines, versions 1 and 2 hold one opening size.
std::string SavedOld(const CGRQWChenXiang_JuXing& c, int version) {
    auto f = calcframe::TextFile::ToMemory();
    f->Printf("%d\n", version);
    c.CGRQWChenXiangBase::Save_Data(f.get());
    f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f\n", c.m_B, c.m_L, c.m_H, c.m_tDB, c.m_tQB, c.m_tHB, c.m_tCB, c.m_tZGB,
              c.m_tHGB);
    // Version 1 puts the three values of each toe and the three haunch values on one line of nine;
    // version 2 gives them three separate parts.
    if (version == 1) {
        f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f\n", c.m_ToeQ.m_Len, c.m_ToeQ.m_HRoot, c.m_ToeQ.m_HEnd, c.m_ToeH.m_Len,
                  c.m_ToeH.m_HRoot, c.m_ToeH.m_HEnd, c.m_JQJ_SX, c.m_JQJ_DBB, c.m_JQJ_DBH);
    } else {
        c.m_ToeQ.SaveData(f.get());
        c.m_ToeH.SaveData(f.get());
        f->Printf("%f,%f,%f\n", c.m_JQJ_SX, c.m_JQJ_DBB, c.m_JQJ_DBH);
    }
    f->Printf("%d,%f,%d,%d,%d,%d,%d,%d,%d,%d\n", c.m_nZQ, c.m_ZQB, c.m_nHQ, c.m_bZGBVary, c.m_bNT_ZGQ, c.m_bNT_HGQ,
              c.m_bNT_QB, c.m_bNT_HB, c.m_bOpens, c.m_bTLSame);
    // The field counts here and on the next line are fixed, so this writer suits only a caisson
    // with m_nHQ of 2 and m_nZQ of 4, as Edited makes it.
    f->Printf("%f,%f\n", c.m_HQB[0], c.m_HQB[1]);
    f->Printf("%f,%f,%f,%f\n", c.m_ZGB_T[0], c.m_ZGB_T[1], c.m_ZGB_T[2], c.m_ZGB_T[3]);
    f->Printf("%d,%d,%f,%f,%f,%f\n", c.m_bDLQLeft, c.m_bDLQRight, c.m_DLQ[0], c.m_DLQ[1], c.m_DLQ[2], c.m_DLQ[3]);
    f->Printf("%d\n", c.m_bDLQSym);
    c.m_NTInner.Save_Data(f.get());
    c.m_NT_QB.Save_Data(f.get());
    c.m_NT_HB.Save_Data(f.get());
    // One size is written with no count line before it.
    c.m_OpenSizes[0].Save_Data(f.get());
    c.m_OpensQB.Save_Data(f.get());
    // Walls stand between cells, so 4 columns have 3 cross walls and 2 rows have 1 longitudinal
    // wall.
    for (int k = 0; k < c.m_nZQ - 1; ++k) c.m_OpensHGQ[k].Save_Data(f.get());
    for (int k = 0; k < c.m_nHQ - 1; ++k) c.m_OpensZGQ[k].Save_Data(f.get());
    for (int i = 0; i < c.m_nHQ; ++i) c.m_TianLiao[i].Save_Data(f.get());
    return f->Bytes();
}

// Changes the first match only. A pattern that is not found fails the test here, so a changed
// record layout shows up as a missing pattern. EXPECT is used because ASSERT needs a function that
// returns void.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Comparing saved bytes covers each stored field without naming it, for a default caisson and for
// an edited one.
TEST(GmRectCaissonRecord, RoundTripIsByteIdentical) {
    for (const CGRQWChenXiang_JuXing& original : {CGRQWChenXiang_JuXing{}, Edited()}) {
        const std::string first = Saved(original);
        CGRQWChenXiang_JuXing read;
        ASSERT_EQ(LoadFrom(read, first), 1);
        EXPECT_EQ(Saved(read), first);
    }
    CGRQWChenXiang_JuXing c;
    EXPECT_EQ(c.Save_Data(nullptr), 0);
    EXPECT_EQ(c.Load_Data(nullptr), 0);
}

TEST(GmRectCaissonRecord, OlderVersionsReadAsVersionThree) {
    CGRQWChenXiang_JuXing c = Edited();
    // Older records hold one opening size, copied into every entry.
    c.m_OpenSizes.assign(10, CGRQWCXOpen{});
    // The ten entries are made equal because an old record carries only entry 0; the loaded
    // caisson can then match the version-3 bytes exactly.
    c.m_OpenSizes[0].Width = 0.6;
    for (CGRQWCXOpen& e : c.m_OpenSizes) e = c.m_OpenSizes[0];
    const std::string current = Saved(c);
    for (int version : {1, 2}) {
        CGRQWChenXiang_JuXing read;
        ASSERT_EQ(LoadFrom(read, SavedOld(c, version)), 1) << version;
        EXPECT_EQ(Saved(read), current) << version;
    }
}

// A refused record must also leave the caisson as it was, which the saved bytes before and after
// show.
TEST(GmRectCaissonRecord, VersionZeroIsRefused) {
    auto f = calcframe::TextFile::FromBytes("0\n7,7\n");
    CGRQWChenXiang_JuXing c;
    const std::string before = Saved(c);
    EXPECT_EQ(c.Load_Data(f.get()), 0);
    EXPECT_EQ(Saved(c), before);
}

TEST(GmRectCaissonRecord, OutOfRangeCountsAndIndicesAreRefused) {
    const CGRQWChenXiang_JuXing edited = Edited();
    const std::string good = Saved(edited);
    char counts[64];
    // Rebuilds the start of the counts line as the writer prints it. If m_ZQB were 3, counts would
    // be "4,3.000000,2," and zqb "3.000000,2,"; cutting two more characters drops the "2," so that
    // another row count can be put in.
    std::snprintf(counts, sizeof counts, "4,%f,2,", edited.m_ZQB);
    const std::string zqb = std::string(counts).substr(2);
    CGRQWChenXiang_JuXing badIndex = edited;
    badIndex.m_OpensQB.Lists[0].SizeIndices = {10};
    // The first four records state 0 or 9 columns, then 0 or 9 rows. The next two change the line
    // holding only 10, the number of opening sizes, to a huge and a negative count.
    const std::string bad[] = {
        Replace(good, counts, "0," + zqb),
        Replace(good, counts, "9," + zqb),
        Replace(good, counts, "4," + zqb.substr(0, zqb.size() - 2) + "0,"),
        Replace(good, counts, "4," + zqb.substr(0, zqb.size() - 2) + "9,"),
        Replace(good, "\n10\n", "\n100000\n"),
        Replace(good, "\n10\n", "\n-1\n"),
        Saved(badIndex),  // size index 10 outside a catalogue of 10
    };
    for (const std::string& text : bad) {
        CGRQWChenXiang_JuXing c;
        const std::string before = Saved(c);
        EXPECT_EQ(LoadFrom(c, text), 0);
        EXPECT_EQ(Saved(c), before);
    }
}

TEST(GmRectCaissonRecord, TruncatedAndCorruptedRecordsAreSafe) {
    const std::string good = Saved(Edited());
    // Tries prefixes from the empty text upwards in steps of 3 bytes. The load result is ignored;
    // what must hold is that both cell counts stay within 1 to 8.
    for (std::size_t cut = 0; cut < good.size(); cut += 3) {
        CGRQWChenXiang_JuXing c;
        LoadFrom(c, good.substr(0, cut));
        EXPECT_GE(c.m_nZQ, 1);
        EXPECT_LE(c.m_nZQ, 8);
        EXPECT_GE(c.m_nHQ, 1);
        EXPECT_LE(c.m_nHQ, 8);
    }
    const char junk[] = {'9', '-', ',', '\n', 'x', '\xff'};
    // A fixed seed makes the 300 corrupted texts the same on each run, so a failure can be
    // repeated.
    unsigned seed = 12345;
    for (int round = 0; round < 300; ++round) {
        std::string text = good;
        for (int n = 0; n < 4; ++n) {
            // Unsigned arithmetic wraps by definition. The first step gives 3554416254; shifted
            // right by 4 that is 222151015, whose remainder by 6 is 1, so '-' is written.
            seed = seed * 1103515245u + 12345u;
            text[(seed >> 8) % text.size()] = junk[(seed >> 4) % sizeof junk];
        }
        CGRQWChenXiang_JuXing c;
        // Corruption may still leave a readable record, so either result is accepted. One that
        // loads must have counts in range and must survive being saved again.
        if (LoadFrom(c, text) == 1) {
            EXPECT_GE(c.m_nZQ, 1);
            EXPECT_LE(c.m_nHQ, 8);
            Saved(c);
        }
    }
}
