// exchange <fixture-dir> <out-dir>: plays the design program's bent and
// pile calculations on the first segment of pier.xml. (a) Every pile of
// the segment becomes a bent-module pile, all but the third selected, the
// first two calculated with two load combinations whose values follow
// ForceValue; the bent calculation stores them in out-dir/seg1.zcs and
// seg1.znl. (b) Every pile is rebuilt as a calculation pile from the model
// and the files; its support record and forces must equal (a). (c) Per
// cap, a beam support with one beam pile per pile: the fork's Js_Ky is
// printed beside the two-bar truss stiffness assembled here, and every
// support record is written and read back equal. (d) Both tables of every
// pile go to out-dir/pile-tables.rtf and its elevation to
// out-dir/pile-<k>-elev.dxf. Exit 1 with the first fault.

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <piercalc/beam_parts.h>
#include <piercalc/js_base_zhuang.h>
#include <piercalc/pile_tables.h>
#include <piermodel/pdqw_fangan.h>
#include <piermodel/pdqw_gongcheng.h>
#include <piermodel/pdqw_jiegouduan.h>
#include <piermodel/pdqw_zhuangtai.h>
#include <piermodel/read_check.h>
#include <winport/message_box.h>

#include "bent_piles.h"
#include "pierharness/registry.h"
#include "pile_fixture.h"
#include "print_line.h"

namespace pierharness {

namespace {

constexpr int kCombinations = 2;
constexpr int kUnselected = 2;  // the third pile
constexpr int kCalculated = 2;  // the first two

// Value i of group g (0, 1) of force set s (0…2) at combination j of pile
// p: a multiple of 1/4 below 2^20, so "%f" writes it exactly.
float ForceValue(int p, int s, int j, int g, int i) {
    return static_cast<float>(10000 * (p + 1) + 1000 * s + 100 * j + 40 * g + 2 * i) + 0.25f * static_cast<float>(i % 4);
}

void FillForces(CJsBase_Zhuang& pile, int p) {
    pile.m_nZHNum = kCombinations;
    std::vector<CPaiJiaNeiLiData>* sets[] = {&pile.m_NL1, &pile.m_NL2, &pile.m_NL3};
    for (int s = 0; s < 3; ++s) {
        sets[s]->assign(kCombinations, CPaiJiaNeiLiData());
        for (int j = 0; j < kCombinations; ++j)
            for (int i = 0; i < 19; ++i) {
                (*sets[s])[static_cast<std::size_t>(j)].m_fGroup1[i] = ForceValue(p, s, j, 0, i);
                (*sets[s])[static_cast<std::size_t>(j)].m_fGroup2[i] = ForceValue(p, s, j, 1, i);
            }
    }
}

template <class Save>
std::string WrittenBytes(Save save) {
    auto out = calcframe::TextFile::ToMemory();
    save(out.get());
    return out->Bytes();
}

std::string ForcesOf(const std::vector<CPaiJiaNeiLiData>& set) {
    return WrittenBytes([&](calcframe::TextFile* f) {
        for (const CPaiJiaNeiLiData& r : set) CPaiJiaNeiLiData(r).SaveData(f);
    });
}

// The vertical stiffness of a node on two bars leaning to opposite sides
// by a0 and a1 (radians) with axial stiffnesses k0 and k1, the horizontal
// freedom condensed out of the 2 × 2 stiffness.
double TrussVertical(double a0, double k0, double a1, double k1) {
    double kxx = 0, kxy = 0, kyy = 0;
    const double bars[2][3] = {{-std::sin(a0), -std::cos(a0), k0}, {std::sin(a1), -std::cos(a1), k1}};
    for (const auto& b : bars) {
        kxx += b[2] * b[0] * b[0];
        kxy += b[2] * b[0] * b[1];
        kyy += b[2] * b[1] * b[1];
    }
    return kyy - kxy * kxy / kxx;
}

int ExchangeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: pierharness exchange <fixture-dir> <out-dir>\n";
        return 2;
    }
    const std::string path = args[0] + "/pier.xml", dir = args[1];
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    CPDQWFangAn scheme;
    {
        pier::ReadCheck check;
        if (scheme.Data->LoadData(path.c_str()) != 1 || !check.Clean()) {
            for (const auto& box : boxes.Shown()) err << box.text << "\n";
            if (!check.Clean()) err << check.First() << "\n";
            if (boxes.Shown().empty() && check.Clean()) err << "no project file " << path << "\n";
            return 1;
        }
    }
    if (scheme.Data->ZT.empty() || scheme.Data->ZT[0]->JGD.empty() || scheme.Data->ZT[0]->JGD[0]->Z.empty()) {
        err << path << ": no segment with piles\n";
        return 1;
    }
    scheme.Data->BottomLevel = kPileBottomLevel;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string savedWork = G_strWorkPath;
    G_strWorkPath = dir + "/";
    CPDQWGongCheng project;
    CPDQWJieGouDuan& segment = *scheme.Data->ZT[0]->JGD[0];
    const int piles = static_cast<int>(segment.Z.size());

    // (a) the bent calculation
    CGzJs_Liang_To_Pile bent;
    bent.m_strFileStem = dir + "/seg1";
    for (int p = 0; p < piles; ++p) {
        auto pile = BentModulePile(project, scheme, p);
        pile->m_bSelected = p == kUnselected ? 0 : 1;
        pile->m_bCalculated = p < kCalculated ? 1 : 0;
        if (p < kCalculated) FillForces(*pile, p);
        bent.m_aZhuang.push_back(std::move(pile));
    }
    if (bent.SaveData_ZNL() != 1 || bent.SaveData_ZCS() != 1) {
        err << "cannot write " << bent.m_strFileStem << ".zcs/.znl\n";
        return 1;
    }
    out << Line("排架 %d 根桩: %s.zcs, %s.znl\n", piles, bent.m_strFileStem.c_str(), bent.m_strFileStem.c_str());

