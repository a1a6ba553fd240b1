// default <fixture-dir> <out-dir> [--gui]: the high-pile wharf end to end
// on the committed default scheme, as the design program plays it.
// (a) pier.xml is read, saved into out-dir and read and saved again
// (out-dir/reread): both saves equal. (b) Every pile of the front segment
// as a bent-module pile goes to out-dir/seg1.zcs and seg1.znl; every pile
// rebuilt as its own calculation reads its support record back equal.
// (c) Three beam calculations filled by the rule of beam_fill.h: the first
// inner transverse line as kind 0 and kind 3, the first longitudinal line
// as kind 1, every precast length printed beside its hand value; each goes
// to out-dir/beam-<kind>.dat, is read back and written again equal.
// (d) Every view of the beam table and the three crack layouts go to
// out-dir/tables.rtf. (e) The member dialog runs on the transverse beam
// with out-dir as work folder: a script presses every button, the command
// window records what reaches it and the selection goes to GJ_Sel1.dat;
// with --gui the dialog then shows in the Qt front end. Exit 1 with the
// first fault.

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/globals.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <piercalc/beam_parts.h>
#include <piercalc/pile_exchange.h>
#include <piercalc/tab_gzjs_liang.h>
#include <piercalc/tab_lie_feng.h>
#include <piermodel/pdqw_fangan.h>
#include <piermodel/pdqw_gongcheng.h>
#include <piermodel/pdqw_jiegouduan.h>
#include <piermodel/pdqw_zhuangtai.h>
#include <winport/message_box.h>
#include <winport/text_file.h>

#include "beam_fill.h"
#include "bent_piles.h"
#include "member_dialog_host.h"
#include "pier_fixture.h"
#include "pierharness/registry.h"
#include "print_line.h"

namespace pierharness {

namespace {

namespace fs = std::filesystem;

constexpr double kLengthTolerance = 1e-4;  // m: a float against a double
constexpr int kInnerTransverseAxis = 1;

std::string FileBytes(const std::string& path) {
    std::string bytes;
    return winport::ReadFileBytes(path, bytes) ? bytes : std::string{};
}

bool SaveScheme(CPDQWFAData& data, const std::string& dir, std::ostream& err) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (data.SaveData((dir + "/pier.xml").c_str()) == 1) return true;
    err << "cannot write " << dir << "/pier.xml\n";
    return false;
}

bool LoadScheme(CPDQWFAData& data, const std::string& path, const winport::RecordingMessageBoxBackend& boxes,
                std::ostream& err) {
    if (data.LoadData(path.c_str()) == 1) return true;
    for (const auto& box : boxes.Shown()) err << box.text << "\n";
    if (boxes.Shown().empty()) err << "no project file " << path << "\n";
    return false;
}

std::string BeamRecord(CJsBase_Liang& beam) {
    auto out = calcframe::TextFile::ToMemory();
    beam.SaveData(out.get());
    return out->Bytes();
}

bool WriteBeam(CJsBase_Liang& beam, const std::string& path, std::ostream& err) {
    {
        auto f = calcframe::TextFile::Open(path, "w");
        if (!f || beam.SaveData(f.get()) != 1 || !f->Close()) {
            err << "cannot write " << path << "\n";
            return false;
        }
    }
    CJsBase_Liang back;
    auto in = calcframe::TextFile::Open(path, "r");
    if (!in || back.LoadData(in.get()) != 1) {
        err << path << ": the beam record is refused on reading\n";
        return false;
    }
    if (BeamRecord(back) != FileBytes(path)) {
        err << path << ": written again the beam record differs\n";
        return false;
    }
    return true;
}

bool PrintPrecastLengths(const CJsBase_Liang& beam, std::ostream& out) {
    bool same = true;
    for (std::size_t k = 0; k < beam.m_Spans.size(); ++k) {
        const double hand = HandPrecastLength(beam, static_cast<int>(k));
        const double length = beam.m_Spans[k].m_fLenYZ;
        const bool ok = std::fabs(hand - length) <= kLengthTolerance;
        out << Line("  跨 %zu: 轴距 %.3f, 预制长 %.4f, 手算 %.4f%s\n", k + 1, beam.m_Spans[k].m_fZXJJ, length, hand,
                    ok ? "" : " 超差");
        same = same && ok;
    }
    return same;
}

// Every view of the beam table and the crack layouts, filled on copies.
void InsertTables(CRTF& rtf, const std::vector<CJsBase_Liang>& beams, const CJsBase_Zhuang& pile) {
    for (const CJsBase_Liang& beam : beams) {
        rtf.InsertText("梁 (类型 %d): %d 跨, %d 个支座\n", beam.m_nKind, beam.m_nSpanNum, beam.m_nZMNum);
        for (int mode : {0, 1, 2, 3, 5, 6, 7, 8}) {
            CJsBase_Liang copy(beam);
            CTab_GzJs_Liang table;
            table.m_nMode = mode;
            table.m_pData = &copy;
            for (std::size_t k = 0; k < copy.m_ZMs.size(); ++k)
                if (copy.m_ZMs[k].m_nPileNum > 0) {
                    table.m_nCurZM = static_cast<int>(k) + 1;
                    break;
                }
            for (CGzJs_LiangKua& span : copy.m_Spans)
                if (span.m_bHaveLiang) {
                    table.m_pLiang = &span;
                    break;
                }
            rtf.InsertTable(&table, 20, 190, 1, 1, 0);
        }
    }
    // The berthing layout reads only the settings block the beam shares.
    CJsBase_Liang beam(beams.front()), berthing(beams.front());
    CJsBase_Zhuang pileCopy(pile);
    const std::pair<int, CGzJsBase_GJ*> layouts[] = {{0, &beam}, {2, &pileCopy}, {4, &berthing}};
    for (const auto& [mode, data] : layouts) {
        rtf.InsertText("裂缝宽度 (%d)\n", mode);
        CTab_LieFeng table;
        table.m_nMode = mode;
        table.m_pData = data;
        rtf.InsertTable(&table, 20, 190, 0, 1, 0);
    }
}

int DefaultCommand(const std::vector<std::string>& all, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    bool gui = false;
    for (const std::string& a : all) {
        if (a == "--gui")
            gui = true;
        else
            args.push_back(a);
    }
    if (args.size() != 2) {
        err << "usage: pierharness default <fixture-dir> <out-dir> [--gui]\n";
        return 2;
    }
    const std::string dir = args[1];
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);

