// The column result: assignment, the modified test, binding, the result
// file with its golden bytes, older files and damaged files.

#include <string>

#include <gtest/gtest.h>

#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhujm_file.h>
#include <sectiondesign/zhujm_result.h>

#include "columndata/zhujm_test_support.h"

namespace zhujm_result_test {

using zhujmtest::LoadFromBytes;
using zhujmtest::SaveToBytes;

TEST(SdColumnResultObject, Defaults) {
    CZhuJMResult r;
    EXPECT_EQ(r.nJSStatus, 1);
    EXPECT_EQ(r.nXJStatus, 1);
    EXPECT_EQ(r.dTendonD, -1.0);
    EXPECT_EQ(r.nLieFengDir, 1);
    EXPECT_EQ(r.bGouZaoGJY, 1);
    EXPECT_EQ(r.fDrawBarD, 20.0f);
    EXPECT_EQ(r.fDrawRowPitch, 50.0f);
    EXPECT_EQ(r.fDrawSpare, 20.0f);
    EXPECT_EQ(r.SectionOk(), 1);
    EXPECT_EQ(r.WidthOk(), 1);
}

TEST(SdColumnResultObject, AssignmentCopiesTheCalculatedFieldsOnly) {
    CZhuJMData data;
    CZhuJMResult source;
    // The golden fill moves the calculated fields off their defaults, so a field the assignment
    // missed would show up as a default in the target.
    zhujmtest::FillGoldenResult(source);
    source.pData = &data;
    // The fields set from here to bGouZaoGJX, except pData above, belong to the group that
    // assignment must leave alone. Each value differs from the target's default, so a copy made by
    // mistake is visible.
    source.fDrawBarD = 1;
    source.fDrawSpare = 2;
    source.AsPre[1] = 3;
    source.AsAllPre = 4;
    source.ApFace[2] = 5;
    source.nYYLState = 3;
    source.strKangLieMsg = "失败";
    source.dYYLHandOver = 6;
    source.bGouZaoXia = 0;
    source.bGouZaoGJX = 0;
    source.ApAllow = 7;
    source.ApKangLie = 8;
    source.dTendonD = 12.7;
    source.Ate() = 9;
    source.RhoTe() = 0.01;
    source.ChaoJin() = 1;

    CZhuJMResult target;
    // Three entries stand in the target before the assignment and two in the source. A final size
    // of 2 proves the list is replaced; appending would give 5, and overwriting in place would
    // leave 3.
    target.XuanJinList.push_back(zhujmtest::GoldenSelection(1));
    target.XuanJinList.push_back(zhujmtest::GoldenSelection(1));
    target.XuanJinList.push_back(zhujmtest::GoldenSelection(1));
    // The assignment operator returns an int status, so the expression compares with 1 and cannot
    // be chained like a usual reference result.
    EXPECT_EQ(target = source, 1);
    // Copied.
    EXPECT_EQ(target.pData, &data);
    EXPECT_EQ(target.AsReqShang, source.AsReqShang);
    EXPECT_EQ(target.nXuanJinNum, 2);
    ASSERT_EQ(target.XuanJinList.size(), 2u);
    EXPECT_EQ(target.XuanJinList.front() == source.XuanJinList.front(), 1);
    EXPECT_EQ(target.vsWan["Zhu.Wan.JS"], "1");
    EXPECT_EQ(target.nJSStatus, -2);
    EXPECT_EQ(target.nLieFengDir, 0);
    EXPECT_EQ(target.Wmax(), 0.185);
    EXPECT_EQ(target.SigmaPc(), 3.25);
    EXPECT_EQ(target.Ate(), 9);
    EXPECT_EQ(target.ChaoJin(), 1);
    EXPECT_EQ(target.ApAllow, 7);
    EXPECT_EQ(target.ApKangLie, 8);
    EXPECT_EQ(target.dTendonD, 12.7);
    // Kept.
    EXPECT_EQ(target.fDrawBarD, 20.0f);
    EXPECT_EQ(target.fDrawSpare, 20.0f);
    // The source holds 2 here from the golden fill. The numbering mode is stored in the file but
    // not assigned, so both paths need their own check.
    EXPECT_EQ(target.nBianHaoMode, 0);
    EXPECT_EQ(target.AsPre[1], 0.0);
    EXPECT_EQ(target.AsAllPre, 0.0);
    EXPECT_EQ(target.ApFace[2], 0.0);
    EXPECT_EQ(target.nYYLState, 0);
    EXPECT_EQ(target.strKangLieMsg, "");
    EXPECT_EQ(target.dYYLHandOver, 0.0);
    EXPECT_EQ(target.bGouZaoXia, 1);
    EXPECT_EQ(target.bGouZaoGJX, 1);
}

TEST(SdColumnResultObject, ModifiedAndBinding) {
    CZhuJMData data;
    CZhuJMResult r;
    r.XuanJin = zhujmtest::GoldenSelection(0);
    // Only the row text changes; it is enough to differ from 5E22 in the stored selection, once
    // there is one.
    r.XuanJin.ZJShang.m_szPJ[0] = "9E9";
    EXPECT_EQ(r.bModified(), 0);  // nothing stored to differ from
    r.XuanJinList.push_back(zhujmtest::GoldenSelection(0));
    r.nXuanJinNum = 1;
    EXPECT_EQ(r.bModified(), 1);
    r.XuanJin = zhujmtest::GoldenSelection(0);
    EXPECT_EQ(r.bModified(), 0);
    r.XuanJin.YYShang.m_szPJ1 = "8E32";  // not compared
    EXPECT_EQ(r.bModified(), 0);
    // The combined text of the left face is compared in its own right: the row text still reads
    // 3E16 as in the stored selection.
    r.XuanJin.ZJZuo.m_szOneEdgePJ = "5E16";
    EXPECT_EQ(r.bModified(), 1);

    r.XuanJinList.push_back(zhujmtest::GoldenSelection(1));  // beyond the count
    // Binding follows nXuanJinNum, not the list size. With a count of 1 and two entries held, the
    // second keeps a null pointer.
    EXPECT_EQ(r.AttachData(&data), 1);
    EXPECT_EQ(r.pData, &data);
    EXPECT_EQ(r.XuanJin.pData, &data);
    EXPECT_EQ(r.XuanJinList.front().pData, &data);
    EXPECT_EQ(r.XuanJinList.back().pData, nullptr);
}

TEST(SdColumnResultFile, GoldenFileAndRoundTrip) {
    const std::string golden = sdtest::ReadBytes(zhujmtest::FixturePath("golden_result.txt"));
    ASSERT_FALSE(golden.empty());
    CZhuJMResult r;
    zhujmtest::FillGoldenResult(r);
    sdtest::ScratchFolder folder;
    ASSERT_EQ(r.SaveData(folder.File("r.res")), 1);
    // The comparison is byte for byte, so a change in number format, field order or line ending
    // fails here even when loading would still accept it.
    EXPECT_EQ(sdtest::ReadBytes(folder.File("r.res")), golden);

    CZhuJMData data;
    CZhuJMResult back;
    // pData and fDrawBarD are preset because the file does not carry them, and loading must not
    // reset them.
    back.pData = &data;
    back.nBianHaoMode = 0;
    back.fDrawBarD = 33;
    ASSERT_EQ(back.LoadData(folder.File("r.res")), 1);
    EXPECT_EQ(back.pData, &data);
    EXPECT_EQ(back.fDrawBarD, 33.0f);
    EXPECT_EQ(back.nBianHaoMode, 2);  // stored, though not copied
    EXPECT_EQ(back.nXuanJinNum, 2);
    ASSERT_EQ(back.XuanJinList.size(), 2u);
    EXPECT_EQ(back.XuanJinList.front().pData, nullptr);
    EXPECT_EQ(back.XuanJin.pData, nullptr);
    // The current selection is variant 1 and the first stored one is variant 0. The two top texts
    // differ, so mixing up the records would be noticed.
    EXPECT_EQ(back.XuanJin.ZJShang.m_szPJ[0], "4E25");
    EXPECT_EQ(back.XuanJinList.front().ZJShang.m_szPJ[0], "5E22");
    EXPECT_DOUBLE_EQ(back.AsReqShang, 1234.567891);  // the whole double
    EXPECT_EQ(back.Wmax(), 0.185);
    EXPECT_EQ(back.SigmaSk(), 210.5);
    EXPECT_EQ(back.SigmaPc(), 3.25);
    EXPECT_EQ(back.SigmaCk(), -1.5);
    EXPECT_EQ(back.KangLieRaised(), 1);
    EXPECT_EQ(back.vsJian["Zhu.Jian.RTF.Avx"], "Asv=700mm^2~/m");
    // Saving both objects again compares the stored fields not tested one by one above.
    EXPECT_EQ(SaveToBytes(back), SaveToBytes(r));
}

// A bar text holding a line break (here a lone CR) is written as a blank
// field, since a field read skips leading blanks: the file it writes reads
// back to the same bytes.
TEST(SdColumnResultFileReadBack, LineBreakInABarText) {
    const std::string golden = sdtest::ReadBytes(zhujmtest::FixturePath("golden_result.txt"));
    const std::string broken = sdtest::ReadBytes(zhujmtest::FixturePath("line_break_text_result.txt"));
    ASSERT_FALSE(broken.empty());
    sdtest::ScratchFolder folder;
    sdtest::WriteBytes(folder.File("in.res"), broken);
    CZhuJMResult first;
    ASSERT_EQ(first.LoadData(folder.File("in.res")), 1);
    // The lone CR survives loading as the text of the second ring row; it becomes blank on the
    // next save.
    EXPECT_EQ(first.XuanJinList.front().ZJYuan.m_szPJ[1], "\r");
    ASSERT_EQ(first.SaveData(folder.File("out.res")), 1);
    EXPECT_EQ(sdtest::ReadBytes(folder.File("out.res")), golden);
    CZhuJMResult again;
    ASSERT_EQ(again.LoadData(folder.File("out.res")), 1);
    EXPECT_EQ(SaveToBytes(again), SaveToBytes(first));
}

TEST(SdColumnResultFile, FreshResultAndOlderFile) {
    CZhuJMResult fresh;
    const std::string bytes = SaveToBytes(fresh);
    CZhuJMResult back;
    ASSERT_EQ(LoadFromBytes(back, bytes), 1);
    EXPECT_EQ(back.nJSStatus, 1);
    EXPECT_TRUE(back.XuanJinList.empty());
    EXPECT_EQ(back.XuanJin.ZJShang.m_szOneEdgePJ, "");

    // Version 0: no line 11, those values stay.
    CZhuJMResult golden;
    zhujmtest::FillGoldenResult(golden);
    std::string old = SaveToBytes(golden);
    // The first match of the pattern is the version mark. Three characters replace three, so the
    // rest of the text keeps its place.
    old.replace(old.find(",1\n"), 3, ",0\n");
    // The last line starts with nLieFengDir 0 and SigmaPc 3.25. The search runs from the end, and
    // the erase drops that whole line.
    old.erase(old.rfind("0,3.250000"));
    CZhuJMResult keeps;
    // These three presets differ from the golden values 0, 3.25 and 1, so reading the missing line
    // by mistake could not pass.
    keeps.nLieFengDir = 7;
    keeps.SigmaPc() = 1.25;
    keeps.KangLieRaised() = 5;
    ASSERT_EQ(LoadFromBytes(keeps, old), 1);
    EXPECT_EQ(keeps.nLieFengDir, 7);
    EXPECT_EQ(keeps.SigmaPc(), 1.25);
    EXPECT_EQ(keeps.KangLieRaised(), 5);
    EXPECT_EQ(keeps.AsReqXia, 2345.5);
}

TEST(SdColumnResultFile, WritesTheSelectionsHeldAndRefusesDamage) {
    CZhuJMResult r;
    zhujmtest::FillGoldenResult(r);
    r.nXuanJinNum = 5;  // out of step: the list decides
    const std::string bytes = SaveToBytes(r);
    EXPECT_EQ(bytes.find("5,6,"), std::string::npos);
    // The line holds the selection count, nReserved2, the crack width and the steel stress. The
    // count is 2, taken from the list and not from the 5 set above.
    EXPECT_NE(bytes.find("2,6,0.185000,210.500000\n"), std::string::npos);

    std::size_t cut = 0;
    int tried = 0;
    // Each pass cuts just behind a line break, so the damage is a file missing whole lines at its
    // end. The full text is left out by the break.
    while ((cut = bytes.find('\n', cut)) != std::string::npos) {
        ++cut;
        if (cut == bytes.size()) break;
        CZhuJMResult target;
        target.AsReqShang = 42;
        target.XuanJinList.push_back(zhujmtest::GoldenSelection(1));
        target.nXuanJinNum = 1;
        const std::string before = SaveToBytes(target);
        EXPECT_EQ(LoadFromBytes(target, bytes.substr(0, cut)), 0) << "cut at " << cut;
        // A refused load must leave the target untouched: its own 42 and its one selection still
        // save to the same bytes.
        EXPECT_EQ(SaveToBytes(target), before) << "cut at " << cut;
        ++tried;
    }
    // Guards the loop itself, which would pass without testing anything if the text had few lines.
    EXPECT_GT(tried, 20);

    // A count promising more records than the file holds.
    std::string inflated = bytes;
    // One digit is replaced, so the file promises nine selections and holds two. Loading must fail
    // and leave nothing half read in the list.
    inflated.replace(inflated.find("2,6,0.185000"), 1, "9");
    CZhuJMResult target;
    EXPECT_EQ(LoadFromBytes(target, inflated), 0);
    EXPECT_TRUE(target.XuanJinList.empty());
}

}  // namespace zhujm_result_test