    // (b) the pile calculations
    std::vector<CJsBase_Zhuang> calculation(static_cast<std::size_t>(piles));
    for (int p = 0; p < piles; ++p) {
        CJsBase_Zhuang& z = calculation[static_cast<std::size_t>(p)];
        z = PileFromExchange(project, scheme, p, bent.m_strFileStem);
        const CJsBase_Zhuang& b = *bent.m_aZhuang[static_cast<std::size_t>(p)];
        if (p != kUnselected && SupportRecord(z) != SupportRecord(b)) {
            err << Line("桩 %d: 支撑数据与排架不同\n", p);
            return 1;
        }
        if (z.m_nZHNum != b.m_nZHNum || ForcesOf(z.m_NL1) != ForcesOf(b.m_NL1) ||
            (p < kCalculated && (ForcesOf(z.m_NL2) != ForcesOf(b.m_NL2) || ForcesOf(z.m_NL3) != ForcesOf(b.m_NL3)))) {
            err << Line("桩 %d: 内力与排架不同\n", p);
            return 1;
        }
        WorkOutPile(z);
        out << Line("桩 %d: 选中 %d, 组合 %d, 支撑刚度 %.1f kN/m\n", p, b.m_bSelected, z.m_nZHNum, z.m_fSupportK);
    }

    // (c) the supports of the beam calculation, per cap
    for (std::size_t c = 0; c < segment.ZM.size(); ++c) {
        CGzJs_ZM_of_Liang support;
        support.CopyZMInfo(segment.ZM[c].get());
        support.m_Piles.clear();
        for (int p = 0; p < piles; ++p) {
            if (segment.Z[static_cast<std::size_t>(p)]->ZMID != static_cast<int>(c)) continue;
            CGzJs_Pile_of_Liang pile;
            pile.m_pZhuang = segment.Z[static_cast<std::size_t>(p)].get();
            pile.m_JsData = calculation[static_cast<std::size_t>(p)];
            pile.m_Mat = pile.m_JsData.m_Mat;
            pile.Get_PdQwZhuangCS(1);
            pile.ZhuangJsData_to_Liang();
            support.m_Piles.push_back(std::move(pile));
        }
        support.m_nPileNum = static_cast<int>(support.m_Piles.size());
        if (support.m_nPileNum == 0) continue;
        const float ky = support.Js_Ky();
        if (support.Have2ChaZhuang()) {
            const CGzJs_Pile_of_Liang& p0 = support.m_Piles[0];
            const CGzJs_Pile_of_Liang& p1 = support.m_Piles[1];
            const double truss = TrussVertical(std::fabs(p0.m_JsData.GetRuTuAngle()), p0.m_dK,
                                               std::fabs(p1.m_JsData.GetRuTuAngle()), p1.m_dK);
            const bool same = std::fabs(support.m_dKy - truss) <= 1e-12 * std::fabs(truss);
            out << Line("承台 %d (叉桩): Ky %.9g MN/m, 桁架 %.9g MN/m%s\n", static_cast<int>(c), support.m_dKy, truss,
                        same ? "" : " 超差");
            if (!same) return 1;
        } else {
            out << Line("承台 %d: %d 根桩, Ky %.6g MN/m\n", static_cast<int>(c), support.m_nPileNum, ky);
        }
        const std::string written = WrittenBytes([&](calcframe::TextFile* f) { support.SaveJsZMData(f); });
        CGzJs_ZM_of_Liang back;
        auto in = calcframe::TextFile::FromBytes(written);
        if (back.LoadJsZMData(in.get(), 0) != 1 ||
            WrittenBytes([&](calcframe::TextFile* f) { back.SaveJsZMData(f); }) != written) {
            err << Line("承台 %d: 支座记录读回不同\n", static_cast<int>(c));
            return 1;
        }
    }

    // (d) tables and elevations
    CRTF rtf;
    rtf.Open(dir + "/pile-tables.rtf");
    for (int p = 0; p < piles; ++p) {
        CJsBase_Zhuang shown(calculation[static_cast<std::size_t>(p)]);
        CTabJHXX geometry;
        geometry.SetDataPtr(&shown);
        geometry.Set_BJM(&shown);
        CTabTUCENG layers;
        layers.SetDataPtr(&shown);
        rtf.InsertText("%s 第%d根桩\n", segment.BH, p + 1);
        rtf.InsertTable(&geometry, 20, 190, 0, 1, 0);
        rtf.InsertTable(&layers, 20, 190, 1, 1, 0);
        auto canvas = CBase_SGT::NewMemDxf();
        calculation[static_cast<std::size_t>(p)].Draw_LiMianTu(canvas.get(), 0);
        canvas->Write_Tables();
        const std::string dxf = Line("%s/pile-%d-elev.dxf", dir.c_str(), p);
        if (canvas->Write_MemDxf_To_File(dxf) != 1) {
            err << "cannot write " << dxf << "\n";
            return 1;
        }
    }
    G_strWorkPath = savedWork;
    if (rtf.Close() != 1) {
        err << "cannot write " << dir << "/pile-tables.rtf\n";
        return 1;
    }
    out << Line("桩 %d, 表格与立面图已写出\n", piles);
    return 0;
}

const RegisterCommand kExchange("exchange", "<fixture-dir> <out-dir>", ExchangeCommand);

}  // namespace

}  // namespace pierharness
