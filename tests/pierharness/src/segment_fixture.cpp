// The segment fixture (platform.xml): six longitudinal axes of spacings a
// new segment does not have; a first segment of seven and a second of five
// transverse axes behind a 0.02 m joint. Caps on every inner intersection
// and on a short-axis point, one to three piles under each (raking ones
// among them), complete transverse beam lines (split at the point),
// longitudinal and edge beams, the second segment's longitudinal beams on
// its transverse beams, solid and hollow-core slabs, beam-type berthing
// members on every inner transverse axis with fenders, and bollards on both
// edges. Every check passes it without an error at a deck top of 5.4 m.

#include "segment_fixture.h"

#include <markupio/xml_load_save.h>
#include <winport/text_file.h>

#include "pierharness/registry.h"

namespace pierharness {

namespace {

CPDQWZhuang Pile(double xoff, double yoff, bool raking, double alfa) {
    CPDQWZhuang p;
    p.XOFF = xoff;
    p.YOFF = yoff;
    p.ZZ = raking ? 0 : 1;
    p.ALFA = alfa;
    p.PB = 5.0;
    p.DBG = -26.0;
    return p;
}

// Piles under cap c: one, two raking apart along x, or three.
void AddPiles(CPDQWJieGouDuan& seg, int c, int kind) {
    if (kind == 0) {
        const CPDQWZhuang p = Pile(0, 0, false, 0);
        seg.AddZhuang(c, &p);
    } else if (kind == 1) {
        for (int side : {-1, 1}) {
            const CPDQWZhuang p = Pile(0.5 * side, 0, true, side < 0 ? 180 : 0);
            seg.AddZhuang(c, &p);
        }
    } else {
        for (int k = 0; k < 3; ++k) {
            const CPDQWZhuang p = Pile(-0.6 + 0.6 * k, 0.3, k != 1, k == 0 ? 180 : 0);
            seg.AddZhuang(c, &p);
        }
    }
}

bool WriteSegmentFixture(const std::string& folder, std::ostream& err) {
    auto zt = BuildPlatform();
    std::string bytes;
    {
        CYqXMLLoadAndSave xml(&bytes);
        zt->SaveData(&xml);
    }
    if (winport::WriteFileAtomic(folder + "/platform.xml", bytes)) return true;
    err << "cannot write " << folder << "/platform.xml\n";
    return false;
}

const RegisterFixture kSegmentFixture("platform", WriteSegmentFixture);

}  // namespace

void BuildSegment(CPDQWJieGouDuan& seg, bool onTransverseBeams) {
    const int nT = seg.xzxNum, nL = seg.yzxNum;
    seg.XHL = onTransverseBeams ? 1 : 0;
    CPDQWZhuangMao cap;
    // Caps of the second segment stand lower: its longitudinal beams sit on
    // the transverse beams and reach the same deck.
    cap.LEVEL = onTransverseBeams ? 0.1 : 1.6;
    const double capTop = cap.LEVEL + cap.H;
    seg.QBL = seg.HBL = capTop;
    for (int i = 1; i <= nT - 2; ++i)
        for (int j = 1; j <= nL - 2; ++j) {
            seg.AddZhuangMao(j, i, &cap);
            AddPiles(seg, static_cast<int>(seg.ZM.size()) - 1, (i + j) % 3);
        }
    CPDQWLiang beam;
    beam.SGFF = 0;
    for (int i = 1; i <= nT - 2; ++i)
        for (int j = 0; j + 1 < nL; ++j) seg.AddLiang(i, 0, j, 0, j + 1, 1, &beam);
    for (int j = 0; j < nL; ++j)
        for (int i = 0; i + 1 < nT; ++i) seg.AddLiang(j, 0, i, 0, i + 1, 0, &beam);
    if (!onTransverseBeams) {
        // A cap on a point of transverse axis 3 in the middle of bay B-C;
        // the beams there are entered again through the point.
        const double middle = seg.ZZX.GetJianJu(2, 3) / 2;
        seg.AddDuanZhouXian(1, 2, 3, middle);
        const int point = static_cast<int>(seg.DZX.size()) - 1;
        seg.AddLiang(3, 0, 2, 1, point, 1, &beam);
        seg.AddLiang(3, 1, point, 0, 3, 1, &beam);
        seg.AddZhuangMao(point, &cap);
        AddPiles(seg, static_cast<int>(seg.ZM.size()) - 1, 0);
    }
    CPDQWBan solid;
    seg.AddBan(1, 2, 1, 2, &solid)->WZ = 13;
    CPDQWBan hollow;
    hollow.SLABTYPE = 1;
    hollow.NUM = 3;
    hollow.JJ = 0.02;
    hollow.FX = 1;
    CPDQWBan* h = seg.AddBan(3, 4, 1, 2, &hollow);
    h->InitAirSlab(3);
    CPDQWKCGJ member;
    member.EAR = 1;
    member.LEAR.BT = member.REAR.BT = 0.3;
    member.LEAR.T = member.REAR.T = 0.6;
    CPDQWHuXian fender;
    for (int i = 1; i <= nT - 2; ++i) {
        seg.AddKCGJ(i, &member, 0, 1);
        fender.OFF = 0;
        seg.AddHuXian(static_cast<int>(seg.KC.size()) - 1, &fender);
        if (i == 2) {
            fender.OFF = 0.8;
            seg.AddHuXian(static_cast<int>(seg.KC.size()) - 1, &fender);
        }
    }
    CPDQWXiChuanZhu bollard;
    for (int i = 1; i <= nT - 2; i += 2) {
        seg.AddXCZ(i, &bollard, 1);
        seg.AddXCZ(i, &bollard, 0);
    }
    seg.ReGenGouJinInfo(0, 0);
    seg.CalDerivedValues();
    for (auto& s : seg.BAN) s->CalAirSlabB();
}

std::unique_ptr<CPDQWZhuangTai> BuildPlatform() {
    auto zt = std::make_unique<CPDQWZhuangTai>();
    zt->SetBH("前方桩台");
    zt->SetYZXNum(6);
    zt->ZZX.m_aJianJu = {2.0, 6.0, 6.5, 6.0, 2.0};
    zt->SetJGDNum(2);
    zt->SetJGDZZX();
    zt->JGD[0]->SetXZXNum(7);
    zt->JGD[0]->HZX.m_aJianJu = {1.5, 7.5, 7.5, 7.5, 7.5, 1.5};
    zt->JGD[1]->SetXZXNum(5);
    zt->JGD[1]->HZX.m_aJianJu = {1.5, 8.0, 8.0, 1.5};
    BuildSegment(*zt->JGD[0], false);
    BuildSegment(*zt->JGD[1], true);
    return zt;
}

}  // namespace pierharness
