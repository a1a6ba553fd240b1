// The members fixture, built in code: 8 × 8 axes, a short-axis point of
// each type, caps on every crossing and on both points, beams of every
// shape at every position, composite and cast in place, cross beams, both
// crane states (members.xml), and a two-legged crane (crane.txt). Sizes
// are binary fractions of a metre, so the 3D vertices hold them exactly.

#include <calcframe/text_file.h>
#include <piermodel/pdqw_menji.h>

#include "members_document.h"
#include "members_fixture.h"
#include "pierharness/registry.h"

namespace pierharness {

namespace {

constexpr int kAxes = 8;

CPDQWLiang Beam(int shape, int wz, int sgff) {
    CPDQWLiang b;
    b.WZ = wz;
    b.SGFF = sgff;
    b.SetType(static_cast<PDQW_LJM_TYPE>(shape));
    CPDQWSection_L& s = b.sect;
    s.B = 500;
    s.H = 1250;
    s.Bt = 1000;
    s.Ht1 = 250;
    s.Ht2 = 125;
    s.Bd = 750;
    s.Hd1 = 250;
    s.Hd2 = 125;
    s.BXJ = 250;
    s.HXJ = 125;
    b.DKS = b.DKE = 0.0625;
    b.OFF = 0.5 + 0.125 * shape;
    b.DJS = shape;
    return b;
}

// A beam along a transverse axis (WZ 0, 4, 5) from crossing j to j + 1.
CPDQWLiang Transverse(const MembersDocument& doc, int shape, int wz, int sgff, int axis, int j) {
    CPDQWLiang b = Beam(shape, wz, sgff);
    b.ZXID = axis;
    b.DZXS = j;
    b.DZXE = j + 1;
    b.IDS = axis * kAxes + j;
    b.IDE = axis * kAxes + j + 1;
    b.XS = b.XE = doc.transverse.GetJianJu(axis);
    b.YS = doc.longitudinal.GetJianJu(j);
    b.YE = doc.longitudinal.GetJianJu(j + 1);
    return b;
}

// A beam along a longitudinal axis (WZ 1, 2, 3) from crossing i to i + 1.
CPDQWLiang Longitudinal(const MembersDocument& doc, int shape, int wz, int sgff, int axis, int i) {
    CPDQWLiang b = Beam(shape, wz, sgff);
    b.ZXID = axis;
    b.DZXS = i;
    b.DZXE = i + 1;
    b.IDS = i * kAxes + axis;
    b.IDE = (i + 1) * kAxes + axis;
    b.YS = b.YE = doc.longitudinal.GetJianJu(axis);
    b.XS = doc.transverse.GetJianJu(i);
    b.XE = doc.transverse.GetJianJu(i + 1);
    return b;
}

}  // namespace

MembersDocument BuildMembers() {
    MembersDocument doc;
    doc.longitudinal.m_aJianJu.assign(kAxes - 1, 4.5);
    doc.transverse.m_aJianJu.assign(kAxes - 1, 5.25);

    CPDQWDuanZhouXian onLongitudinal;
    onLongitudinal.TYPE = 0;
    onLongitudinal.IDZ = 2;
    onLongitudinal.IDH = 3;
    onLongitudinal.DIST = 2.5;
    CPDQWDuanZhouXian onTransverse;
    onTransverse.TYPE = 1;
    onTransverse.IDZ = 4;
    onTransverse.IDH = 5;
    onTransverse.DIST = 2.0;
    doc.points = {onLongitudinal, onTransverse};

    // Caps: crossing (i, j) is cap i × 8 + j; then one on each point.
    for (int i = 0; i < kAxes; ++i)
        for (int j = 0; j < kAxes; ++j) {
            CPDQWZhuangMao cap;
            cap.HZXID = i;
            cap.ZZXID = j;
            cap.LEVEL = 1.5;
            cap.H = 1.5;
            if (j == 7) cap.YOFF = 0.25;
            if (i == 7 && j == 0) cap.BV = 1;
            if (i == 6 && j == 6) {
                cap.N = 3;
                cap.X[0] = 0.25, cap.X[1] = -0.25, cap.X[2] = 0.5;
                cap.Y[0] = 1, cap.Y[1] = 1.5, cap.Y[2] = -1;
            }
            doc.caps.push_back(cap);
        }
    for (int p = 0; p < 2; ++p) {
        CPDQWZhuangMao cap;
        cap.BD = 1;
        cap.DZXID = p;
        cap.LEVEL = 1.5;
        cap.H = 1.5;
        cap.L = 1.5;
        cap.B = 1.5;
        cap.SECT = p;  // the second is not a rectangle
        doc.caps.push_back(cap);
    }

    // Every shape as a transverse and as a longitudinal beam, methods
    // alternating; edge beams of both sides in both directions.
    for (int shape = 0; shape <= 8; ++shape) {
        doc.beams.push_back(Transverse(doc, shape, 0, shape % 2, shape % kAxes, shape % (kAxes - 1)));
        doc.beams.push_back(Longitudinal(doc, shape, 1, (shape + 1) % 2, 1 + shape % 6, shape % (kAxes - 1)));
    }
    doc.beams.push_back(Transverse(doc, 1, 4, 0, 7, 2));
    doc.beams.push_back(Transverse(doc, 0, 5, 1, 0, 2));
    doc.beams.push_back(Longitudinal(doc, 3, 2, 0, 7, 3));
    doc.beams.push_back(Longitudinal(doc, 4, 3, 1, 0, 3));
    doc.beams.push_back(Longitudinal(doc, 0, 2, 0, 7, 4));
    doc.beams.push_back(Longitudinal(doc, 2, 3, 0, 0, 4));

    // Cross beams along x between the transverse beams of shapes 0 and 1
    // (axes 0 and 1), halfway across their spans.
    for (int sgff : {0, 1}) {
        CPDQWLiang cross = Beam(sgff ? 1 : 0, 1, sgff);
        cross.IDS = 0;
        cross.IDE = 2;
        cross.XS = doc.transverse.GetJianJu(0);
        cross.XE = doc.transverse.GetJianJu(1);
        cross.YS = cross.YE = 4.5 - 2 + 1.5 * sgff;
        doc.crossBeams.push_back(cross);
    }

    doc.cranes[1].State = 0;
    doc.cranes[1].GDHQ = 2;
    doc.cranes[1].GDHH = 6;
    doc.SetSupportLevels();
    return doc;
}

CPDQWMenJi BuildCrane() {
    CPDQWMenJi crane;
    crane.SetDaiHao("M2");
    crane.SetXingHao("岸桥40t");
    crane.GuiJu = 18;
    crane.JiJu = 15.75;
    crane.ZhiTuiShu = 2;
    crane.ZhiTui[0].LunShu = 4;
    crane.ZhiTui[0].TuiYa_Max = 480;
    crane.ZhiTui[1].LunShu = 1;
    crane.ZhiTui[1].TuiYa_GZ = 300;
    return crane;
}

namespace {

bool WriteMembersFixture(const std::string& folder, std::ostream& err) {
    MembersDocument doc = BuildMembers();
    if (!SaveMembers(doc, folder + "/members.xml")) {
        err << "cannot write " << folder << "/members.xml\n";
        return false;
    }
    auto crane = calcframe::TextFile::Open(folder + "/crane.txt", "w");
    if (!crane) {
        err << "cannot write " << folder << "/crane.txt\n";
        return false;
    }
    BuildCrane().SaveData(crane.get());
    return crane->Close();
}

const RegisterFixture kMembersFixture("members", WriteMembersFixture);

}  // namespace

}  // namespace pierharness
