// Mobile machines and their wheels: numbering, the plan drawing, elements
// and text records.

#include "piermodel/pdqw_liuji.h"

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <winport/encoding.h>

#include "piermodel/read_check.h"
#include "piermodel/record_line.h"

namespace {

// Numbers, draws, saves and loads mobile machines and their wheels. A machine holds a fixed array
// of wheels, of which the first NLUN are in use; drawing and saving loop up to Wheels(), which
// clamps that count to the array, while loading refuses a count outside it. The loaders read into
// a copy of the object and assign it back at the end, so an early return leaves the object
// unchanged. In a file the machine's own fields come first and its wheels follow in array order.
constexpr double kMinCoefficient = 1e-5;
constexpr int kLettersPerRound = 26;
constexpr double kDefaultWheelX[] = {1.5, 1.5, 5.5, 5.5};
constexpr double kDefaultWheelY[] = {0.35, 2.15, 0.35, 2.15};
constexpr int kOutlineColour = 1;
constexpr int kWheelColour = 2;
constexpr int kAxisColour = 3;
constexpr int kHeadingColour = 8;
// Lengths from here on are in the plan's millimetres, so each axis arrow spans 1 m of the deck.
constexpr float kAxisLength = 1000;
constexpr float kAxisTextHeight = 300;
constexpr float kHeadingLength = 500;
constexpr float kDimensionMargin = 200;

}  // namespace

// The limit counts GBK bytes: a Chinese character takes two, so 31 bytes hold at most 15 of them.
void CPDQWLiuJiLun::SetBH(const std::string& number) { BH = winport::CutToGbkBytes(number, kMaxNameBytes); }

int CPDQWLiuJiLun::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("BH", "%s", BH.c_str());
    xml->SetAttribute("P", "%lf", P);
    xml->SetAttribute("a", "%lf", a);
    xml->SetAttribute("b", "%lf", b);
    xml->SetAttribute("X", "%lf", X);
    xml->SetAttribute("Y", "%lf", Y);
    xml->EndNode();
    return 1;
}

int CPDQWLiuJiLun::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    // A missing or unreadable element also returns 1 and keeps the wheel's values; 0 means only a
    // null xml.
    if (!pier::SeekElement(xml, name)) return 1;
    CPDQWLiuJiLun read(*this);
    if (!pier::ReadAttributes(xml, name, "%s,%g,%g,%g,%g,%g\n", &read.BH, &read.P, &read.a, &read.b, &read.X, &read.Y))
        return 1;
    read.SetBH(read.BH);
    *this = read;
    return 1;
}

int CPDQWLiuJiLun::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The number is the field that opens the line, so it alone goes through EscapeLineStart.
    f->Printf("%s,%lf,%lf,%lf,%lf,%lf\n", calcframe::EscapeLineStart(BH), P, a, b, X, Y);
    return 1;
}

int CPDQWLiuJiLun::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "流动机械轮")) return 0;
    CPDQWLiuJiLun read(*this);
    // The field order must match the Printf in SaveData. A scan that stops early has filled only
    // the copy, so the wheel never ends up half read.
    if (calcframe::vsscanf(line, "%s,%g,%g,%g,%g,%g\n", &read.BH, &read.P, &read.a, &read.b, &read.X, &read.Y) != 6)
        return pier::IncompleteRecord(f, "流动机械轮");
    if (!pier::CheckFinite("流动机械轮", {read.P, read.a, read.b, read.X, read.Y})) return 0;
    read.SetBH(read.BH);
    *this = read;
    return 1;
}

CPDQWLiuJi::CPDQWLiuJi() {
    // Replaces the "A" that every wheel starts with. The copies made by the loaders do not run
    // this constructor, so they carry the current numbers along.
    SetBH();
    for (std::size_t i = 0; i < 4; ++i) {
        Lun[i].X = kDefaultWheelX[i];
        Lun[i].Y = kDefaultWheelY[i];
    }
}

void CPDQWLiuJi::SetBH() {
    for (int i = 0; i < kMaxWheels; ++i) {
        // Wheel 30 is round 1, letter E, hence "E1"; wheel 99 is round 3, letter V, hence "V3".
        // The round is a single digit, which holds while kMaxWheels is at most 260.
        const int round = i / kLettersPerRound;
        const char letter = static_cast<char>('A' + i % kLettersPerRound);
        std::string& number = Lun[static_cast<std::size_t>(i)].BH;
        number.assign(1, letter);
        if (round > 0) number += static_cast<char>('0' + round);
    }
}

void CPDQWLiuJi::SetCode(const std::string& code) { BH = winport::CutToGbkBytes(code, kMaxNameBytes); }

// NLUN is a public field that can hold any int; the clamp keeps the loops inside Lun: -3 gives 0
// and 150 gives 100.
int CPDQWLiuJi::Wheels() const { return std::clamp(NLUN, 0, kMaxWheels); }

