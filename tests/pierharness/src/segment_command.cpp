// segment <fixture-dir> <out-dir>: reads platform.xml under a read check
// and prints per segment its node counts, every continuous-beam line's
// records, the derived elevations (pile tops, beam supports, berthing
// members, slab bearings) and every message of the data checks; writes
// platform.xml back, plan.dxf (every plan routine of every segment),
// section-<segment>-<axis>.dxf per inner transverse axis and model3d.dxf.
// Exit 1 with the first fault of a damaged input, or when a check reports
// an error.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_3d.h>
#include <markupio/xml_load_save.h>
#include <piermodel/pdqw_3doption.h>
#include <piermodel/pdqw_zhuangtai.h>
#include <piermodel/read_check.h>
#include <winport/text_file.h>

#include "pierharness/registry.h"
#include "print_line.h"
#include "segment_fixture.h"

namespace pierharness {

namespace {

// Segment puts this value in the global G_nFileVersion while LoadData runs and then puts the
// former value back.
constexpr int kFileVersion = 5;

// Compares addresses, not contents, so two beams with equal data stay distinct. A beam outside the
// list gives -1.
template <class List>
int IndexIn(const List& list, const CPDQWLiang* beam) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == beam) return static_cast<int>(i);
    return -1;
}

// A null pointer prints as "-". The transverse list is searched first and every other beam is
// taken as longitudinal, so one that is in neither list shows up as "ZL-1".
std::string BeamName(const CPDQWJieGouDuan& seg, const CPDQWLiang* beam) {
    if (!beam) return "-";
    const int h = IndexIn(seg.HL, beam);
    return h >= 0 ? Line("HL%d", h) : Line("ZL%d", IndexIn(seg.ZL, beam));
}

// Prints one row per record: the beam, its two end points, then the pairs pLiangS and pLiangE,
// where an empty slot appears as "-".
void PrintLine(std::ostream& out, const CPDQWJieGouDuan& seg, const char* what, int axis,
               const std::vector<CPDQWLXLXX>& line) {
    for (std::size_t k = 0; k < line.size(); ++k) {
        const CPDQWLXLXX& r = line[k];
        out << Line("  %s(%d)[%zu]: ", what, axis, k) << BeamName(seg, r.pLiang)
            << Line(" (%.3f, %.3f)-(%.3f, %.3f) ", r.X1, r.Y1, r.X2, r.Y2) << BeamName(seg, r.pLiangS[0]) << "/"
            << BeamName(seg, r.pLiangS[1]) << " " << BeamName(seg, r.pLiangE[0]) << "/" << BeamName(seg, r.pLiangE[1])
            << "\n";
    }
}

// The checks' messages; false when one is an error.
bool PrintChecks(std::ostream& out, CPDQWJieGouDuan& seg) {
    bool clean = true;
    std::vector<CPDQWCheckMsg> msgs;
    const auto print = [&](const std::vector<CPDQWCheckMsg>& list) {
        for (const auto& m : list) {
            out << "  " << m.text << "\n";
            // Tag 0 marks an error. One such message makes clean false for good, while the
            // remaining messages are still printed.
            clean = clean && m.tag != 0;
        }
    };
    seg.CheckZhuangMao(seg.BH, msgs);
    print(msgs);
    std::vector<std::string> texts;
    int errors = 0, warnings = 0;
    seg.CheckZMPB(texts, errors, &warnings);
    for (const auto& t : texts) out << "  " << t << "\n";
    // CheckZMPB has no tags, so its counters decide. With texts present, each must be counted as a
    // warning: 3 texts with 2 warnings fail even if errors is 0.
    clean = clean && errors == 0 && (texts.empty() || warnings == static_cast<int>(texts.size()));
    seg.CheckZhuang(seg.BH, msgs);
    print(msgs);
    seg.CheckHengLiang(seg.BH, msgs);
    print(msgs);
    seg.CheckBan(seg.BH, msgs, kSegmentDeckTop);
    print(msgs);
    // print goes through the whole vector, so a check that appends to it would show the slab
    // messages a second time without this clear.
    msgs.clear();
    seg.CheckKCGJ(seg.BH, msgs);
    print(msgs);
    out << Line("  检查: %s\n", clean ? "无错误" : "有错误");
    return clean;
}

