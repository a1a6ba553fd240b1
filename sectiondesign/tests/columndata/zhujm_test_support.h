/*
 * Supplies fixed column objects and moves them to and from text in memory. The fill functions
 * write known values into a data or result object, and FillGoldenResult builds its stored and
 * current selections with GoldenSelection. SaveToBytes and LoadFromBytes call the open-file
 * SaveData and LoadData of the type passed in, so a test can save, alter the string and load it
 * again without a disk file. The result values must keep matching golden_result.txt byte for byte,
 * so a number changed here needs a new fixture as well.
 */
#pragma once
// Helpers of the column data tests: fixtures, memory files and the fully
// specified objects of the golden files.

#include <string>

#include <calcframe/text_file.h>
#include <sectiondesign/zhujm_data.h>
#include <sectiondesign/zhujm_result.h>

#include "sectiondata/sd_test_support.h"

namespace zhujmtest {

// The root folder comes from the macro SECTIONDESIGN_FIXTURES, which the build has to define as a
// string. It is wrapped in std::string first so that + joins texts.
inline std::string FixturePath(const std::string& name) {
    return std::string(SECTIONDESIGN_FIXTURES) + "/zhujm/" + name;
}

// What the open-file SaveData writes.
template <class T>
std::string SaveToBytes(T& object, int* result = nullptr) {
    auto f = calcframe::TextFile::ToMemory();
    // The file object stays owned by f and is only lent to SaveData; the bytes are taken once
    // saving has returned. The status is optional for callers that compare bytes alone.
    const int rc = object.SaveData(f.get());
    if (result) *result = rc;
    return f->Bytes();
}

template <class T>
int LoadFromBytes(T& object, std::string bytes) {
    // The text arrives by value and is moved on, so the caller's string is unchanged and can be
    // cut again for the next load.
    auto f = calcframe::TextFile::FromBytes(std::move(bytes));
    return object.LoadData(f.get());
}

inline CColuYYLData GoldenColumnPrestress() {
    CColuYYLData p;
    p.m_nSteelKind = 4;
    p.m_dap = 60;
    p.m_dConCoef = 0.75;
    p.m_dTotalLoss = 180;
    p.m_dMinLoss = 120;
    p.m_dTransferRatio = 0.8;
    p.m_dNk = 1500;
    p.m_dMk = 320.5;
    p.m_nD = 12;
    p.m_nDMin = 9;
    p.m_nNum = 5;
    return p;
}

// Every stored field off its default.
inline void FillGoldenData(CZhuJMData& d) {
    d.bJianJS = 0;
    d.bZhengJMJS = 1;
    d.nBanBen = 2011;
    d.nGouJianType = 1;
    d.nJMType = 3;
    d.nKangZhenDengJi = 2;
    d.nReserved1 = 7;
    d.bDuiChengPJ = 0;
    d.bFullMinPJ = 1;
    d.fL0 = 12.5f;
    d.fCover = 40;
    d.nGJZhiShu = 4;
    d.nZJGrade = 2;
    d.nGJGrade = 3;
    d.nCGrade = 35;
    d.bKangZhen = 1;
    d.nReserved3 = 5;
    d.fN = -1234.5f;
    d.fM1 = 456.25f;
    d.fM2 = 12;
    d.fV1 = 321;
    d.fV2 = 654;
    d.nNeiLiNum = 2;
    d.fNq = 800;
    d.fMq2 = 15;
    // Two rows match nNeiLiNum above. The values differ by row, column and table, for example 13.5
    // in NeiLi1[1] and -203 in NeiLi2[1] at column 3, so swapped indices show.
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 5; ++k) {
            d.NeiLi1[i].fValue[k] = 10.0f * i + k + 0.5f;
            d.NeiLi2[i].fValue[k] = -100.0f * (i + 1) - k;
        }
    d.fB = 1200;
    d.fH = 900;
    d.fD = 500;
    d.fd = 300;
    d.nReserved2 = 3;
    d.bSideGouZao = 0;
    d.nZJDiaMin = 10;
    d.nZJDia1 = 16;
    d.nZJDia2 = 28;
    d.nGJDiaMin = 6;
    d.nGJDia = 12;
    d.nGJDiaMax = 14;
    d.nGJJianJuMin = 80;
    d.nGJJianJu = 150;
    d.nGJJianJuMax = 250;
    d.fAsFactor = 1.25f;
    d.nPJFangXiang = 0;
    d.fEa = 20;
    d.fRouMin = 0.8f;
    d.fSGGYXS = 0.9f;
    d.fJianKuaBi = 3;
    d.fKangZhenXS = 0.85f;
    d.bLieFeng = 1;
    d.fWLim = 0.3f;
    d.fAlfa1 = 2.1f;
    d.fAlfa2 = 1.2f;
    d.fAlfa3 = 1.4f;
    d.fMq = 222;
    d.asXia = 45;
    d.asShang = 50;
    d.asZuo = 55;
    d.asYou = 60;
    d.SetCustomRC(sdtest::GoldenCustom());
    d.bYYL = 1;
    d.bLieFengPJ = 0;
    d.nXiaoPianYa = 1;
}

