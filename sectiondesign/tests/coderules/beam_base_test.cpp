// The note protocol of the rule classes, the named results and which
// operations dispatch through the bases.

#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/rtf.h>
#include <calcframe/text_file.h>

#include "coderules/cr_beams.h"

namespace {

using crtest::Materials;

// Keeps the order of the entries, so comparing with a list checks the sequence and the number of
// keys as well as their names.
std::vector<std::string> Keys(const CVarStore& store) {
    std::vector<std::string> keys;
    for (const auto& e : store.Entries()) keys.push_back(e.key);
    return keys;
}

// The paragraphs a document holds, each as (text, colour of its first run).
std::vector<std::pair<std::string, int>> Paragraphs(const CRTF& doc) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& block : doc.GetDocument().blocks) {
        const auto* p = std::get_if<calcframe::doc::Paragraph>(&block);
        // Blocks of other types are skipped, so a count of paragraphs says nothing about them.
        if (!p) continue;
        std::string text;
        for (const auto& run : p->runs) text += run.text;
        // A paragraph without runs gets colour -1, which no real colour equals.
        out.emplace_back(text, p->runs.empty() ? -1 : p->runs.front().rgb);
    }
    return out;
}

TEST(CrBaseHooks, AFreshBeamReportsEveryFlagWithEmptyTexts) {
    // Nothing has been initialised or calculated yet, and both queries already answer 1.
    PJ_BEAM_GangGong98 beam;
    EXPECT_EQ(beam.if_CJCX(), 1);
    EXPECT_EQ(beam.if_GZPJ(), 1);
    auto f = calcframe::TextFile::ToMemory();
    beam.Out_Message(f.get());
    // Two empty coloured lines (the writer ends each), three empty texts.
    EXPECT_EQ(f->Bytes(), "\n\n");
}

TEST(CrBaseHooks, OverReinforcedSingleWritesOneColouredParagraph) {
    PJ_BEAM_GangGong98 beam;
    crtest::Setup98(beam, Materials{}, 35, 35);
    // 300 kN·m in N·mm on a 250 × 500 section with h0 = 500 - 35 = 465. The limit 0.3988 in the
    // note is 0.55·(1 - 0.275).
    beam.set_value(300e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    beam.Bent_DJ();
    ASSERT_EQ(beam.bChaoXian1, 1);
    // The note ends in a newline; in the document that newline closes the paragraph and is not
    // part of its text.
    EXPECT_EQ(beam.szMsg[0], "单筋不够: M/(fc*b*h0*h0)=0.4664   >   ξb(1-0.5ξb)=0.3988\n");
    CRTF doc;
    // Goes through the base class to show that it reaches the same notes.
    PJ_GouJian& base = beam;
    base.Out_Message(doc.GetFile());
    const auto paragraphs = Paragraphs(doc);
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0].first, "单筋不够: M/(fc*b*h0*h0)=0.4664   >   ξb(1-0.5ξb)=0.3988");
    // COLORREF keeps red in the lowest byte, while the document stores red in the highest, so 255
    // turns into 0xFF0000.
    EXPECT_EQ(paragraphs[0].second, 0xFF0000);  // colour 255 (COLORREF red)
}

TEST(CrBaseHooks, NothingFlaggedWritesNothing) {
    PJ_BEAM_GangGong98 beam;
    crtest::Setup98(beam, Materials{}, 35, 35);
    // Half the moment of the test before gives 0.2332, below the limit of 0.3988 and with more
    // steel than the minimum, so no flag is raised.
    beam.set_value(150e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    beam.Bent_DJ();
    CRTF doc;
    beam.Out_Message(doc.GetFile());
    EXPECT_TRUE(Paragraphs(doc).empty());
}

TEST(CrBaseHooks, OnlyTheShearTorsionStirrupNoteWritesOneLine) {
    PJ_BEAM_GangGong98 beam;
    // Clears the flags that a new beam starts with; without it the other notes would be written
    // too.
    beam.Ini_CJCX();
    // Flag and text are set by hand, as the writer looks at the flag to decide whether the text
    // goes out.
    beam.bGouZao3 = 1;
    beam.szMsg[4] = "抗扭剪箍筋构造配筋: 配箍率Asv/(b*s)=0.10%   <   Asv_min/(b*s)=0.12%\n";
    CRTF doc;
    beam.Out_Message(doc.GetFile());
    const auto paragraphs = Paragraphs(doc);
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0].first,
              "抗扭剪箍筋构造配筋: 配箍率Asv/(b*s)=0.10%   <   Asv_min/(b*s)=0.12%");
}

