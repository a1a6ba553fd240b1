// The drawing settings, their layers and the settings file.

#include <gtest/gtest.h>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <winport/text_file.h>

#include <fstream>
#include <string>

#include "scratch_folder.h"
#include "workdraw/draw_set_access.h"

namespace {

using quaydraw::CMTDrawLayer;
using quaydraw::CMTDrawSet;
using quaydraw::DrawSetTestAccess;

// Writes the settings to memory and returns the exact bytes, which the tests below cut and edit.
// EXPECT is used because the ASSERT macros return without a value and do not compile in a function
// that returns a string.
std::string Record(const CMTDrawSet& set) {
    auto out = calcframe::TextFile::ToMemory();
    EXPECT_EQ(DrawSetTestAccess::Save(set, out.get()), 1);
    return out->Bytes();
}

// Reads through the record form, without a file. The result is handed back unchecked, since some
// callers expect the record to be refused.
int Load(CMTDrawSet& set, const std::string& bytes) {
    auto in = calcframe::TextFile::FromBytes(bytes);
    return DrawSetTestAccess::Load(set, in.get());
}

// Compares names, index, colour, line type and width, but not the two flags. The width gets a
// tolerance because it passes through decimal text.
void ExpectSameLayer(const CMTDrawLayer& a, const CMTDrawLayer& b) {
    EXPECT_EQ(a.m_strDispName, b.m_strDispName);
    EXPECT_EQ(a.m_nIndex, b.m_nIndex);
    EXPECT_EQ(a.m_strLayerName, b.m_strLayerName);
    EXPECT_EQ(a.m_nColor, b.m_nColor);
    EXPECT_EQ(a.m_strLType, b.m_strLType);
    EXPECT_NEAR(a.m_fWidth, b.m_fWidth, 1e-6);
}

// A set whose every stored field differs from the defaults.
CMTDrawSet Changed() {
    CMTDrawSet set;
    set.m_fRealSet = 7.25;
    set.m_nGroup1[2] = 5;
    set.m_nTable2[4][1] = 9;
    set.m_nInt2 = 3;
    // Values depend on the index, so a record read into the wrong layer shows up: layer 3 gets
    // colour 23, width 0.15 and the names 改3 and L3.
    for (int i = 0; i < CMTDrawSet::kLayerCount; ++i) {
        set.m_aLayer[i].m_nColor = 20 + i;
        set.m_aLayer[i].m_fWidth = 0.05 * i;
        set.m_aLayer[i].m_strDispName = "改" + std::to_string(i);
        set.m_aLayer[i].m_strLayerName = "L" + std::to_string(i);
    }
    set.m_Opt.m_fSize[OPT_SectTxtHight] = 9.5f;
    return set;
}

// The first half pins the defaults, which the other tests here rely on when they edit a default
// record as text.
TEST(QdWorkDrawSet, DefaultsAndRoundTrip) {
    const CMTDrawSet defaults;
    EXPECT_EQ(defaults.m_aLayer[0].m_strLayerName, "图框");
    EXPECT_EQ(defaults.m_aLayer[11].m_strDispName, "点筋");
    EXPECT_EQ(defaults.m_aLayer[11].m_nColor, 4);
    EXPECT_DOUBLE_EQ(defaults.m_aLayer[1].m_fWidth, 1.2);
    EXPECT_EQ(defaults.m_aLayer[2].m_nFlagB, 1);
    EXPECT_EQ(defaults.m_aLayer[5].m_nFlagA, 1);
    EXPECT_FLOAT_EQ(defaults.m_Opt.m_fDotSteelDia, 0.6f);
    EXPECT_FLOAT_EQ(defaults.m_Opt.m_fSize[OPT_DrawNameTxtHight], 5.0f);
    EXPECT_FLOAT_EQ(defaults.m_Opt.m_fSize[OPT_DimLimitLen], 566.0f);
    EXPECT_FLOAT_EQ(defaults.m_Opt.m_fSize[OPT_SectTxtHight], 3.5f);
    ASSERT_NE(defaults.m_Opt.FindStyle("YQ_TITLE"), nullptr);
    EXPECT_FLOAT_EQ(defaults.m_Opt.FindStyle("YQ_TITLE")->height, 5.0f);
    EXPECT_FLOAT_EQ(defaults.m_Opt.FindStyle("YQ_GJWZ")->height, 3.5f);
    EXPECT_FLOAT_EQ(defaults.m_Opt.FindStyle("YQ_GJWZ")->widthFactor, 0.7f);
    EXPECT_EQ(defaults.m_fReserve, 400.0);
    EXPECT_EQ(defaults.m_fBiasLineLen, 100.0);
    EXPECT_EQ(defaults.m_fBiasLineAngle, 45.0);

    // The defaults are loaded over a changed set, not over a fresh one. In a fresh set a field the
    // reader skipped would already hold the right value and the gap would go unnoticed.
    CMTDrawSet back = Changed();
    ASSERT_EQ(Load(back, Record(defaults)), 1);
    for (int i = 0; i < CMTDrawSet::kLayerCount; ++i) {
        ExpectSameLayer(back.m_aLayer[i], defaults.m_aLayer[i]);
        // Layer 8 alone has a dashed line type, which makes DASHDOT a usable landmark for cutting
        // the record further down.
        EXPECT_EQ(back.m_aLayer[i].m_strLType == "DASHDOT", i == 8) << i;
    }
    EXPECT_EQ(back.m_fRealSet, 20.0);
    EXPECT_EQ(back.m_nGroup1[2], 1);
    EXPECT_EQ(back.m_nTable2[4][1], 16);
    EXPECT_EQ(back.m_nInt2, 12);
    EXPECT_FLOAT_EQ(back.m_Opt.m_fSize[OPT_SectTxtHight], 3.5f);
}

TEST(QdWorkDrawSet, NamesAreWholeLines) {
    CMTDrawSet set;
    // Commas, a comment-like start, a CRLF end and a name far longer than
    // the reader's line cap.
    std::string longName;
    while (longName.size() < 600) longName += "沉箱";
    // Each name holds something a reader that splits on commas or skips comment lines would
    // stumble over. Since a record is read line by line, one misread name would also shift every
    // field after it.
    set.m_aLayer[0].m_strDispName = "a,b,,c";
    set.m_aLayer[1].m_strDispName = "##不是注释";
    set.m_aLayer[2].m_strDispName = longName;
    set.m_aLayer[3].m_strDispName = "上行\n下行";
    CMTDrawSet back;
    std::string bytes = Record(set);
    ASSERT_EQ(Load(back, bytes), 1);
    EXPECT_EQ(back.m_aLayer[0].m_strDispName, "a,b,,c");
    EXPECT_EQ(back.m_aLayer[1].m_strDispName, "##不是注释");
    EXPECT_EQ(back.m_aLayer[2].m_strDispName, longName);
    // Layer 4 follows the overlong name and the name with a line break, so it only matches if the
    // reader is still in step there.
    ExpectSameLayer(back.m_aLayer[4], set.m_aLayer[4]);
    // The part after the line break is dropped on writing. Kept, it would take up a line of its
    // own and be read as the next field; the layer name that is still 标注 shows that this does not
    // happen.
    EXPECT_EQ(back.m_aLayer[3].m_strDispName, "上行") << "a name is written up to its line end";
    EXPECT_EQ(back.m_aLayer[3].m_strLayerName, "标注");

    // Windows line ends read the same.
    std::string crlf;
    // Only the line ends change. A carriage return left on a name or a line type would make the
    // comparisons below fail.
    for (char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    CMTDrawSet fromCrlf;
    ASSERT_EQ(Load(fromCrlf, crlf), 1);
    EXPECT_EQ(fromCrlf.m_aLayer[0].m_strDispName, "a,b,,c");
    EXPECT_EQ(fromCrlf.m_aLayer[8].m_strLType, "DASHDOT");
}

// The default record with its count line replaced and only `layers` layer
// records kept before the options.
std::string WithCount(int count, int layers) {
    const std::string bytes = Record(CMTDrawSet());
    // The count alone could match elsewhere, so the search includes the line after it, which
    // already belongs to the first layer record.
    const std::string countLine = "\n12\n1\n";
    const std::size_t at = bytes.find(countLine);
    std::string head = bytes.substr(0, at + 1) + std::to_string(count) + "\n";
    // Skips the leading line break and the three characters "12\n", so pos stands on the first
    // layer record.
    std::size_t pos = at + 4;
    // Walks over all the records even when few are copied, because pos has to end up at the start
    // of the options, which are always appended.
    for (int i = 0; i < CMTDrawSet::kLayerCount; ++i) {
        // A layer record is five lines.
        std::size_t end = pos;
        for (int l = 0; l < 5; ++l) end = bytes.find('\n', end) + 1;
        if (i < layers) head += bytes.substr(pos, end - pos);
        pos = end;
    }
    return head + bytes.substr(pos);
}

TEST(QdWorkDrawSet, CountsAndVersions) {
    // Count 3: three layers and the options; the other nine keep theirs.
    const CMTDrawSet changed = Changed();
    // Starting from changed values tells the layers that were read, which turn into defaults, from
    // those left alone.
    CMTDrawSet three = changed;
    ASSERT_EQ(Load(three, WithCount(3, 3)), 1);
    const CMTDrawSet defaults;
    for (int i = 0; i < CMTDrawSet::kLayerCount; ++i)
        ExpectSameLayer(three.m_aLayer[i], i < 3 ? defaults.m_aLayer[i] : changed.m_aLayer[i]);
    EXPECT_FLOAT_EQ(three.m_Opt.m_fSize[OPT_SectTxtHight], 3.5f) << "options read";

    // Version 1: one layer, no count line and no options.
    std::string v1 = Record(defaults);
    // The version is the first character of the record.
    v1.replace(0, 1, "1");
    const std::size_t count = v1.find("\n12\n1\n");
    // Removes "12\n" and keeps the line break before it. The other layers and the options stay in
    // the bytes, but a version 1 reader stops after one layer, so the changed text height of 9.5
    // must survive.
    v1.erase(count + 1, 3);
    CMTDrawSet one = changed;
    ASSERT_EQ(Load(one, v1), 1);
    ExpectSameLayer(one.m_aLayer[0], defaults.m_aLayer[0]);
    ExpectSameLayer(one.m_aLayer[1], changed.m_aLayer[1]);
    EXPECT_FLOAT_EQ(one.m_Opt.m_fSize[OPT_SectTxtHight], 9.5f);

    // Versions below 1 are refused.
    for (const char* version : {"0", "-3"}) {
        std::string bytes = Record(defaults);
        bytes.replace(0, 1, version);
        CMTDrawSet set = changed;
        EXPECT_EQ(Load(set, bytes), 0) << version;
    }
}

TEST(QdWorkDrawSet, PathFormsRefuseBadFilesWhole) {
    winport_test::ScratchFolder scratch;
    ASSERT_FALSE(scratch.path().empty());
    const CMTDrawSet changed = Changed();

    // A missing file returns 0 and leaves the settings as they were, so a caller can go on with
    // the values it has.
    CMTDrawSet missing = changed;
    EXPECT_EQ(missing.LoadData(scratch.File("none.dat")), 0);
    EXPECT_EQ(missing.m_aLayer[3].m_nColor, changed.m_aLayer[3].m_nColor);

    // After a path load the dot-bar diameter is layer 11's width.
    CMTDrawSet written;
    written.m_aLayer[11].m_fWidth = 0.9;
    ASSERT_EQ(written.SaveData(scratch.File("set.dat")), 1);
    CMTDrawSet loaded = changed;
    ASSERT_EQ(loaded.LoadData(scratch.File("set.dat")), 1);
    EXPECT_FLOAT_EQ(loaded.m_Opt.m_fDotSteelDia, 0.9f);
    ExpectSameLayer(loaded.m_aLayer[5], written.m_aLayer[5]);

    const std::string whole = Record(CMTDrawSet());
    // Three kinds of damage: the end of the options missing, a stop in the middle of layer 8 after
    // "DAS", and a number replaced by text that some number parsers accept as a value.
    const std::string cutOptions = whole.substr(0, whole.size() - 30);
    const std::string cutLayer = whole.substr(0, whole.find("DASHDOT") + 3);
    std::string nan = whole;
    nan.replace(nan.find("20.000000"), 9, "nan");
    // The first two entries concern the count: 13 is one more than the set has layers, and 12 is
    // announced with no layer record following before the bytes end.
    const struct {
        const char* name;
        std::string bytes;
    } bad[] = {{"count13", WithCount(13, 12)},
               {"countPastEnd", WithCount(12, 0).substr(0, WithCount(12, 0).find("OPTITEM"))},
               {"cutLayer", cutLayer},
               {"cutOptions", cutOptions},
               {"nan", nan}};
    for (const auto& c : bad) {
        const std::string path = scratch.File(std::string(c.name) + ".dat");
        ASSERT_TRUE(winport::WriteFileAtomic(path, c.bytes)) << c.name;
        // Messages are kept globally, so they are reset for each file; otherwise the count of
        // exactly one would include those of earlier cases.
        calcframe::ResetMessageState();
        CMTDrawSet set = changed;
        EXPECT_EQ(set.LoadData(path), 0) << c.name;
        // Loading from a path is all or nothing. Even where the damage comes late in the file, the
        // layers and values read before it must not reach the set.
        for (int i = 0; i < CMTDrawSet::kLayerCount; ++i) ExpectSameLayer(set.m_aLayer[i], changed.m_aLayer[i]);
        EXPECT_EQ(set.m_fRealSet, changed.m_fRealSet) << c.name;
        const auto messages = calcframe::Messages();
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_NE(messages[0].text.find(path), std::string::npos) << c.name;
    }
}

}  // namespace