void PrintSegment(std::ostream& out, const CPDQWJieGouDuan& seg) {
    std::vector<double> xs, ys;
    // Both calls fill the same xs and ys, and only the returned counts are used: flag 1 for all
    // intersections, flag 0 for the inner ones.
    const int all = seg.GetZhouXianJiaoDianAry(xs, ys, 1);
    const int inner = seg.GetZhouXianJiaoDianAry(xs, ys, 0);
    out << Line("%s: 横轴 %d, 纵轴 %d, 交点 %d, 内部交点 %d, 短轴点 %zu\n", seg.BH.c_str(), seg.xzxNum, seg.yzxNum,
                all, inner, seg.DZX.size());
    std::vector<CPDQWLXLXX> line;
    // An axis whose call returns false prints nothing, which also keeps the contents left in line
    // by the previous axis from being shown again.
    for (int i = 0; i < seg.xzxNum; ++i)
        if (seg.GetHengLiangLXL(i, line)) PrintLine(out, seg, "横轴", i, line);
    for (int j = 0; j < seg.yzxNum; ++j)
        if (seg.GetZongLiangLXL(j, line)) PrintLine(out, seg, "纵轴", j, line);
    for (std::size_t i = 0; i < seg.Z.size(); ++i) {
        const CPDQWZhuang& p = *seg.Z[i];
        out << Line("  Z%zu 桩帽%d 桩顶 (%.3f, %.3f, %.3f)\n", i, p.ZMID, p.X, p.Y, p.Z);
    }
    for (std::size_t i = 0; i < seg.HL.size(); ++i)
        out << Line("  HL%zu 支承 %.3f/%.3f\n", i, seg.HL[i]->ZS, seg.HL[i]->ZE);
    for (std::size_t i = 0; i < seg.ZL.size(); ++i)
        out << Line("  ZL%zu WZ%d 支承 %.3f/%.3f\n", i, seg.ZL[i]->WZ, seg.ZL[i]->ZS, seg.ZL[i]->ZE);
    for (std::size_t i = 0; i < seg.KC.size(); ++i) out << Line("  KC%zu QBL %.3f\n", i, seg.KC[i]->QBL);
    for (std::size_t i = 0; i < seg.BAN.size(); ++i) {
        const CPDQWBan& s = *seg.BAN[i];
        out << Line("  BAN%zu 搭接 %g/%g/%g/%g mm\n", i, s.ZLS, s.ZLE, s.HLS, s.HLE);
    }
}

