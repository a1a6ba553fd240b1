// The pile cap.

#include "piermodel/pdqw_zhuangmao.h"

#include <cmath>
#include <memory>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <glport/polygon_pole.h>
#include <markupio/xml_load_save.h>

#include "piermodel/model_functions.h"
#include "piermodel/read_check.h"

namespace {

// Stores a pile cap as XML or as three text lines, draws it in plan and in section, and builds its
// 3D box. Both loads fill a separate cap, check the count and then the numbers, and only then copy
// the placement fields and call SetInfo for the rest, so a refused record leaves this cap
// untouched. Sizes are held in metres; the drawings multiply them by 1000, the 3D box does not.
constexpr int kCapLineBytes = 300;
constexpr int kCapColour = 2;
constexpr int kPassThroughColour = 8;

std::string CapValueList(int n, const double* values) {
    std::string text;
    DoubleAryToCString(n, values, text);
    return text;
}

}  // namespace

bool CPDQWZhuangMao::IsSound() const {
    // N is tested first because the loop below uses it as the bound for arrays of kMaxValues
    // elements. Values at N and beyond are not checked.
    if (N < 0 || N > kMaxValues) return false;
    for (double v : {XOFF, YOFF, LEVEL, H, L, B})
        if (!std::isfinite(v)) return false;
    for (int i = 0; i < N; ++i)
        if (!std::isfinite(X[i]) || !std::isfinite(Y[i])) return false;
    return true;
}

int CPDQWZhuangMao::FormMe_3D(double x, double y, double z) {
    // The old solids go first, so a rebuild does not add a second box, and a cap that cannot be
    // formed ends with an empty list.
    Clear3DObject();
    auto box = std::make_unique<CPolygonPole>();
    const auto cx = static_cast<float>(x + XOFF), cy = static_cast<float>(y + YOFF);
    // Bottom and top share the same centre, so the box is upright. With LEVEL 1.6 and H 1.5 it
    // reaches from z + 1.6 to z + 3.1.
    if (!box->FormCuboid(static_cast<float>(L), static_cast<float>(B), cx, cy, static_cast<float>(z + LEVEL), cx, cy,
                         static_cast<float>(z + LEVEL + H)))
        return 1;  // a cap without size shows nothing
    box->m_bSolid = 1;
    box->m_fColor[0] = box->m_fColor[1] = box->m_fColor[2] = 0.5f;
    objects3D.push_back(std::move(box));
    return 1;
}

void CPDQWZhuangMao::SetInfo(const CPDQWZhuangMao* other) {
    if (!other) return;
    B = other->B;
    L = other->L;
    H = other->H;
    // The offsets are taken over too; what stays is BD and the three axis and point numbers. The
    // load methods rely on this split and copy those four themselves.
    XOFF = other->XOFF;
    YOFF = other->YOFF;
    BV = other->BV;
    LEVEL = other->LEVEL;
    SECT = other->SECT;
    N = other->N;
    // All six places are copied, not just the first N, so no old value remains behind the used
    // ones.
    for (int i = 0; i < kMaxValues; ++i) {
        X[i] = other->X[i];
        Y[i] = other->Y[i];
    }
}

int CPDQWZhuangMao::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    xml->NewChild(name.c_str());
    xml->SetAttribute("BD", "%d", BD);
    xml->SetAttribute("DZXID", "%d", DZXID);
    xml->SetAttribute("ZZXID", "%d", ZZXID);
    xml->SetAttribute("HZXID", "%d", HZXID);
    xml->SetAttribute("XOFF", "%lf", XOFF);
    xml->SetAttribute("YOFF", "%lf", YOFF);
    xml->SetAttribute("LEVEL", "%lf", LEVEL);
    xml->SetAttribute("H", "%lf", H);
    xml->SetAttribute("BV", "%d", BV);
    xml->SetAttribute("SECT", "%d", SECT);
    xml->SetAttribute("L", "%lf", L);
    xml->SetAttribute("B", "%lf", B);
    xml->SetAttribute("N", "%d", N);
    // The clamp keeps CapValueList inside the arrays: N = 9 writes six values and N = -1 writes
    // none.
    const int n = N < 0 ? 0 : (N > kMaxValues ? kMaxValues : N);
    xml->NewSimpleChild("X", "%s", CapValueList(n, X).c_str());
    xml->NewSimpleChild("Y", "%s", CapValueList(n, Y).c_str());
    xml->EndNode();
    return 1;
}

