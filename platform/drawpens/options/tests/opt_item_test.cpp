/*
 * Tests the default option set, its text record and the layer list of the table environment. Saved
 * and Load pass records through memory, so no test touches the disk. Several tests compare saved
 * bytes instead of single fields, which catches a change in any value the record holds. The
 * damaged inputs check both the status and what is left in the object afterwards.
 */
#include "drawpens/opt_item.h"

#include <gtest/gtest.h>

#include <calcframe/text_file.h>

#include "drawpens/tb_env.h"

namespace {

using calcframe::TextFile;

// EXPECT is used because the ASSERT macros of gtest return without a value and so do not compile
// in a function that returns a string.
std::string Saved(const COptItem& opt) {
    auto f = TextFile::ToMemory();
    EXPECT_EQ(opt.SaveData(f.get()), 1);
    return f->Bytes();
}

int Load(COptItem& opt, std::string bytes) {
    auto f = TextFile::FromBytes(std::move(bytes));
    return opt.LoadData(f.get());
}

TEST(OptionsDefaults, AsQuoted) {
    const COptItem opt;
    ASSERT_EQ(opt.m_aLType.size(), 1u);
    EXPECT_EQ(opt.m_aLType[0].name, "CONTINUOUS");
    EXPECT_EQ(opt.m_aLType[0].desc, "实线");
    ASSERT_EQ(opt.m_aLayer.size(), 1u);
    EXPECT_EQ(opt.m_aLayer[0].name, "DEFAULT");
    ASSERT_GE(opt.m_aStyle.size(), 1u);
    EXPECT_EQ(opt.m_aStyle[0].name, "DEFAULT");
    EXPECT_EQ(opt.m_aStyle[0].font, "txt");
    EXPECT_EQ(opt.m_aStyle[0].bigFont, "hztxt");
    EXPECT_FLOAT_EQ(opt.m_aStyle[0].widthFactor, 0.8f);
    EXPECT_NE(opt.FindStyle("YQ_TITLE"), nullptr);
    // The lower-case spelling checks that style names match without regard to case.
    EXPECT_NE(opt.FindStyle("yq_gjwz"), nullptr);
    ASSERT_EQ(opt.m_aDimStyle.size(), 1u);
    EXPECT_EQ(opt.m_aDimStyle[0].name, "DEFAULT");
    EXPECT_EQ(opt.m_aDimStyle[0].layer, "YQ_DIMENSION");
    EXPECT_FLOAT_EQ(opt.m_fDotSteelDia, kDefaultDotSteelDia);

    // These read the process-wide object, so a test that changed G_TbEnv could break them; the
    // layer list test uses its own TB_ENV for that reason.
    EXPECT_FLOAT_EQ(G_TbEnv.T, 1.0f);
    EXPECT_EQ(G_TbEnv.nPolygonBinder, 0);
    EXPECT_EQ(G_TbEnv.dT, 12);
}

TEST(OptionsFile, SaveLoadSaveIsByteIdentical) {
    COptItem opt;
    opt.m_aLayer.push_back(OPT_LAYER());
    opt.m_aLayer.back().name = "钢筋,长筋";  // commas survive on whole lines
    opt.m_aLayer.back().color = 4;
    opt.m_aLayer.back().width = 0.35f;
    // An empty description must still take up a line, or every later line would be read as the
    // wrong field.
    opt.m_aLType[0].desc = "";
    opt.m_fSize[OPT_GapTextToLine] = 0.1f;
    opt.m_fDotSteelDia = 0.6f;
    const std::string first = Saved(opt);

    COptItem back;
    // With the default layer gone, both layers found below must come from the record.
    back.m_aLayer.clear();
    ASSERT_EQ(Load(back, first), 1);
    ASSERT_EQ(back.m_aLayer.size(), 2u);
    EXPECT_EQ(back.m_aLayer[1].name, "钢筋,长筋");
    EXPECT_EQ(back.m_aLayer[1].color, 4);
    EXPECT_EQ(back.m_aLType[0].desc, "");
    // Exact equality is meant here: 0.1 has no exact binary form, so too few written digits would
    // show.
    EXPECT_EQ(back.m_fSize[OPT_GapTextToLine], 0.1f);
    EXPECT_EQ(Saved(back), first);
}

TEST(OptionsFile, CutAfterTheLayersKeepsTheDefaultStyles) {
    COptItem source;
    source.m_aLayer[0].name = "BARS";
    // The height of 9 differs from the default 3.5, so a style taken from the cut record would be
    // noticed.
    for (auto& s : source.m_aStyle) s.height = 9.0f;
    const std::string bytes = Saved(source);
    // Everything up to the first style's name line.
    const std::size_t cut = bytes.find("DEFAULT\ntxt\n");
    ASSERT_NE(cut, std::string::npos);

    COptItem opt;
    // Three bytes of the first style name remain. A style needs at least 7, and 3 / 7 = 0, so the
    // count of three styles is refused before one is read.
    EXPECT_EQ(Load(opt, bytes.substr(0, cut + 3)), 0);
    EXPECT_EQ(opt.m_aLayer[0].name, "BARS");
    EXPECT_EQ(opt.m_aStyle.size(), COptItem().m_aStyle.size());
    EXPECT_FLOAT_EQ(opt.m_aStyle[0].height, 3.5f);
}

TEST(OptionsFile, RefusesCountsAndTagsItCannotHold) {
    const COptItem defaults;
    // In turn: a count too large for the bytes left, a negative count, another version, no count
    // line and no tag. Each fails before a table is replaced, so the object still saves like the
    // defaults.
    for (const char* bytes : {"OPTITEM,1\n1000000000,1,1,1\n", "OPTITEM,1\n1,-1,1,1\n", "OPTITEM,2\n1,1,1,1\n",
                              "OPTITEM,1\n", ""}) {
        COptItem opt;
        EXPECT_EQ(Load(opt, bytes), 0) << bytes;
        EXPECT_EQ(Saved(opt), Saved(defaults));
    }
    COptItem opt;
    EXPECT_EQ(opt.LoadData(nullptr), 0);
    EXPECT_EQ(opt.SaveData(nullptr), 0);
}

// Every prefix and every single-byte change of a record loads with a clean
// status and leaves a record that saves and loads again.
TEST(OptionsFile, FuzzedRecordsLoadCleanly) {
    const std::string bytes = Saved(COptItem());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        COptItem cut;
        const int rc = Load(cut, bytes.substr(0, n));
        EXPECT_TRUE(rc == 0 || rc == 1);
        // Even a partial load must leave complete tables, so what it saves has to load with status
        // 1.
        COptItem again;
        EXPECT_EQ(Load(again, Saved(cut)), 1);
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // These split lines, add fields, alter numbers or break the text encoding. A first count
        // changed from 1 to 9 passes the size check, swallows 18 lines as line types and then
        // fails on the layer, whose number line starts "0.5" where an integer and a comma are
        // expected.
        for (char c : {'\n', ',', '9', '-', '\xff'}) {
            std::string changed = bytes;
            changed[i] = c;
            COptItem opt;
            const int rc = Load(opt, changed);
            EXPECT_TRUE(rc == 0 || rc == 1);
        }
    }
}

TEST(OptionsTable, LayerListSetsAndFinds) {
    TB_ENV env;
    env.SetLayer("Bars", 4, "CONTINUOUS");
    // Differs from the first name only in case, so it must overwrite the colour and line type, not
    // add a second entry.
    env.SetLayer("BARS", 6, "DASHED");
    ASSERT_EQ(env.Layer.size(), 1u);
    ASSERT_NE(env.FindLayer("bars"), nullptr);
    EXPECT_EQ(env.FindLayer("bars")->color, "6");
    EXPECT_EQ(env.FindLayer("bars")->ltype, "DASHED");
    EXPECT_EQ(env.FindLayer("none"), nullptr);
}

}  // namespace