// Draws the plan, the sections and the model from the loaded platform. A file that cannot be
// written clears ok but does not stop the others, so one failure still leaves as many drawings as
// possible.
bool WriteDrawings(CPDQWZhuangTai& zt, const std::string& dir, std::ostream& err) {
    auto plan = CBase_SGT::NewMemDxf();
    zt.DrawJGD(plan.get(), 0, 0, 1);
    for (std::size_t k = 0; k < zt.JGD.size(); ++k) {
        CPDQWJieGouDuan& seg = *zt.JGD[k];
        // The plan is drawn in millimetres while the platform holds metres: a segment whose start
        // lies 30 m beyond zt.SSFS is drawn at x0 = 30000.
        const double x0 = 1000 * (zt.GetJGDXs(static_cast<int>(k)) - zt.SSFS);
        seg.DrawZhuangMao(plan.get(), x0, 0);
        seg.DrawZhuang(plan.get(), x0, 0);
        seg.DrawLiang(plan.get(), x0, 0);
        seg.DrawBan(plan.get(), x0, 0);
        seg.DrawKCGJ(plan.get(), x0, 0);
        seg.DrawXiChuanZhu(plan.get(), x0, 0);
        seg.DrawHuXian(plan.get(), x0, 0);
    }
    zt.JGD.front()->DrawHLText(plan.get());
    bool ok = plan->Write_MemDxf_To_File(dir + "/plan.dxf");
    for (std::size_t k = 0; k < zt.JGD.size(); ++k) {
        CPDQWJieGouDuan& seg = *zt.JGD[k];
        // Segment has already saved platform.xml when it calls this function, so the level set
        // here does not reach that file.
        seg.deckLevel = kSegmentDeckTop;
        // The first and last axes are left out: 7 axes give sections 1 to 5, and 2 or fewer give
        // none. In the file name the segment counts from 1, while the axis keeps its index from 0.
        for (int axis = 1; axis <= seg.xzxNum - 2; ++axis) {
            auto section = CBase_SGT::NewMemDxf();
            seg.DrawHDM(axis, section.get(), 0, 0, 1000 * kSegmentDeckTop);
            // The write stands before "&& ok" so that it runs even after an earlier failure.
            ok = section->Write_MemDxf_To_File(dir + Line("/section-%zu-%d.dxf", k + 1, axis)) && ok;
        }
    }
    CDXF_3D model;
    CPDQW3DOption opt;
    for (std::size_t k = 0; k < zt.JGD.size(); ++k) {
        CPDQWJieGouDuan& seg = *zt.JGD[k];
        // Unlike the plan, the model takes the segment's start unscaled. The level passed is the
        // deck top less zt.MCH and zt.MHCH. All segments go into the one model, written once after
        // the loop.
        seg.FormMe_3D(zt.GetJGDXs(static_cast<int>(k)), 0, 0, kSegmentDeckTop - zt.MCH - zt.MHCH);
        seg.Export_3D_DXF(&model, &opt, 0);
    }
    ok = model.Write_MemDxf_To_File(dir + "/model3d.dxf") && ok;
    if (!ok) err << "cannot write the drawings in " << dir << "\n";
    return ok;
}

// Returns 2 for wrong arguments and 1 for a failed read, a damaged input, a failed write or a
// check error. A check error is only reported at the end, after the copy and all drawings are
// written.
int Segment(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: pierharness segment <fixture-dir> <out-dir>\n";
        return 2;
    }
    const std::string in = args[0], dir = args[1];
    std::string bytes;
    if (!winport::ReadFileBytes(in + "/platform.xml", bytes)) {
        err << "cannot read platform.xml in " << in << "\n";
        return 1;
    }
    const int kept = G_nFileVersion;
    G_nFileVersion = kFileVersion;
    CPDQWZhuangTai zt;
    std::string fault;
    {
        // The check must be alive while LoadData runs, and its first fault is copied to a string
        // that outlives this block. The XML reader works on a view, so bytes has to stay unchanged
        // meanwhile.
        pier::ReadCheck check;
        CYqXMLLoadAndSave xml{std::string_view(bytes)};
        zt.LoadData(&xml);
        fault = check.First();
    }
    G_nFileVersion = kept;
    // A fault ends the command before the output directory is created, so a damaged input leaves
    // no output.
    if (!fault.empty()) {
        err << "segment: " << fault << "\n";
        return 1;
    }
    bool clean = true;
    for (auto& seg : zt.JGD) {
        PrintSegment(out, *seg);
        // PrintChecks comes first in the expression; the other way round, the segments after a
        // failing one would lose their messages.
        clean = PrintChecks(out, *seg) && clean;
    }
    // The error_code overload does not throw on a failure; a directory that could not be made
    // shows up as a failed write below.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string written;
    {
        // The writer goes out of scope before written is used, so whatever it adds on closing is
        // part of the saved text.
        CYqXMLLoadAndSave xml(&written);
        zt.SaveData(&xml);
    }
    if (!winport::WriteFileAtomic(dir + "/platform.xml", written)) {
        err << "cannot write " << dir << "/platform.xml\n";
        return 1;
    }
    if (!WriteDrawings(zt, dir, err)) return 1;
    return clean ? 0 : 1;
}

const RegisterCommand kSegment("segment", "<fixture-dir> <out-dir>", Segment);

}  // namespace

}  // namespace pierharness