int CPDQWZhuangMao::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!pier::SeekElement(xml, name)) return 1;
    // The working cap starts empty and receives only the data fields, so the 3D objects are not
    // copied. Attributes are thus read over the present values.
    CPDQWZhuangMao read;
    read.SetInfo(this);
    read.BD = BD;
    read.DZXID = DZXID;
    read.ZZXID = ZZXID;
    read.HZXID = HZXID;
    if (!pier::ReadAttributes(xml, name, "%d,%d,%d,%d,%g,%g,%g,%g,%d,%d,%g,%g,%d\n", &read.BD, &read.DZXID,
                              &read.ZZXID, &read.HZXID, &read.XOFF, &read.YOFF, &read.LEVEL, &read.H, &read.BV,
                              &read.SECT, &read.L, &read.B, &read.N))
        return 1;
    // The count has to be checked before the lists are read, since it sets how many values go into
    // arrays of six.
    if (!pier::CheckCount("元素" + name + "的N", read.N, 0, kMaxValues)) return 1;
    // X is sought before Y, the order in which SaveData writes them. The pointer comparison picks
    // the element name for the list being filled.
    for (double* list : {read.X, read.Y}) {
        if (!pier::SeekElement(xml, list == read.X ? "X" : "Y")) return 1;
        std::string text;
        xml->GetValue(text);
        DoubleAryFromCString(text, read.N, list);
    }
    if (!read.IsSound()) {
        pier::NoteReadFault("元素" + name + "的X或Y不是有限数值");
        return 1;
    }
    BD = read.BD;
    DZXID = read.DZXID;
    ZZXID = read.ZZXID;
    HZXID = read.HZXID;
    SetInfo(&read);
    return 1;
}

int CPDQWZhuangMao::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    const int n = N < 0 ? 0 : (N > kMaxValues ? kMaxValues : N);
    f->Printf("%d,%d,%d,%d,%f,%f,%f,%f,%d,%d,%f,%f,%d\n", BD, DZXID, ZZXID, HZXID, XOFF, YOFF, LEVEL, H, BV, SECT, L,
              B, N);
    f->Printf("%s\n", CapValueList(n, X).c_str());
    f->Printf("%s\n", CapValueList(n, Y).c_str());
    return 1;
}

int CPDQWZhuangMao::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string fields, xs, ys;
    // All three lines are fetched before any is parsed, so a record refused for its contents has
    // still been read to its end.
    if (!fgets_skip_comment(fields, kCapLineBytes, f) || !fgets_skip_comment(xs, kCapLineBytes, f) ||
        !fgets_skip_comment(ys, kCapLineBytes, f)) {
        pier::NoteReadFault("桩帽记录不完整");
        return 0;
    }
    CPDQWZhuangMao read;
    read.SetInfo(this);
    const int taken = calcframe::vsscanf(fields, "%d,%d,%d,%d,%g,%g,%g,%g,%d,%d,%g,%g,%d\n", &read.BD, &read.DZXID,
                                         &read.ZZXID, &read.HZXID, &read.XOFF, &read.YOFF, &read.LEVEL, &read.H,
                                         &read.BV, &read.SECT, &read.L, &read.B, &read.N);
    // Unlike the berthing member's section line, this record has no optional fields: fewer than 13
    // refuses it.
    if (taken != 13) {
        pier::NoteReadFault("桩帽记录不完整");
        return 0;
    }
    if (!pier::CheckCount("桩帽记录的N", read.N, 0, kMaxValues)) return 0;
    DelEnter(xs);
    DelEnter(ys);
    DoubleAryFromCString(xs, read.N, read.X);
    DoubleAryFromCString(ys, read.N, read.Y);
    if (!read.IsSound()) {
        pier::NoteReadFault("桩帽记录的数值不是有限数值");
        return 0;
    }
    BD = read.BD;
    DZXID = read.DZXID;
    ZZXID = read.ZZXID;
    HZXID = read.HZXID;
    SetInfo(&read);
    return 1;
}

void CPDQWZhuangMao::DrawPM(CBase_SGT* canvas, double x, double y) const {
    if (!canvas || SECT != 0) return;
    canvas->Push_ENV();
    canvas->SetCurColor(BV ? kPassThroughColour : kCapColour);
    // With x = 5000, XOFF = 0.25 and L = 2.0 the rectangle is 2000 wide around 5250.
    canvas->Draw_Rect_C(static_cast<float>(1000 * L), static_cast<float>(1000 * B), static_cast<float>(x + 1000 * XOFF),
                        static_cast<float>(y + 1000 * YOFF), 0);
    canvas->Pop_ENV();
}

void CPDQWZhuangMao::DrawHDM(CBase_SGT* canvas, double x, double) const {
    if (!canvas) return;
    canvas->Push_ENV();
    canvas->SetCurColor(kCapColour);
    if (SECT == 0) {
        canvas->SetCurColor(BV ? kPassThroughColour : kCapColour);
        // The section looks along x, so the width is B and the shift is YOFF. The height comes
        // from LEVEL alone: 1.6 with H 1.5 puts the centre at 2350 and the edges at 1600 and 3100.
        canvas->Draw_Rect_C(static_cast<float>(1000 * B), static_cast<float>(1000 * H),
                            static_cast<float>(x + 1000 * YOFF), static_cast<float>(1000 * (LEVEL + H / 2)), 0);
    }
    canvas->Pop_ENV();
}