TEST(CrBaseHooks, CalculationsClearTheNotesOfTheLastOne) {
    PJ_BEAM_GangGong98 beam;
    crtest::Setup98(beam, Materials{}, 35, 35);
    // A zero moment forces the minimum and raises its flag and note, which the second design then
    // has to remove.
    beam.set_value(0, 0, 0, 250, 500, 1, 1.0f, 0);
    beam.Bent_DJ();
    EXPECT_EQ(beam.bGouZao1, 1);
    beam.set_value(150e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    beam.Bent_DJ();
    EXPECT_EQ(beam.bGouZao1, 0);
    EXPECT_TRUE(beam.szMsg[2].empty());
}

TEST(CrBaseVars, SingleDesignKeysAndTexts) {
    PJ_BEAM_GangGong98 beam;
    crtest::Setup98(beam, Materials{}, 35, 35);
    beam.set_value(150e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    beam.Bent_DJ();
    const std::vector<std::string> keys = {
        "Wan.bDanJin", "Wan.bChaoJinYa", "Wan.bGouZaoYa", "Wan.bChaoJM", "Wan.bChaoJinLa",
        "Wan.bChaoJin", "Wan.bGouZaoLa", "Wan.Ksai", "Wan.Ksaib", "Wan.h0", "Wan.x",
        "Wan.rou_min", "Wan.rou_min_ya", "Wan.rou_max", "Wan.RTF.As", "Wan.RTF.Ksai"};
    EXPECT_EQ(Keys(beam.varWan), keys);
    // The ratio is taken over the full section: 1243 / (250·500) = 0.99 %, not over h0.
    EXPECT_EQ(beam.varWan["Wan.RTF.As"], "A`s~=ξf`c~bh`0~/f`y~=1243mm^2~  ρ=0.99% > ρ`min~=0.15%");
    EXPECT_EQ(beam.varWan.Description("Wan.RTF.As"), "受拉侧配筋mm2");
    EXPECT_EQ(beam.varWan["Wan.h0"], "465");
    // ξ = 1 - √(1 - 2·0.2332) = 0.2695, and 0.2695·465 = 125.3 is stored without decimals.
    EXPECT_EQ(beam.varWan["Wan.x"], "125");
    EXPECT_EQ(beam.varWan["Wan.rou_min"], "0.0015");

    // Over-reinforced: the highlighted "超筋" text.
    beam.set_value(300e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    beam.Bent_DJ();
    // The literal is split after the escape because a hex escape takes in all hex digits that
    // follow; joined up, 06 would become part of it.
    EXPECT_EQ(beam.varWan["Wan.RTF.As"], "\u3000\x01" "06超ξ`b~ 超筋");
    EXPECT_EQ(beam.varWan["Wan.bChaoJM"], "1");

    // At the minimum: the calculated area, its ratio, the minimum, the final area.
    beam.set_value(10e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    // 72 mm² is 0.06 % of the section, below 0.15 %, so the final area is 0.0015·125000 = 187.5,
    // printed as 188.
    beam.Bent_DJ();
    EXPECT_EQ(beam.bGouZao1, 1);
    EXPECT_EQ(beam.varWan["Wan.RTF.As"],
              "As=ξf`c~bh`0~/f`y~=72mm^2~  ρ=0.06% <= ρ`min~=0.15% 按构造配筋As=188mm^2~");
}

TEST(CrBaseVars, DoubleDesignKeyOrder) {
    PJ_BEAM_GangGong98 beam;
    crtest::Setup98(beam, Materials{}, 35, 35);
    beam.set_value(150e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    beam.Bent_SJ();
    const std::vector<std::string> keys = {
        "Wan.bChaoJM", "Wan.bChaoJinLa", "Wan.bChaoJinYa", "Wan.bGouZaoLa", "Wan.bGouZaoYa",
        "Wan.Ksai", "Wan.Ksaib", "Wan.h0", "Wan.x", "Wan.rou_min", "Wan.rou_min_ya",
        "Wan.rou_max", "Wan.RTF.As", "Wan.RTF.As1", "Wan.RTF.Ksai"};
    EXPECT_EQ(Keys(beam.varWan), keys);
    // The compression bars at their minimum 0.2 %: 250 mm².
    EXPECT_EQ(beam.bGouZao2, 1);
    // 0.002·250·500 = 250.
    EXPECT_NEAR(beam.As1, 250, 1e-3);
    EXPECT_EQ(beam.varWan["Wan.RTF.As1"],
              "As1=250mm^2~  ρ=0.20% <= ρ`min~=0.20% 按构造配筋As1=250mm^2~");
    EXPECT_EQ(beam.szMsg[3], "抗弯压筋按构造配筋:  配筋率Us=0.20%\n");

    // The 2011 class writes the same single-design keys plus Wan.Area, and its text carries the
    // factor α1.
    PJ_BEAM_GangGong2011 beam2011;
    crtest::Setup2011(beam2011, Materials{}, 35, 35);
    beam2011.set_value(150e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    beam2011.Bent_DJ();
    const std::vector<std::string> keys2011 = {
        "Wan.bDanJin", "Wan.bChaoJinYa", "Wan.bGouZaoYa", "Wan.bChaoJM", "Wan.bChaoJinLa",
        "Wan.bChaoJin", "Wan.bGouZaoLa", "Wan.Ksai", "Wan.Ksaib", "Wan.h0", "Wan.x",
        "Wan.rou_min", "Wan.rou_min_ya", "Wan.rou_max", "Wan.Area", "Wan.RTF.As",
        "Wan.RTF.Ksai"};
    EXPECT_EQ(Keys(beam2011.varWan), keys2011);
    EXPECT_EQ(beam2011.varWan["Wan.RTF.As"],
              "A`s~=ξα`1~f`c~bh`0~/f`y~=1243mm^2~  ρ=0.99% > ρ`min~=0.20%");
    EXPECT_EQ(beam2011.varWan["Wan.Area"], "125000");
}

TEST(CrBaseDispatch, BaseReferencesReachTheRightDesigns) {
    PJ_BEAM_GangGong2011 beam;
    crtest::Setup2011(beam, Materials{}, 35, 35);
    beam.set_value(150e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    // The same object seen as the 1998 class: which design runs now depends on whether the method
    // is virtual.
    PJ_BEAM_GangGong98& base = beam;
    base.Bent_SJ();  // virtual: the 2011 design writes "Wan.Area"
    EXPECT_TRUE(beam.varWan.Contains("Wan.Area"));
    EXPECT_EQ(beam.varWan["Wan.bDanJin"], "0");
    // Removes the Wan.Area of the virtual call; if it stayed, the next check could not tell which
    // design ran.
    beam.varWan.Clear();
    base.Bent_DJ();  // hidden: the 1998 design
    EXPECT_FALSE(beam.varWan.Contains("Wan.Area"));
    // The formula is that of the 1998 design, without α1, but the minimum of 0.20 % comes from the
    // 2011 set-up of this object.
    EXPECT_EQ(beam.varWan["Wan.RTF.As"], "A`s~=ξf`c~bh`0~/f`y~=1243mm^2~  ρ=0.99% > ρ`min~=0.20%");
    beam.Bent_DJ();
    EXPECT_TRUE(beam.varWan.Contains("Wan.Area"));
    // set_value through the base adds the effective depth with tendons.
    beam.iYYLCase = 2;
    base.set_value(150e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    EXPECT_EQ(beam.h0, 500 - beam.ap);
}

TEST(CrBaseDispatch, CopiesKeepStoresAndNotes) {
    PJ_BEAM_GangGong2011 beam;
    crtest::Setup2011(beam, Materials{}, 35, 35);
    // The over-reinforced case is used because it fills a note as well as the stores.
    beam.set_value(300e6f, 0, 0, 250, 500, 1, 1.0f, 0);
    beam.Bent_DJ();
    PJ_BEAM_GangGong2011 copy(beam);
    EXPECT_EQ(copy.szMsg[0], beam.szMsg[0]);
    EXPECT_EQ(copy.varWan["Wan.RTF.As"], beam.varWan["Wan.RTF.As"]);
    EXPECT_EQ(copy.As, beam.As);
    // Assignment to a beam that was never set up must bring over the keys too, not just the
    // numbers.
    PJ_BEAM_GangGong2011 assigned;
    assigned = beam;
    EXPECT_EQ(Keys(assigned.varWan), Keys(beam.varWan));
}

}  // namespace