    // (a) the project file
    CPDQWFangAn scheme;
    if (!LoadScheme(*scheme.Data, args[0] + "/pier.xml", boxes, err)) return 1;
    SetPierLevels(*scheme.Data);
    if (!SaveScheme(*scheme.Data, dir, err)) return 1;
    {
        CPDQWFAData again;
        if (!LoadScheme(again, dir + "/pier.xml", boxes, err)) return 1;
        SetPierLevels(again);
        if (!SaveScheme(again, dir + "/reread", err)) return 1;
        if (FileBytes(dir + "/pier.xml") != FileBytes(dir + "/reread/pier.xml")) {
            err << "the project file read back and saved again differs\n";
            return 1;
        }
    }
    out << Line("方案: %s/pier.xml\n", dir.c_str());
    if (scheme.Data->ZT.empty() || scheme.Data->ZT[0]->JGD.empty() || scheme.Data->ZT[0]->JGD[0]->Z.empty()) {
        err << "no front segment with piles\n";
        return 1;
    }
    const std::string savedWork = G_strWorkPath;
    G_strWorkPath = dir + "/";
    CPDQWGongCheng project;
    CPDQWJieGouDuan& segment = *scheme.Data->ZT[0]->JGD[0];
    const int piles = static_cast<int>(segment.Z.size());

    // (b) the bent and the piles
    CGzJs_Liang_To_Pile bent;
    bent.m_strFileStem = dir + "/seg1";
    for (int p = 0; p < piles; ++p) {
        auto pile = BentModulePile(project, scheme, p);
        pile->m_bSelected = 1;
        bent.m_aZhuang.push_back(std::move(pile));
    }
    if (bent.SaveData_ZNL() != 1 || bent.SaveData_ZCS() != 1) {
        err << "cannot write " << bent.m_strFileStem << ".zcs/.znl\n";
        return 1;
    }
    // Each pile's calculation reads its support record back as written.
    std::vector<CJsBase_Zhuang> calculation;
    for (int p = 0; p < piles; ++p) {
        calculation.push_back(PileFromExchange(project, scheme, p, bent.m_strFileStem));
        const CJsBase_Zhuang& b = *bent.m_aZhuang[static_cast<std::size_t>(p)];
        if (SupportRecord(calculation.back()) != SupportRecord(b) || calculation.back().m_nZHNum != b.m_nZHNum) {
            err << Line("桩 %d: 读回的支撑数据与排架不同\n", p);
            return 1;
        }
        WorkOutPile(calculation.back());
    }
    out << Line("排架 %d 根桩: seg1.zcs, seg1.znl 读回一致\n", piles);

