// The site fixture, built in code: every site record of a default project
// with a second borehole of three layers (site.txt), the scheme's default
// profiles with a soil profile of three strata (profiles.xml), a default
// machine, a six-wheeled one and a construction machine (machines.xml),
// and a ship-load record with two ships of their own (ships.cb).

#include <calcframe/text_file.h>
#include <winport/text_file.h>

#include "pierharness/registry.h"
#include "site_document.h"
#include "site_fixture.h"

namespace pierharness {

namespace {

CPDQWGongCheng BuildProject() {
    CPDQWGongCheng project;
    CPDQWDiZhi& geology = project.DiZhi;
    geology.ZuanKongShu = 2;
    CPDQWBZZK& hole = geology.ZuanKong[1];
    hole.MingCheng = "钻孔2";
    hole.DingGaoCheng = -14;
    hole.CengShu = 3;
    const char* names[] = {"淤泥", "粉质黏土", "中砂"};
    const double thicknesses[] = {4.5, 7.25, 12};
    for (int i = 0; i < 3; ++i) {
        hole.DiCeng[static_cast<std::size_t>(i)].SetName(names[i]);
        hole.DiCeng[static_cast<std::size_t>(i)].HouDu = thicknesses[i];
    }
    return project;
}

// The four writes are chained, so the first failure skips the rest and leaves the files already
// written in place. The machines need a named variable because SaveMachines takes a non-const
// reference.
bool WriteSiteFixture(const std::string& folder, std::ostream& err) {
    ProfilesDocument profiles = BuildProfiles();
    MachinesDocument machines = BuildMachines();
    if (!winport::WriteFileAtomic(folder + "/site.txt", SiteText(BuildProject())) ||
        !SaveProfiles(profiles, folder + "/profiles.xml") || !SaveMachines(machines, folder + "/machines.xml") ||
        !winport::WriteFileAtomic(folder + "/ships.cb", ShipLoadText(BuildShipLoads()))) {
        err << "cannot write the site fixture in " << folder << "\n";
        return false;
    }
    return true;
}

const RegisterFixture kSiteFixture("site", WriteSiteFixture);

}  // namespace

ProfilesDocument BuildProfiles() {
    ProfilesDocument doc;
    // Sets two segments by their x and y steps, which makes three points. The three profiles break
    // at different places but have the same total width: 50 + 10 and 20 + 40 both give 60.
    auto twoSegments = [](CPDQWDMX& line, double dx1, double dy1, double dx2, double dy2) {
        line.NUM = 2;
        line.DX[0] = dx1;
        line.DY[0] = dy1;
        line.DX[1] = dx2;
        line.DY[1] = dy2;
    };
    twoSegments(doc.soil, 50, 15, 10, 0);
    doc.soil.Y0 = 10.0;
    twoSegments(doc.excavation, 50, 15, 10, 0);
    twoSegments(doc.backfill, 20, 10, 40, 0);
    doc.soil.SetDiCengNum(3);
    const char* names[] = {"淤泥", "粉质黏土", "中砂"};
    // A row is one of the three profile points and a column one stratum. The first point has 8 + 6
    // + 20 = 34 m of soil and the others 36.5 m, so the thicknesses vary along the first segment
    // and stay constant along the second.
    const double thicknesses[3][3] = {{8, 6, 20}, {9, 5.5, 22}, {9, 5.5, 22}};
    for (int p = 0; p < 3; ++p)
        for (int k = 0; k < 3; ++k) {
            CPDQWBZDC& layer = doc.soil.KZD[static_cast<std::size_t>(p)].DiCeng[static_cast<std::size_t>(k)];
            layer.SetName(names[k]);
            layer.HouDu = thicknesses[p][k];
        }
    for (int k = 0; k < 3; ++k) {
        CPDQWBZDC_CS& stratum = doc.soil.BZDC[static_cast<std::size_t>(k)];
        stratum.SetName(names[k]);
        // The number must equal the stratum's index, because the site command takes the BH of a
        // pile's last layer as the index when it looks up that stratum's bottom.
        stratum.BH = k;
        stratum.TLB = k == 2;
        stratum.CZ = 19 + 20 * k;
    }
    doc.soil.HTTDC.SetName("回填土");
    // A negative number keeps the backfill apart from the strata 0 to 2; the site command tests
    // for it when a pile meets backfill alone.
    doc.soil.HTTDC.BH = -1;
    return doc;
}

MachinesDocument BuildMachines() {
    MachinesDocument doc;
    doc.service.emplace_back();
    CPDQWLiuJi crane;
    crane.SetCode("QY25");
    crane.L = 12;
    crane.W = 2.75;
    crane.NLUN = 6;
    crane.K = 1.25;
    const double xs[] = {1.5, 1.5, 5.5, 5.5, 10, 10};
    const double ys[] = {0.375, 2.375, 0.375, 2.375, 0.375, 2.375};
    // The wheels form three axles of two. The y values 0.375 and 2.375 lie evenly about the middle
    // of the 2.75 width, at 1.375. The first axle carries 45 per wheel and the other two 95, which
    // makes 470 in total.
    for (std::size_t i = 0; i < 6; ++i) {
        crane.Lun[i].X = xs[i];
        crane.Lun[i].Y = ys[i];
        crane.Lun[i].P = i < 2 ? 45 : 95;
    }
    doc.service.push_back(crane);
    CPDQWLiuJi truck;
    truck.SetCode("SGC");
    truck.NLUN = 2;
    truck.K = 0.75;
    doc.construction.push_back(truck);
    return doc;
}

// Sets only part of each record, and the rest keeps its defaults: the second ship, for example,
// gets a draught for its first state but no displacement.
pier::CPDQW_CBHZ BuildShipLoads() {
    pier::CPDQW_CBHZ loads;
    pier::CPDQWShip& design = loads.Ship1;
    design.BianHao = "5万吨级集装箱船";
    design.DW = 50000;
    design.States[0].PaiShuiLiang = 68183;
    design.States[0].Axw = 5200;
    design.States[0].Ayw = 1350;
    design.States[1].PaiShuiLiang = 44054;
    pier::CPDQWShip& second = loads.Ship2;
    second.BianHao = "1万吨级杂货船";
    second.LeiXing = 0;
    second.L = 146;
    second.B = 22;
    second.XingShen = 12.5;
    second.Cb = 0.625;
    second.DW = 10000;
    second.States[0].ChiShui = 8.5;
    loads.Feng.XiComputed = 1;
    loads.SLL.Theta = 30;
    loads.XLL.LSType = pier::PDQW_LS_NILONG;
    loads.XLL.n = 4;
    loads.ZJL_XB.Kind = 1;
    loads.ZJL_XB.DealTypeXS();
    // Cm, V and n follow DealTypeXS so that these values stand whatever that call sets from Kind.
    loads.ZJL_XB.Cm = 1.8;
    loads.ZJL_XB.V = 0.12;
    loads.ZJL_XB.n = 2;
    // One entry in each result table gets values that differ from each other, so a field or index
    // mixed up in saving or loading would show.
    loads.StateResults[0] = {812.5, 640.25, 0, 0};
    loads.SixResults[2] = {1, 2, 3, 4, 5, 6};
    loads.TableResults[4][3] = {0.5, 1.5, 2.5, 3.5};
    return loads;
}


}  // namespace pierharness
