// new <out-dir>: a new scheme's project file (pier.xml, pier.cb).
// project <fixture-dir> <out-dir>: reads pier.xml (and pier.cb) as the
// design program opens a project; prints the version, the platforms with
// their segments and member counts, the extent, the rail gauges, the ground
// elevations at a few distances and every check message; saves the scheme
// into out-dir with its drawings (zongtu.dxf, select.dxf, ground.dxf,
// section-<k>.dxf per inner transverse axis of the front platform,
// model3d.dxf). Exit 1 with the refusal of a damaged file (which stays as it
// was), or when a check reports an error.

#include <filesystem>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/dxf_3d.h>
#include <piermodel/pdqw_3doption.h>
#include <piermodel/pdqw_fangan.h>
#include <winport/message_box.h>

#include "pierharness/registry.h"
#include "print_line.h"
#include "pier_fixture.h"
#include "scheme_checks.h"

namespace pierharness {

namespace {

int New(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: pierharness new <out-dir>\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(args[0], ec);
    CPDQWFAData data;
    if (data.SaveData((args[0] + "/pier.xml").c_str()) != 1) {
        err << "cannot write " << args[0] << "/pier.xml\n";
        return 1;
    }
    out << args[0] << "/pier.xml\n";
    return 0;
}

void PrintScheme(std::ostream& out, const CPDQWFAData& data) {
    out << Line("Ver %d, ZTLX %d, 桩台 %zu\n", G_nFileVersion, data.ZTLX, data.ZT.size());
    for (const auto& platform : data.ZT) {
        out << Line("%s: 结构段 %zu, 纵轴 %d, 宽 %.3f, 长 %.3f\n", platform->GetBH().c_str(), platform->JGD.size(),
                    platform->ZZX.GetNum(), platform->GetDY(), platform->GetDX());
        for (const auto& seg : platform->JGD)
            out << Line("  %s: 横轴 %d, 桩帽 %zu, 桩 %zu, 横梁 %zu, 纵梁 %zu, 板 %zu, 靠船构件 %zu, 护舷 %zu, "
                        "系船柱 %zu\n",
                        seg->BH.c_str(), seg->xzxNum, seg->ZM.size(), seg->Z.size(), seg->HL.size(), seg->ZL.size(),
                        seg->BAN.size(), seg->KC.size(), seg->HUXIAN.size(), seg->XCZ.size());
    }
    out << Line("GetDX %.3f, GetDY %.3f\n", data.GetDX(), data.GetDY());
    out << Line("轨距 %.3f, %.3f\n", data.GetMenJiGuiJu(0), data.GetMenJiGuiJu(1));
    for (double x : {-1.0, 0.0, 20.0, 45.0, 70.0}) {
        double n = 0, e = 0, b = 0, i = 0;
        data.GetNMBG(x, &n, &e, &b, &i);
        out << Line("x %.1f: 天然面 %.3f, 开挖面 %.3f, 回填面 %.3f, 假想地表面 %.3f\n", x, n, e, b, i);
    }
}

bool WriteDrawings(CPDQWFAData& data, const std::string& dir, std::ostream& err) {
    bool ok = true;
    auto zongtu = CBase_SGT::NewMemDxf();
    data.DrawZongTu(zongtu.get(), 0, 0);
    data.DrawGuiDaoZhouXian(-1, zongtu.get(), 0, 0);
    data.DrawHLText(zongtu.get(), 0);
    ok = zongtu->Write_MemDxf_To_File(dir + "/zongtu.dxf") && ok;
    auto select = CBase_SGT::NewMemDxf();
    data.DrawSelZongTu(select.get());
    ok = select->Write_MemDxf_To_File(dir + "/select.dxf") && ok;
    auto ground = CBase_SGT::NewMemDxf();
    data.DrawNMX(ground.get(), 0, 0);
    ok = ground->Write_MemDxf_To_File(dir + "/ground.dxf") && ok;
    int k = 0;
    for (auto& seg : data.ZT.front()->JGD) {
        seg->deckLevel = data.TopLevel;
        for (int axis = 1; axis <= seg->xzxNum - 2; ++axis) {
            auto section = CBase_SGT::NewMemDxf();
            seg->DrawHDM(axis, section.get(), 0, 0, 1000 * data.TopLevel);
            ok = section->Write_MemDxf_To_File(dir + Line("/section-%d.dxf", ++k)) && ok;
        }
    }
    data.FormMe_3D();
    CDXF_3D model;
    CPDQW3DOption option;
    data.Export_3D_DXF(&model, &option);
    ok = model.Write_MemDxf_To_File(dir + "/model3d.dxf") && ok;
    if (!ok) err << "cannot write the drawings in " << dir << "\n";
    return ok;
}

int Project(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: pierharness project <fixture-dir> <out-dir>\n";
        return 2;
    }
    const std::string path = args[0] + "/pier.xml", dir = args[1];
    winport::RecordingMessageBoxBackend boxes;
    winport::ScopedMessageBoxBackend scoped(&boxes);
    CPDQWFAData data;
    if (data.LoadData(path.c_str()) != 1) {
        for (const auto& box : boxes.Shown()) err << box.text << "\n";
        if (boxes.Shown().empty()) err << "no project file " << path << "\n";
        return 1;
    }
    SetPierLevels(data);
    PrintScheme(out, data);
    bool clean = true;
    for (const CPDQWCheckMsg& m : SchemeChecks(data)) {
        out << "  " << m.text << "\n";
        clean = clean && m.tag != 0;
    }
    out << Line("检查: %s\n", clean ? "无错误" : "有错误");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (data.SaveData((dir + "/pier.xml").c_str()) != 1) {
        err << "cannot write " << dir << "/pier.xml\n";
        return 1;
    }
    if (!WriteDrawings(data, dir, err)) return 1;
    return clean ? 0 : 1;
}

const RegisterCommand kNew("new", "<out-dir>", New);
const RegisterCommand kProject("project", "<fixture-dir> <out-dir>", Project);

}  // namespace

}  // namespace pierharness