    // (c) the beams
    std::vector<CJsBase_Liang> beams(3);
    const int kinds[] = {0, 3, 1};
    int longitudinal = -1;
    for (int zzx = 0; zzx < segment.yzxNum && longitudinal < 0; ++zzx) {
        std::vector<CPDQWLXLXX> line;
        if (segment.GetZongLiangLXL(zzx, line) > 0) longitudinal = zzx;
    }
    bool lengthsMet = true;
    for (int b = 0; b < 3; ++b) {
        const int axis = kinds[b] == 1 ? longitudinal : kInnerTransverseAxis;
        CJsBase_Liang& beam = beams[static_cast<std::size_t>(b)];
        if (axis < 0 || !FillBeam(beam, kinds[b], axis, segment, calculation)) {
            err << Line("类型 %d 的梁: 轴 %d 上没有连续梁\n", kinds[b], axis);
            return 1;
        }
        out << Line("梁 (类型 %d, 轴 %d): %d 跨, %zu 块板, %d 个支座\n", kinds[b], axis, beam.m_nSpanNum,
                    beam.m_Grids.size(), beam.m_nZMNum);
        lengthsMet = PrintPrecastLengths(beam, out) && lengthsMet;
        for (std::size_t k = 0; k < beam.m_ZMs.size(); ++k)
            if (beam.m_ZMs[k].m_nPileNum > 0)
                out << Line("  支座 %zu: %d 根桩, Ky %.6g MN/m\n", k + 1, beam.m_ZMs[k].m_nPileNum, beam.m_ZMs[k].m_dKy);
        if (!WriteBeam(beam, Line("%s/beam-%d.dat", dir.c_str(), kinds[b]), err)) return 1;
    }
    if (!lengthsMet) {
        err << "a precast length differs from its hand value\n";
        return 1;
    }

    // (d) the tables
    CRTF rtf;
    rtf.Open(dir + "/tables.rtf");
    InsertTables(rtf, beams, calculation.front());
    if (rtf.Close() != 1) {
        err << "cannot write " << dir << "/tables.rtf\n";
        return 1;
    }

    // (e) the member dialog on the transverse beam
    auto plan = CBase_SGT::NewMemDxf();
    segment.DrawZhuangMao(plan.get(), 0, 0);
    segment.DrawZhuang(plan.get(), 0, 0);
    segment.DrawLiang(plan.get(), 0, 0);
    segment.DrawBan(plan.get(), 0, 0);
    auto elevation = CBase_SGT::NewMemDxf();
    calculation.front().Draw_LiMianTu(elevation.get(), 0);
    beams.front().m_strFullName = Line("%s 横梁计算 (横轴 %d)", segment.BH.c_str(), kInnerTransverseAxis + 1);
    beams.front().m_strCode = "横梁";
    MemberDialogRun run;
    run.beam = &beams.front();
    run.project = &project;
    run.scheme = &scheme;
    run.memberIndex = kInnerTransverseAxis;
    run.selectionCount = segment.xzxNum;
    run.record = dir + "/beam-0.dat";
    run.plan = plan.get();
    run.elevation = elevation.get();
    std::vector<std::string> received;
    const int result = RunMemberDialog(run, received, err);
    std::string sent;
    for (const std::string& name : received) sent += " " + name;
    out << Line("构件对话框: %d, 命令窗口收到:%s\n", result, sent.c_str());
    if (!fs::exists(dir + "/GJ_Sel1.dat")) {
        err << "no GJ_Sel1.dat in " << dir << "\n";
        return 1;
    }
    if (gui) {
        run.gui = true;
        received.clear();
        if (RunMemberDialog(run, received, err) < 0) return 1;
    }
    G_strWorkPath = savedWork;
    return 0;
}

const RegisterCommand kDefault("default", "<fixture-dir> <out-dir> [--gui]", DefaultCommand);

}  // namespace

}  // namespace pierharness
