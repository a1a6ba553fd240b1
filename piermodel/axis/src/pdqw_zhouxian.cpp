// The axis lines.

#include "piermodel/pdqw_zhouxian.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <calcframe/base_sgt.h>
#include <markupio/xml_load_save.h>

#include "piermodel/model_functions.h"
#include "piermodel/read_check.h"

namespace {

// Keeps a row of parallel axes as the gaps between them, so an axis position is a running sum of
// spacings and there is one axis more than there are gaps. The two drawing methods walk that sum,
// turning metres into millimetres, and hand each axis and dimension to the local helpers, which
// change the canvas settings between a push and a pop. Saving writes the gaps as text; loading
// checks a parsed list in full before it replaces the current one.
constexpr double kDefaultAxisSpacing = 5.2;
constexpr int kAxisColour = 8;
constexpr float kAxisLabelHeight = 1000.0f;
constexpr float kAxisLengthening = 2000.0f;
constexpr float kAxisCircleRadius = 1000.0f;
constexpr const char* kWharfFront = "码头前沿线";
constexpr const char* kPlatformFront = "桩台前沿线";
// Axis letters: the alphabet without I and O.
constexpr const char kAxisLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
// Leaves out the terminating zero, giving 24 letters; GetBHZ uses this count as its number base.
constexpr int kAxisLetterCount = sizeof(kAxisLetters) - 1;

// One axis line from (xa, ya) to (xb, yb) with its label (or none).
void DrawAxisLine(CBase_SGT* c, double xa, double ya, double xb, double yb, const std::string& label) {
    c->Push_ENV();
    const float dashDot[] = {1000.0f, -500.0f, 0.0f, -500.0f};
    c->Add_LType("DASHDOT", "- . - . - . - . -", 4, 1000.0f, dashDot);
    c->SetCurLType("DASHDOT");
    auto x1 = static_cast<float>(xa), y1 = static_cast<float>(ya);
    auto x2 = static_cast<float>(xb), y2 = static_cast<float>(yb);
    // A label is drawn only on a line parallel to one of the plan axes. Any other line, and a line
    // without a label, is drawn between its given points with no lengthening.
    if (!label.empty() && std::fabs(xa - xb) < 0.00001) {
        const float low = std::min(y1, y2) - kAxisLengthening, high = std::max(y1, y2) + kAxisLengthening;
        c->Draw_Line(x1, low, x2, high);
        // The centre lies one radius beyond the lengthened end, so the circle just touches the
        // line.
        c->Draw_Circle(x1, low - kAxisCircleRadius, kAxisCircleRadius);
        c->Draw_Text(x1 - 300, low - 1500, kAxisLabelHeight, 0, label);
    } else if (!label.empty() && std::fabs(ya - yb) < 0.00001) {
        const float left = std::min(x1, x2) - kAxisLengthening, right = std::max(x1, x2) + kAxisLengthening;
        c->Draw_Line(left, y1, right, y2);
        // The two front line names are written without a circle, unlike the letters.
        if (label != kWharfFront && label != kPlatformFront) c->Draw_Circle(right + kAxisCircleRadius, y1, kAxisCircleRadius);
        c->Draw_Text(right + 700, y1 - 500, kAxisLabelHeight, 0, label);
    } else {
        c->Draw_Line(x1, y1, x2, y2);
    }
    c->Pop_ENV();
}

// A dimension between two axes with the canvas's dimension sizes enlarged.
void DrawAxisSpacing(CBase_SGT* c, double xa, double ya, double xb, double yb, int vertical) {
    c->Push_ENV();
    // These factors multiply the current sizes, so they must stay between the push and the pop, or
    // the sizes would grow with each dimension.
    c->DimSize[5] *= 3.0f;  // text height
    c->DimSize[3] *= 2.5f;  // arrow
    c->DimSize[0] *= 2.5f;  // line offset
    c->Draw_Dim_Points(static_cast<float>(xa), static_cast<float>(ya), static_cast<float>(xb), static_cast<float>(yb),
                       vertical, 1.0f);
    c->Pop_ENV();
}

}  // namespace

void CPDQWZhouXian::SetNum(int n) {
    // An n of 1 or less leaves no spacing, which still means one axis. Existing gaps are kept: 6.0
    // and 6.0 with n = 5 become 6.0, 6.0, 5.2, 5.2.
    const auto spans = static_cast<std::size_t>(std::max(n - 1, 0));
    m_aJianJu.resize(spans, kDefaultAxisSpacing);
}

double CPDQWZhouXian::GetJianJuAll() const {
    double sum = 0;
    for (double s : m_aJianJu) sum += s;
    return sum;
}