// A selection with GBK notation and store texts on every record.
inline CZhuXuanJinRes GoldenSelection(int variant) {
    // The variant changes only the top face and its document text: 0 gives 5E22 and a nonzero
    // value 4E25. The other records are equal in both.
    CZhuXuanJinRes s;
    s.vsZJ.SetVar("Zhu.XuanJin.RTF.AsShang", "上部配筋", "%s", variant ? "4E25，配筋满足。" : "5E22，配筋满足。");
    s.vsGJ.SetVar("Zhu.XuanJin.RTF.Avy", "箍筋", "%s", "d10@100(2)，2肢。");
    s.ZJShang.m_szPJ[0] = variant ? "4E25" : "5E22";
    s.ZJShang.m_szOneEdgePJ = s.ZJShang.m_szPJ[0];
    s.ZJShang.m_nPaiNum = 1;
    s.ZJShang.m_Pai[0].m_szPJ1 = s.ZJShang.m_szPJ[0];
    s.ZJXia.m_szPJ[0] = "4E25";
    s.ZJXia.m_szPJ[1] = "2E20";
    s.ZJXia.m_szOneEdgePJ = "4E25+2E20";
    s.ZJXia.m_nPaiNum = 2;
    s.ZJZuo.m_szPJ[0] = "3E16";
    s.ZJZuo.m_szOneEdgePJ = "3E16";
    // Copied after the left face is complete; moved further up, the right face would stay empty.
    // The bottom flange below depends on the top one in the same way.
    s.ZJYou = s.ZJZuo;
    s.ZJYuan.m_szPJ[0] = "12E20";
    s.ZJYuan.m_szOneEdgePJ = "12E20";
    s.GJ1.m_szPJ = "d10@100";
    s.GJ1.m_nLegs = 4;
    s.GJ2.m_nLegs = 3;
    s.YYShang.m_szPJ1 = "4E16";
    s.YYShang.m_szPJ2 = "d8@200";
    s.YYXia = s.YYShang;
    return s;
}

// Expects a fresh result. The selections are appended, so a second call would leave four in the
// list against a count of 2.
inline void FillGoldenResult(CZhuJMResult& r) {
    for (int i = 0; i < 4; ++i) r.fSpare[i] = 1.5f * (i + 1);
    r.nJSStatus = -2;
    r.nXJStatus = 0;
    r.nBianHaoMode = 2;
    r.AsReqShang = 1234.567891;
    r.AsReqXia = 2345.5;
    r.AsReqZuo = 345.25;
    r.AsReqYou = 456.125;
    r.Avx = 700.5;
    r.Avy = 800.25;
    r.dSpare[0] = 9.5;
    r.dSpare[1] = -9.5;
    r.AsAll = 5000.75;
    r.Av = 800.25;
    r.nReserved2 = 6;
    // The crack width and stresses are set through accessors that return references, here and near
    // the end of the function.
    r.Wmax() = 0.185;
    r.SigmaSk() = 210.5;
    r.XuanJinList.push_back(GoldenSelection(0));
    r.XuanJinList.push_back(GoldenSelection(1));
    r.nXuanJinNum = 2;
    r.XuanJin = GoldenSelection(1);
    r.vsWan.SetVar("Zhu.Wan.JS", "计算状态", "%d", 1);
    r.vsJian.SetVar("Zhu.Jian.RTF.Avx", "X向箍筋", "%s", "Asv=700mm^2~/m");
    r.nLieFengDir = 0;
    r.SigmaPc() = 3.25;
    r.SigmaCk() = -1.5;
    r.SigmaCq() = 0.75;
    r.KangLieRaised() = 1;
}

}  // namespace zhujmtest
