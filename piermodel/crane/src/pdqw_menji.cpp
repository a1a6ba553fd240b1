// The quay crane, its legs and wheels: text records and plan drawings.

#include "piermodel/pdqw_menji.h"

#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <winport/encoding.h>

#include "piermodel/read_check.h"

namespace {

// Stores a quay crane as nested text lines and draws it in plan. The crane line is followed by its
// leg lines, and a leg line by its wheel lines, so the readers must take them in exactly the order
// the writers put them out. The crane and leg readers work on a copy and assign it last: a failure
// further down leaves the object unchanged, though the lines already read are used up. Drawing
// passes from the outline through the corners to the wheel rows, turning metres into millimetres
// on the way.
constexpr int kCraneLineBytes = 300;
constexpr double kFirstWheelSpacing = 0.177;
constexpr int kCraneColour = 1;
constexpr int kLegColour = 3;
constexpr int kWheelColour = 2;
constexpr int kWheelLinkColour = 3;

bool ReadCraneLine(calcframe::TextFile* f, std::string& line, const char* what) {
    if (fgets_skip_comment(line, kCraneLineBytes, f)) return true;
    pier::NoteReadFault(std::string(what) + "记录不完整");
    return false;
}

}  // namespace

int CPDQWMenJiLun::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The three zeros fill fields the reader counts but discards; without them its test for four
    // fields fails.
    f->Printf("%lf,%lf,%lf,%lf\n", JianJu, 0.0, 0.0, 0.0);
    return 1;
}

int CPDQWMenJiLun::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadCraneLine(f, line, "门机轮")) return 0;
    double spacing = JianJu, unused = 0;
    if (calcframe::vsscanf(line, "%g,%g,%g,%g\n", &spacing, &unused, &unused, &unused) != 4) {
        pier::NoteReadFault("门机轮记录不完整");
        return 0;
    }
    if (!pier::CheckFinite("门机轮间距", {spacing})) return 0;
    JianJu = spacing;
    return 1;
}

CPDQWMenJiZhiTui::CPDQWMenJiZhiTui() { Lun[0].JianJu = kFirstWheelSpacing; }

CPDQWMenJiZhiTui::CPDQWMenJiZhiTui(const std::string& name) : CPDQWMenJiZhiTui() { SetName(name); }

void CPDQWMenJiZhiTui::SetName(const std::string& name) { MingCheng = winport::CutToGbkBytes(name, kMaxNameBytes); }

int CPDQWMenJiZhiTui::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The name opens the line and the reader skips comment lines, hence the escape at its start.
    f->Printf("%s,%d,%lf,%lf,%lf,%lf\n", calcframe::EscapeLineStart(MingCheng).c_str(), LunShu, TuiYa_Max, TuiYa_GZ,
              TuiYa_FGZ, TuiYa_4);
    const int wheels = LunShu < 0 ? 0 : (LunShu > kMaxWheels ? kMaxWheels : LunShu);
    for (int i = 0; i < wheels; ++i) Lun[static_cast<std::size_t>(i)].SaveData(f);
    return 1;
}

int CPDQWMenJiZhiTui::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadCraneLine(f, line, "门机支腿")) return 0;
    // Starting from the present leg keeps the wheels beyond the count read: with 2 in the file,
    // Lun[2] and later hold their former spacings.
    CPDQWMenJiZhiTui read(*this);
    if (calcframe::vsscanf(line, "%s,%d,%g,%g,%g,%g\n", &read.MingCheng, &read.LunShu, &read.TuiYa_Max,
                           &read.TuiYa_GZ, &read.TuiYa_FGZ, &read.TuiYa_4) != 6) {
        pier::NoteReadFault("门机支腿记录不完整");
        return 0;
    }
    // The scan writes the name straight into the member, so it goes through SetName once more to
    // get the byte limit.
    read.SetName(read.MingCheng);
    // Must precede the wheel loop, which uses the count as its index bound.
    if (!pier::CheckCount("门机支腿的轮数", read.LunShu, 0, kMaxWheels)) return 0;
    if (!pier::CheckFinite("门机支腿荷载", {read.TuiYa_Max, read.TuiYa_GZ, read.TuiYa_FGZ, read.TuiYa_4})) return 0;
    for (int i = 0; i < read.LunShu; ++i)
        if (!read.Lun[static_cast<std::size_t>(i)].LoadData(f)) return 0;
    *this = read;
    return 1;
}