double CPDQWZhouXian::GetJianJu(int a, int b) const {
    // Sorting and clamping the indices makes the order of a and b irrelevant. With gaps 5, 6 and
    // 7, axes 3 and 1 are 13 apart, and so are axes 1 and 9.
    const int from = std::max(std::min(a, b), 0);
    const int to = std::min(std::max(a, b), static_cast<int>(m_aJianJu.size()));
    double sum = 0;
    for (int i = from; i < to; ++i) sum += m_aJianJu[static_cast<std::size_t>(i)];
    return sum;
}

std::string CPDQWZhouXian::GetBHZ(int i, int front) {
    if (i < 0) return {};
    if (i == 0) return front ? kWharfFront : kPlatformFront;
    // Letters as bijective numbers: 1 "A" … 24 "Z", 25 "AA", 26 "AB", …
    std::string label;
    // Builds the label from its last letter forward; taking 1 off n is what lets "Z" be followed
    // by "AA". For i = 49, 48 % 24 gives "A", n becomes 2 and gives "B", so the label is "BA".
    for (long n = i; n > 0; n = (n - 1) / kAxisLetterCount) label.insert(label.begin(), kAxisLetters[(n - 1) % kAxisLetterCount]);
    return label;
}

std::string CPDQWZhouXian::GetBHH(int i) { return std::to_string(i + 1); }

void CPDQWZhouXian::DrawMeZ(CBase_SGT* canvas, double y0, double x1, double x2, int, int labelled) const {
    if (!canvas) return;
    canvas->Push_ENV();
    canvas->SetCurColor(kAxisColour);
    double y = y0;
    const int count = static_cast<int>(m_aJianJu.size());
    for (int i = 0; i < count; ++i) {
        const double next = y + 1000 * m_aJianJu[static_cast<std::size_t>(i)];
        DrawAxisLine(canvas, x1, y, x2, y, labelled ? GetBHZ(i, m_bMaTouQianYan) : std::string());
        if (labelled) DrawAxisSpacing(canvas, x2 + 1000, y, x2 + 1000, next, 1);
        y = next;
    }
    // The last axis has no gap after it, so it is drawn outside the loop, at the y the loop ended
    // on.
    DrawAxisLine(canvas, x1, y, x2, y, labelled ? GetBHZ(count, m_bMaTouQianYan) : std::string());
    canvas->Pop_ENV();
}

void CPDQWZhouXian::DrawMeH(CBase_SGT* canvas, double x0, double y1, double y2, int numbered,
                            int dimensioned) const {
    if (!canvas) return;
    canvas->Push_ENV();
    canvas->SetCurColor(kAxisColour);
    double x = x0;
    const int count = static_cast<int>(m_aJianJu.size());
    for (int i = 0; i <= count; ++i) {
        canvas->SetCurEntityID(i);
        // The first and last axes stay without a number, and so without lengthening. With four
        // axes, the two in the middle read "1" and "2".
        const bool inner = i >= 1 && i < count;
        DrawAxisLine(canvas, x, y1, x, y2, numbered && inner ? GetBHH(i - 1) : std::string());
        if (i == count) break;
        const double next = x + 1000 * m_aJianJu[static_cast<std::size_t>(i)];
        if (dimensioned) DrawAxisSpacing(canvas, x, y1 - 1000, next, y1 - 1000, 0);
        x = next;
    }
    // Returns the id to 0 so that later drawing does not carry the last axis's id.
    canvas->SetCurEntityID(0);
    canvas->Pop_ENV();
}

int CPDQWZhouXian::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    std::string spacings;
    DoubleAryToCString(m_aJianJu, spacings);
    xml->NewChild(name.c_str());
    xml->SetAttribute("NUM", "%d", GetNum());
    xml->SetValue("%s", spacings.c_str());
    xml->EndNode();
    return 1;
}

// A return of 1 does not prove that anything was read: a missing element or a rejected list also
// gives 1 and leaves the spacings alone.
int CPDQWZhouXian::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, name)) return 1;
    int count = 0;  // the spacings themselves say how many axes there are
    xml->GetAttribute("%d", &count);
    std::string text;
    xml->GetValue(text);
    // Parsed into a local list so that a failed check cannot leave the set half replaced. An empty
    // list passes and means a single axis.
    std::vector<double> spacings;
    DoubleAryFromCString(text, spacings);
    if (!pier::CheckCount("元素" + name + "的轴线间距个数", static_cast<int>(spacings.size()), 0, kMaxZhouXianSpans))
        return 1;
    for (double s : spacings)
        if (!pier::CheckFinite("元素" + name + "的轴线间距", {s})) return 1;
    m_aJianJu = std::move(spacings);
    return 1;
}
