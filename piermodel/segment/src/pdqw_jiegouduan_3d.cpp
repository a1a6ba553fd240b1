// The segment's 3D model: every member forms its solids at its node, and
// the kinds switched on are drawn with OpenGL or exported as 3D faces.

#include "piermodel/pdqw_3doption.h"
#include "piermodel/pdqw_jiegouduan.h"
#include "segment_supports.h"

// Works out where a member stands and passes that origin on, with x0, y0, z0 as the segment's
// corner and zTop as the deck height above it. The result is 1 even if some members were left out.
int CPDQWJieGouDuan::FormMe_3D(double x0, double y0, double z0, double zTop) {
    for (const auto& p : Z) {
        // A pile stands under its cap, so it is formed only if the cap exists and has a node on
        // the current axes.
        const CPDQWZhuangMao* cap = GetZMOfZhuang(p.get());
        if (cap && GetZMNodeIndex(cap) >= 0) p->FormMe_3D(x0, y0, z0);
    }
    for (const auto& c : ZM) {
        double x = 0, y = 0;
        if (GetNodeXY(GetZMNodeIndex(c.get()), x, y)) c->FormMe_3D(x0 + x, y0 + y, z0);
    }
    for (const auto& b : HL) {
        pier::segment::CapSupports caps;
        pier::segment::HengLiangCaps(*this, *b, true, caps);
        b->FormMe_3D_L(x0, y0, z0, caps.start, caps.end, QBL);
    }
    for (const auto& b : ZL) {
        // Only the outermost longitudinal beams get an edge width: position 2 takes QBL, position
        // 3 takes HBL, and inner beams take 0.
        const double edge = b->WZ == 2 ? QBL : (b->WZ == 3 ? HBL : 0);
        // With XHL equal to 1 the longitudinal beams rest on transverse beams, so their supports
        // are beams; otherwise they rest on caps, as the transverse beams do.
        if (XHL == 1) {
            pier::segment::BeamSupports beams;
            pier::segment::ZongLiangBeams(*this, *b, true, beams);
            b->FormMe_3D_LXHL(x0, y0, z0, beams.start, beams.end, edge);
        } else {
            pier::segment::CapSupports caps;
            pier::segment::ZongLiangCaps(*this, *b, true, caps);
            b->FormMe_3D_L(x0, y0, z0, caps.start, caps.end, edge);
        }
    }
    for (const auto& s : BAN) {
        CPDQWLiang *zlS, *zlE, *hlS, *hlE;
        GetLiangOfBan(s.get(), &zlS, &zlE, &hlS, &hlE);
        s->FormMe_3D_B(x0, y0, z0 + zTop, zlS, zlE, hlS, hlE);
    }
    const double width = GetDY();
    for (const auto& k : KC)
        if (const CPDQWZhuangMao* cap = GetZMOfKCGJ(k.get()))
            k->FormMe_3D(x0 + GetHZXPos(k->HID), k->POS != 0 ? y0 : y0 + width, z0 + cap->H + cap->LEVEL);
    for (const auto& x : XCZ)
        x->FormMe_3D(x0 + GetHZXPos(x->ZXID), x->POS != 0 ? y0 : y0 + width, z0 + zTop);
    return 1;
}

namespace {

// The member kinds in drawing order with their switches.
template <class Each>
void ForEachShownKind(CPDQWJieGouDuan& seg, const CPDQW3DOption& opt, Each each) {
    // The lists hold different types, so the lambda is generic; each then receives the member
    // through its base class CPDQWGouJian.
    const auto list = [&](auto& members, int on) {
        if (!on) return;
        for (auto& m : members) each(*m);
    };
    list(seg.Z, opt.bShowZhuang);
    list(seg.ZM, opt.bShowZhuangMao);
    list(seg.HL, opt.bShowHengLiang);
    list(seg.ZL, opt.bShowZongLiang);
    list(seg.BAN, opt.bShowBan);
    list(seg.KC, opt.bShowKCGJ);
    list(seg.XCZ, opt.bShowXCZ);
}

}  // namespace

int CPDQWJieGouDuan::DrawMe_3D_OpenGL(CPDQW3DOption* opt, int mode) {
    if (!opt) return 1;
    ForEachShownKind(*this, *opt, [&](CPDQWGouJian& m) {
        // The display flags belong to the member and must be copied before its draw call. They
        // stay set afterwards.
        m.show1 = opt->show1;
        m.show2 = opt->show2;
        m.show3 = opt->show3;
        m.DrawMe_3D_OpenGL(mode);
    });
    return 1;
}

// A null argument also returns 1, so the result does not tell whether anything was written. Unlike
// drawing, the export leaves the members' display flags alone.
int CPDQWJieGouDuan::Export_3D_DXF(CDXF_3D* dxf, CPDQW3DOption* opt, int mode) {
    if (!opt || !dxf) return 1;
    ForEachShownKind(*this, *opt, [&](CPDQWGouJian& m) { m.Export_3D_DXF(dxf, mode); });
    return 1;
}