// Wheel positions are a running sum, since each spacing after the first is measured from the wheel
// to its left. Spacings 0.177, 1.2 and 1.2 at x = 0 put the wheels at -177, 1023 and 2223.
void CPDQWMenJiZhiTui::DrawMe(CBase_SGT* canvas, double x, double y) const {
    if (!canvas || LunShu <= 0) return;
    const int wheels = LunShu > kMaxWheels ? kMaxWheels : LunShu;
    double wx = x - Lun[0].JianJu * 1000;
    for (int i = 0; i < wheels; ++i) {
        canvas->SetCurColor(kWheelColour);
        canvas->Draw_Rect_C(100, 300, static_cast<float>(wx), static_cast<float>(y), 0, 0);
        // The last wheel has no right-hand link, and leaving here also avoids reading Lun[wheels].
        if (i + 1 == wheels) break;
        const double next = wx + Lun[static_cast<std::size_t>(i + 1)].JianJu * 1000;
        canvas->SetCurColor(kWheelLinkColour);
        canvas->Draw_Line(static_cast<float>(wx), static_cast<float>(y), static_cast<float>(next),
                          static_cast<float>(y), 1.0f);
        wx = next;
    }
}

CPDQWMenJi::CPDQWMenJi() : ZhiTui{CPDQWMenJiZhiTui("A"), CPDQWMenJiZhiTui("B"), CPDQWMenJiZhiTui("C"),
                                  CPDQWMenJiZhiTui("D")} {}

void CPDQWMenJi::SetDaiHao(const std::string& code) { DaiHao = winport::CutToGbkBytes(code, kMaxNameBytes); }

void CPDQWMenJi::SetXingHao(const std::string& model) { XingHao = winport::CutToGbkBytes(model, kMaxNameBytes); }

int CPDQWMenJi::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%s,%s,%lf,%lf,%lf,%lf,%lf,%d\n", calcframe::EscapeLineStart(DaiHao).c_str(), XingHao.c_str(),
              QiZhongLiang, FuDu, ZiZhong, GuiJu, JiJu, ZhiTuiShu);
    const int legs = ZhiTuiShu < 0 ? 0 : (ZhiTuiShu > kMaxLegs ? kMaxLegs : ZhiTuiShu);
    for (int i = 0; i < legs; ++i) ZhiTui[static_cast<std::size_t>(i)].SaveData(f);
    return 1;
}

int CPDQWMenJi::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadCraneLine(f, line, "门机")) return 0;
    CPDQWMenJi read(*this);
    if (calcframe::vsscanf(line, "%s,%s,%g,%g,%g,%g,%g,%d\n", &read.DaiHao, &read.XingHao, &read.QiZhongLiang,
                           &read.FuDu, &read.ZiZhong, &read.GuiJu, &read.JiJu, &read.ZhiTuiShu) != 8) {
        pier::NoteReadFault("门机记录不完整");
        return 0;
    }
    read.SetDaiHao(read.DaiHao);
    read.SetXingHao(read.XingHao);
    if (!pier::CheckCount("门机的支腿数", read.ZhiTuiShu, 0, kMaxLegs)) return 0;
    if (!pier::CheckFinite("门机的尺寸", {read.QiZhongLiang, read.FuDu, read.ZiZhong, read.GuiJu, read.JiJu}))
        return 0;
    for (int i = 0; i < read.ZhiTuiShu; ++i)
        if (!read.ZhiTui[static_cast<std::size_t>(i)].LoadData(f)) return 0;
    *this = read;
    return 1;
}

void CPDQWMenJi::DrawMe(CBase_SGT* canvas, double x0, double y0) const {
    if (!canvas) return;
    // JiJu runs along x and GuiJu along y; with 10 and 16 the outline is 10000 by 16000, centred
    // 5000 and 8000 from (x0, y0).
    const double w = JiJu * 1000, h = GuiJu * 1000;
    canvas->SetCurColor(kCraneColour);
    canvas->Draw_Rect_C(static_cast<float>(w), static_cast<float>(h), static_cast<float>(x0 + JiJu * 500),
                        static_cast<float>(y0 + GuiJu * 500), 0, 0);
    // Corner i belongs to ZhiTui[i]: legs 0 and 1 at y0, 2 and 3 at y0 + h, going round the
    // outline.
    const double corners[kMaxLegs][2] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
    for (int i = 0; i < kMaxLegs; ++i) {
        const double cx = corners[i][0], cy = corners[i][1];
        canvas->SetCurColor(kLegColour);
        canvas->Draw_Text(static_cast<float>(cx), static_cast<float>(i < 2 ? cy - 900 : cy + 400), 500, 0,
                          ZhiTui[static_cast<std::size_t>(i)].MingCheng);
        ZhiTui[static_cast<std::size_t>(i)].DrawMe(canvas, cx, cy);
    }
    // Taken after the legs and copied, so both corner points are set 2000 beyond the same extent,
    // whatever the first one adds to it.
    const CFRect extent = canvas->GetFRect();
    canvas->Draw_Point(extent.x1 - 2000, extent.y1 - 2000);
    canvas->Draw_Text(static_cast<float>(x0 + JiJu * 500), extent.y1 - 2000, 1000, 0, "海侧");
    canvas->Draw_Point(extent.x2 + 2000, extent.y2 + 2000);
}
