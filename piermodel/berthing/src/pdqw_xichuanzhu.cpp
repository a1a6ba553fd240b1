// The bollard: drawings, 3D post and cap, element.

#include "piermodel/pdqw_xichuanzhu.h"

#include <memory>

#include <calcframe/base_sgt.h>
#include <glport/column3d.h>
#include <markupio/xml_load_save.h>

#include "piermodel/read_check.h"

namespace {

// Draws the bollard in plan and in section, builds its 3D post and cap, and stores it as an XML
// element. The drawings work in millimetres and scale the offsets by 1000 before this helper,
// which only narrows to float; the 3D solids use the stored values unscaled. In all three views
// POS decides whether Y is added to or subtracted from the reference position.
float BollardMm(double v) { return static_cast<float>(v); }

}  // namespace

void CPDQWXiChuanZhu::SetInfo(const CPDQWXiChuanZhu* other) {
    if (!other) return;
    // ZXID and POS are not copied, so the bollard stays on its own axis and side.
    Y = other->Y;
    XOFF = other->XOFF;
    H = other->H;
}

void CPDQWXiChuanZhu::DrawPM(CBase_SGT* canvas, double x, double y) const {
    if (!canvas) return;
    canvas->Push_ENV();
    canvas->SetCurColor(1);
    // With y = 2000 and Y = 0.5 the centre lies at 2500 when POS is 1 and at 1500 otherwise.
    const double cx = x + 1000 * XOFF, cy = POS == 1 ? y + 1000 * Y : y - 1000 * Y;
    canvas->Draw_Circle(BollardMm(cx), BollardMm(cy), 400);
    canvas->Draw_Circle(BollardMm(cx), BollardMm(cy), 200);
    canvas->Pop_ENV();
}

void CPDQWXiChuanZhu::DrawDM(CBase_SGT* canvas, double yRef, double zRef) const {
    if (!canvas) return;
    const bool toward = POS == 1;
    const double c = toward ? yRef + 1000 * Y : yRef - 1000 * Y;
    // d is the side near the axis, e the side the head overhangs.
    const double d = toward ? c - 200 : c + 200, e = toward ? c + 200 : c - 200;
    // The two sides are mirror images about c. With c = 0 and POS 1, d is -200, e is 200, h is
    // -100 and m is 300; otherwise each changes sign. The arc angles have to follow the same
    // choice, or the arcs would not meet the line ends.
    const double m = toward ? c + 300 : e - 100, h = toward ? d + 100 : d - 100;
    const float topFrom = toward ? 90 : 0, topTo = toward ? 180 : 90;
    const float headFrom = toward ? -90 : 90, headTo = toward ? 90 : -90;
    const double z = zRef;
    canvas->Draw_Line(BollardMm(d), BollardMm(z), BollardMm(e), BollardMm(z));
    canvas->Draw_Line(BollardMm(d), BollardMm(z), BollardMm(d), BollardMm(z + 500));
    canvas->Draw_Line(BollardMm(e), BollardMm(z), BollardMm(e), BollardMm(z + 400));
    canvas->Draw_Arc(BollardMm(h), BollardMm(z + 500), 100, topFrom, topTo);
    canvas->Draw_Line(BollardMm(h), BollardMm(z + 600), BollardMm(m), BollardMm(z + 600));
    canvas->Draw_Arc(BollardMm(m), BollardMm(z + 500), 100, headFrom, headTo);
    canvas->Draw_Line(BollardMm(m), BollardMm(z + 400), BollardMm(e), BollardMm(z + 400));
}

int CPDQWXiChuanZhu::FormMe_3D(double x0, double y0, double z0) {
    Clear3DObject();
    const double x = x0 + XOFF, y = POS == 1 ? y0 + Y : y0 - Y;
    // The post ends and the cap begins at the same point head, so the two solids meet without a
    // gap at z0 + H.
    const double foot[3] = {x, y, z0}, head[3] = {x, y, z0 + H}, crown[3] = {x, y, z0 + H + kCapHeight};
    auto add = [this](std::unique_ptr<CColumn3D> solid) {
        solid->m_bSolid = 1;
        solid->m_fColor[0] = 0.0f;
        solid->m_fColor[1] = 1.0f;
        solid->m_fColor[2] = 1.0f;
        objects3D.push_back(std::move(solid));
    };
    auto post = std::make_unique<CColumn3D>();
    // A solid joins objects3D only when it could be formed; otherwise its unique_ptr frees it and
    // the other solid is still tried.
    if (post->FormColumn(kPostRadius, foot, head, 360, kFacets)) add(std::move(post));
    auto cap = std::make_unique<CColumn3D>();
    if (cap->FormTaper(kPostRadius, kCapRadius, head, crown, 360, kFacets)) add(std::move(cap));
    return 1;
}

int CPDQWXiChuanZhu::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("ZXID", "%d", ZXID);
    xml->SetAttribute("XOFF", "%lf", XOFF);
    xml->SetAttribute("Y", "%lf", Y);
    xml->SetAttribute("H", "%lf", H);
    xml->SetAttribute("POS", "%d", POS);
    xml->EndNode();
    return 1;
}

int CPDQWXiChuanZhu::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, name)) return 1;
    CPDQWXiChuanZhu read;
    if (!pier::ReadAttributes(xml, name, "%d,%g,%g,%g,%d\n", &read.ZXID, &read.XOFF, &read.Y, &read.H, &read.POS))
        return 1;
    // The five fields are assigned one by one, so the 3D objects already built stay as they are.
    ZXID = read.ZXID;
    XOFF = read.XOFF;
    Y = read.Y;
    H = read.H;
    POS = read.POS;
    return 1;
}