void CPDQWLiuJi::DrawMe(CBase_SGT* canvas, double x0, double y0) const {
    if (!canvas) return;
    auto f = [](double v) { return static_cast<float>(v); };
    const double length = L * 1000, width = W * 1000;
    const double cx = x0 + length / 2, cy = y0 + width / 2;
    // This push and the one before the axes are matched by the two pops at the end; a return added
    // in between would leave the canvas unbalanced.
    canvas->Push_ENV();
    canvas->SetCurColor(kOutlineColour);
    canvas->Draw_Rect_C(f(length), f(width), f(cx), f(cy), 0, 0);

    // Dimensions sized for a drawing of a few metres: text 0.7, the
    // extension beyond the line, its gap and the arrow halved, both
    // offsets clear of the text.
    canvas->DimSize[5] *= 0.7f;
    canvas->DimSize[1] *= 0.5f;
    canvas->DimSize[2] *= 0.5f;
    canvas->DimSize[3] *= 0.5f;
    // Must follow the scaling of DimSize[5], since the offsets are built from the reduced value.
    canvas->DimSize[0] = canvas->DimSize[6] = canvas->DimSize[5] + canvas->DimSize[4] + kDimensionMargin;
    canvas->Draw_Dim_Points(f(x0), f(y0), f(x0 + length), f(y0), 0, 1);
    canvas->Draw_Dim_Points(f(x0 + length), f(y0), f(x0 + length), f(y0 + width), 1, 1);

    canvas->SetCurColor(kWheelColour);
    for (int i = 0; i < Wheels(); ++i) {
        const CPDQWLiuJiLun& w = Lun[static_cast<std::size_t>(i)];
        const double wx = x0 + w.X * 1000, wy = y0 + w.Y * 1000;
        // b runs along x and a along y, so b goes first: a default wheel is drawn 250 by 200.
        canvas->Draw_Rect_C(f(w.b * 1000), f(w.a * 1000), f(wx), f(wy), 0, 0);
        // Text height is half the shorter side, and the text starts half its height below the
        // centre: 100 and 50 for a default wheel.
        const double h = std::min(w.b, w.a) * 1000 / 2;
        canvas->Draw_Text(f(wx), f(wy - h / 2), f(h), 0, w.BH);
    }

    canvas->Push_ENV();
    canvas->SetCurColor(kAxisColour);
    // The axes start at the outline's lower left corner, the origin of the wheel centres.
    const float ox = f(x0), oy = f(y0);
    canvas->MoveTo(ox, oy);
    canvas->ArrowTo(ox + kAxisLength, oy);
    canvas->Draw_Text(ox + kAxisLength, oy - kAxisTextHeight, kAxisTextHeight, 0, "x");
    canvas->MoveTo(ox, oy);
    canvas->ArrowTo(ox, oy + kAxisLength);
    canvas->Draw_Text(ox - kAxisTextHeight, oy + kAxisLength, kAxisTextHeight, 0, "y");
    canvas->Draw_Text(ox - kAxisTextHeight, oy - kAxisTextHeight, kAxisTextHeight, 0, "o");
    canvas->SetCurColor(kHeadingColour);
    canvas->MoveTo(f(cx), f(cy));
    canvas->ArrowTo(f(cx) + kHeadingLength, f(cy));
    canvas->Pop_ENV();
    canvas->Pop_ENV();
}

int CPDQWLiuJi::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("BH", "%s", BH.c_str());
    xml->SetAttribute("L", "%lf", L);
    xml->SetAttribute("W", "%lf", W);
    xml->SetAttribute("NL", "%lf", NL);
    xml->SetAttribute("NW", "%lf", NW);
    xml->SetAttribute("NLUN", "%d", NLUN);
    xml->SetAttribute("K", "%lf", K);
    // The wheels are written before EndNode, which makes them children of the machine's element.
    for (int i = 0; i < Wheels(); ++i) Lun[static_cast<std::size_t>(i)].SaveData(xml, "Lun");
    xml->EndNode();
    return 1;
}

int CPDQWLiuJi::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, name)) return 1;
    CPDQWLiuJi read(*this);
    if (!pier::ReadAttributes(xml, name, "%s,%g,%g,%g,%g,%d,%g\n", &read.BH, &read.L, &read.W, &read.NL, &read.NW,
                              &read.NLUN, &read.K))
        return 1;
    // Has to precede the wheel loop, which uses the count to index Lun. The machine keeps its old
    // values although 1 is returned.
    if (!pier::CheckCount("元素" + name + "的车轮数", read.NLUN, 0, kMaxWheels)) return 1;
    read.SetCode(read.BH);
    // Zero and negative coefficients are caught too: 0 and -2 become 1.0, while 0.5 stays.
    if (read.K < kMinCoefficient) read.K = 1.0;
    // The result is ignored: a wheel without its element keeps what the copy held, as do the
    // wheels beyond NLUN.
    for (int i = 0; i < read.NLUN; ++i) read.Lun[static_cast<std::size_t>(i)].LoadData(xml, "Lun");
    *this = read;
    return 1;
}

int CPDQWLiuJi::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%s,%lf,%lf,%lf,%lf,%d,%lf\n", calcframe::EscapeLineStart(BH), L, W, NL, NW, NLUN, K);
    for (int i = 0; i < Wheels(); ++i) Lun[static_cast<std::size_t>(i)].SaveData(f);
    return 1;
}

int CPDQWLiuJi::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!pier::ReadRecordLine(f, line, "流动机械")) return 0;
    CPDQWLiuJi read(*this);
    if (calcframe::vsscanf(line, "%s,%g,%g,%g,%g,%d,%g\n", &read.BH, &read.L, &read.W, &read.NL, &read.NW, &read.NLUN,
                           &read.K) != 7)
        return pier::IncompleteRecord(f, "流动机械");
    if (!pier::CheckCount("流动机械的车轮数", read.NLUN, 0, kMaxWheels) ||
        !pier::CheckFinite("流动机械", {read.L, read.W, read.NL, read.NW, read.K}))
        return 0;
    read.SetCode(read.BH);
    // One bad wheel line refuses the whole machine, although the lines before it have already been
    // taken from the file.
    for (int i = 0; i < read.NLUN; ++i)
        if (!read.Lun[static_cast<std::size_t>(i)].LoadData(f)) return 0;
    *this = read;
    return 1;
}
