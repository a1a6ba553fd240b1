/*
 * Composes whole calculation documents for three small members with both calculation classes and
 * checks them as text. The stored .dat files link the tests: one test checks that the builders
 * still save exactly those bytes, and the golden comparison then loads the same files, so a
 * changed builder shows up apart from a changed calculation. The remaining tests need no stored
 * files: one composes twice on a single calculation object, and the other writes a real RTF file
 * and parses it back.
 */
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include <calcframe/doc_rtf.h>
#include <calcframe/rtf.h>

#include "support/doc_dump.h"
#include "support/golden.h"
#include "support/member_calc.h"
#include "support/member_files.h"
#include "support/stage_members.h"
#include "tendoncalc/wanqu_jisuan_2011.h"

namespace stage_document_test {

namespace tct = tendoncalc::testing;

struct Fixture {
    const char* name;
    void (*build)(CWanQuData&);
};

// The name is the stem of every stored file: tee_pre stands for tee_pre.dat,
// golden/tee_pre_1998.txt and golden/tee_pre_2011.txt. Renaming an entry means renaming all three.
const Fixture kFixtures[] = {
    {"rect_post", tct::PostTensionedRectangle},
    {"tee_pre", tct::PretensionedT},
    {"i_pc_sc", tct::IWithCompressionSteel},
};

std::string StageFixture(const std::string& name) { return std::string(TENDONCALC_FIXTURES) + "/stages/" + name; }

template <class Calc>
std::string ComposedDump(const std::string& memberFile) {
    tct::BoundMember<Calc> m;
    // The failure text takes the place of the dump, so the comparison itself names the file that
    // could not be loaded.
    if (m.data.LoadData(memberFile) != 1) return "unreadable " + memberFile;
    m.calc.Ini_Data();
    CRTF rtf;
    tct::ComposeToolOrder(m.calc, &rtf);
    return sdtest::DocumentDump(rtf);
}

class TcStageDocument : public tct::MemberFolder {};

TEST_F(TcStageDocument, FixtureFilesAreTheMembersTheDataObjectWrites) {
    for (const Fixture& f : kFixtures) {
        CWanQuData d;
        f.build(d);
        const std::string path = Path(std::string(f.name) + ".dat");
        ASSERT_EQ(d.SaveData(path), 1);
        sdtest::CompareOrRegen(tct::ReadFile(path), StageFixture(std::string(f.name) + ".dat"));
    }
}

TEST_F(TcStageDocument, ToolOrderDocumentsOfBothEditions) {
    for (const Fixture& f : kFixtures) {
        const std::string member = StageFixture(std::string(f.name) + ".dat");
        sdtest::CompareOrRegen(ComposedDump<CWanQuJiSuan>(member),
                               StageFixture("golden/" + std::string(f.name) + "_1998.txt"));
        sdtest::CompareOrRegen(ComposedDump<CWanQuJiSuan_2011>(member),
                               StageFixture("golden/" + std::string(f.name) + "_2011.txt"));
    }
}

TEST_F(TcStageDocument, SecondCompositionWritesTheSameDocument) {
    tct::BoundMember<CWanQuJiSuan_2011> m;
    tct::PostTensionedRectangle(m.data);
    m.data.nOverTension = 1;
    m.calc.Ini_Data();
    CRTF first, second;
    tct::ComposeToolOrder(m.calc, &first);
    // Ini_Data is not run again in between, so a value that a stage changes and fails to put back
    // would alter the second dump.
    tct::ComposeToolOrder(m.calc, &second);
    EXPECT_EQ(sdtest::DocumentDump(first), sdtest::DocumentDump(second));
}

// The texts of the paragraphs of an RTF file read back.
std::vector<std::string> ReadBack(const std::string& path) {
    calcframe::doc::Document doc;
    std::vector<std::string> lines;
    if (!calcframe::doc::ReadRtf(tct::ReadFile(path), doc)) return lines;
    for (const calcframe::doc::Block& block : doc.blocks) {
        // Blocks other than paragraphs, such as tables, are skipped. The runs of a paragraph are
        // joined, so a phrase split by formatting can still be found whole.
        const auto* p = std::get_if<calcframe::doc::Paragraph>(&block);
        if (!p) continue;
        std::string text;
        for (const calcframe::doc::Run& run : p->runs) text += run.text;
        lines.push_back(text);
    }
    return lines;
}

template <class Calc>
void CheckRtf(const std::string& path, const std::vector<std::string>& verdicts) {
    tct::BoundMember<Calc> m;
    tct::PretensionedT(m.data);
    m.calc.Ini_Data();
    CRTF rtf;
    // A failed ASSERT leaves only this helper; the calling test goes on to its next CheckRtf.
    ASSERT_EQ(rtf.Open(path), 1);
    tct::ComposeToolOrder(m.calc, &rtf);
    // Closing comes before ReadBack, which opens the finished file by its path.
    ASSERT_EQ(rtf.Close(), 1);
    const std::vector<std::string> lines = ReadBack(path);
    ASSERT_FALSE(lines.empty());
    // The numbered stages under the service heading, 1、 2、 … in order.
    int next = 1;
    bool service = false;
    for (const std::string& line : lines) {
        if (line.find("一、使用阶段的计算") == 0) service = true;
        if (line.find("二、") == 0) break;
        // Only the number expected next advances the count: if stage 4 were missing, next would
        // stay at 4 whatever followed. Seven headings in order leave it at 8.
        if (service && line.find(std::to_string(next) + "、") == 0) ++next;
    }
    EXPECT_EQ(next, 8) << path;
    for (const std::string& verdict : verdicts) {
        bool found = false;
        for (const std::string& line : lines) found = found || line.find(verdict) != std::string::npos;
        EXPECT_TRUE(found) << verdict;
    }
}

TEST_F(TcStageDocument, PretensionedTeeWrittenToRtfReadsBack) {
    CheckRtf<CWanQuJiSuan>(Path("tee_1998.rtf"),
                           {"承载力计算符合要求。", "按A级抗裂度构件计算。", "抗剪计算截面尺寸满足要求。",
                            "满足挠度变形要求", "二、施工阶段的验算(预应力施工条件下的应力验算)"});
    CheckRtf<CWanQuJiSuan_2011>(Path("tee_2011.rtf"),
                                {"承载力计算符合要求。", "按裂缝控制等级[一级]，进行正截面抗裂验算。",
                                 "抗剪计算截面尺寸满足要求。", "满足挠度变形要求",
                                 "二、施工阶段的验算(预应力施工条件下的应力验算)"});
}

}  // namespace stage_document_test
