// A profile line: point queries, crossings with a line, its drawing and
// its element.

#include "piermodel/pdqw_dmx.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/geo_crossing.h>
#include <calcframe/typed_format.h>

#include "piermodel/model_functions.h"
#include "piermodel/read_check.h"

namespace {

constexpr double kProfileEps = 1e-5;
constexpr double kLengthening = 1000;  // m, both ends of a crossing line and the lead-in
constexpr double kDefaultDX = 10.0;
constexpr float kLeadInMm = 15000;
constexpr float kGroundTickSize = 500;
constexpr double kSlopeMin = 0.001;
constexpr float kSlopeTextHeight = 700;
constexpr float kLabelHeight = 1000;
constexpr const char* kBackfillLabel = "回填面";

// The search of a profile along one coordinate: the points (u, v) in
// order, query u = q. The value v there, with the end rule against the
// start point.
double SearchAlong(const std::vector<double>& us, const std::vector<double>& vs, double q, int flag) {
    const std::size_t points = us.size();
    double result = 0;
    std::size_t stop = 0;
    if (points >= 2) {
        bool found = false;
        // Segments are tried from the start of the profile and the first that covers q answers, so
        // the order of the points matters where the line doubles back.
        for (std::size_t i = 0; i + 1 < points && !found; ++i) {
            const double ua = us[i], va = vs[i], ub = us[i + 1], vb = vs[i + 1];
            // A segment without extent in u is handled apart because the interpolation below would
            // divide by ub - ua.
            if (std::fabs(ub - ua) <= kProfileEps) {
                if (std::fabs(q - ua) <= kProfileEps) {
                    result = flag ? vb : va;
                    found = true;
                }
            } else if (std::fabs(q - ua) <= kProfileEps) {
                result = va;
                found = true;
            } else if (q > std::min(ua, ub) - kProfileEps && q < std::max(ua, ub) + kProfileEps) {
                // Linear interpolation: from (0, 2) to (10, -3), q = 4 gives 2 + 4·(-5)/10 = 0.
                result = va + (q - ua) * (vb - va) / (ub - ua);
                found = true;
            } else if (std::fabs(q - ub) <= kProfileEps) {
                result = vb;
                found = true;
            }
            if (found) stop = i;
        }
        // No segment covers q: take the last value for now and let the end rule below decide
        // whether q lies before the start instead.
        if (!found) {
            result = vs.back();
            stop = points - 1;
        }
    }
    // The point reached, compared with the start, tells which way the profile runs. For one
    // running from u = 0 to 30, q = -5 lies behind the start and gets the first value, while q =
    // 40 keeps the last. A hit in the first segment has stopU equal to u0 and is never overridden.
    const double u0 = us.front(), stopU = us[stop];
    if ((stopU < u0 && q > u0) || (stopU > u0 && q < u0)) result = vs.front();
    return result;
}

// Run over rise with one decimal, a trailing ".0" cut off: 10 and 4 give "1:2.5", 10 and 5 give
// "1:2". dy must not be 0; DrawMe checks this before the call.
std::string SlopeText(double dx, double dy) {
    std::string text = calcframe::FormatTyped("1:%.1f", dx / dy);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}

}  // namespace

// All 20 projections are filled, not just the one in use, so raising NUM adds flat segments 10 m
// long instead of segments of no length.
CPDQWDMX::CPDQWDMX() { DX.fill(kDefaultDX); }

// NUM is a public field that may hold anything; the loops over DX and DY go through this clamp to
// stay inside the arrays.
int CPDQWDMX::Segments() const { return std::clamp(NUM, 0, kMaxSegments); }

// Point i is the end of the first i segments: 0 or less gives the start, and an index past the end
// gives the last point.
double CPDQWDMX::Get_Xi(int i) const {
    double x = X0;
    const int n = std::min(i, Segments());
    for (int k = 0; k < n; ++k) x += DX[static_cast<std::size_t>(k)];
    return x;
}

double CPDQWDMX::Get_Yi(int i) const {
    double y = Y0;
    const int n = std::min(i, Segments());
    for (int k = 0; k < n; ++k) y += DY[static_cast<std::size_t>(k)];
    return y;
}

// Projections are signed, so this is the net distance from start to end: 10 and -4 give 6. X0 is
// not part of it.
double CPDQWDMX::Get_XAll() const {
    double sum = 0;
    for (int k = 0; k < Segments(); ++k) sum += DX[static_cast<std::size_t>(k)];
    return sum;
}

double CPDQWDMX::Get_XsY(double x, int flag) const {
    std::vector<double> xs, ys;
    for (int i = 0; i <= Segments(); ++i) {
        xs.push_back(Get_Xi(i));
        ys.push_back(Get_Yi(i));
    }
    return SearchAlong(xs, ys, x, flag);
}

double CPDQWDMX::Get_YsX(double y, int flag) const {
    std::vector<double> xs, ys;
    for (int i = 0; i <= Segments(); ++i) {
        xs.push_back(Get_Xi(i));
        ys.push_back(Get_Yi(i));
    }
    // Elevations may rise and fall along the profile; the answer is then the first place, counted
    // from the start, that reaches y.
    return SearchAlong(ys, xs, y, flag);
}

int CPDQWDMX::Get_XY(double x1, double y1, double x2, double y2, double& x, double& y) const {
    if (std::fabs(x2 - x1) >= kProfileEps) {
        // The points are put in order of x so that the lengthening below moves each end outward.
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        // The 1000 m are measured in x and the ends follow the slope: (0, 0) to (1, -5) becomes
        // (-1000, 5000) to (1001, -5005). A vertical line has no such slope and is lengthened in y
        // alone.
        const double slope = std::fabs(y2 - y1) < kProfileEps ? 0 : (y2 - y1) / (x2 - x1);
        x1 -= kLengthening;
        y1 -= kLengthening * slope;
        x2 += kLengthening;
        y2 += kLengthening * slope;
    } else if (y1 <= y2) {
        y1 -= kLengthening;
        y2 += kLengthening;
    } else {
        y1 += kLengthening;
        y2 -= kLengthening;
    }
    double cx = 0, cy = 0;
    // The level lead-in is tested before the profile, so a crossing there wins. The result goes to
    // cx and cy first, which keeps x and y untouched on a miss.
    if (_JH_GetInterPoint_LineSection_LineSection(x1, y1, x2, y2, X0 - kLengthening, Y0, X0, Y0, cx, cy, kProfileEps)) {
        x = cx;
        y = cy;
        return 1;
    }
    // A line that cuts several segments gives the crossing on the first one from the start, not
    // the one nearest to its own points.
    for (int i = 0; i < Segments(); ++i) {
        if (_JH_GetInterPoint_LineSection_LineSection(x1, y1, x2, y2, Get_Xi(i), Get_Yi(i), Get_Xi(i + 1),
                                                      Get_Yi(i + 1), cx, cy, kProfileEps)) {
            x = cx;
            y = cy;
            return 1;
        }
    }
    return 0;
}

void CPDQWDMX::DrawMe(CBase_SGT* canvas, double ox, double oy, int marked, const std::string& label) const {
    if (!canvas) return;
    auto mm = [](double v) { return static_cast<float>(v * 1000); };
    auto piece = [&](float xa, float ya, float xb, float yb) {
        if (marked)
            canvas->Draw_TuMianXian(xa, ya, xb, yb, kGroundTickSize, 1);
        else
            canvas->Draw_Line(xa, ya, xb, yb, 1.0f);
    };
    const float sx = mm(ox + X0), sy = mm(oy + Y0);
    piece(sx - kLeadInMm, sy, sx, sy);
    for (int i = 0; i < Segments(); ++i) {
        const float xa = mm(ox + Get_Xi(i)), ya = mm(oy + Get_Yi(i));
        const float xb = mm(ox + Get_Xi(i + 1)), yb = mm(oy + Get_Yi(i + 1));
        piece(xa, ya, xb, yb);
        const double dx = DX[static_cast<std::size_t>(i)], dy = DY[static_cast<std::size_t>(i)];
        // Level and vertical segments get no slope label; the test on dy also keeps SlopeText from
        // dividing by zero.
        if (marked && std::fabs(dx) > kSlopeMin && std::fabs(dy) > kSlopeMin)
            canvas->Draw_Text_Along_Line(xa, ya, xb, yb, 2, 1, SlopeText(dx, dy), kSlopeTextHeight, 0);
    }
    if (!label.empty()) {
        const int n = Segments();
        const float lx = mm(ox + Get_Xi(n));
        const float ly = mm(oy + Get_Yi(n)) - (label == kBackfillLabel ? kLabelHeight : 0);
        canvas->Draw_Text(lx, ly, kLabelHeight, 0, label);
    }
}

void CPDQWDMX::SaveProjections(CYqXMLLoadAndSave* xml) const {
    std::string text;
    DoubleAryToCString(Segments(), DX.data(), text);
    xml->NewSimpleChild("DX", "%s", text.c_str());
    DoubleAryToCString(Segments(), DY.data(), text);
    xml->NewSimpleChild("DY", "%s", text.c_str());
}

int CPDQWDMX::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    if (!xml) return 0;
    xml->NewChild(name.c_str());
    xml->SetAttribute("X0", "%lf", X0);
    xml->SetAttribute("Y0", "%lf", Y0);
    xml->SetAttribute("NUM", "%d", NUM);
    SaveProjections(xml);
    xml->EndNode();
    return 1;
}

// `ver` and `ver2` are given together or both null. The values are read straight into this object,
// which may be half changed when false is returned, so callers run this on a copy.
bool CPDQWDMX::LoadLine(CYqXMLLoadAndSave* xml, const std::string& name, int maxSegments, int* ver, int* ver2) {
    bool finite = ver ? pier::ReadAttributes(xml, name, "%g,%g,%d,%d,%d\n", &X0, &Y0, &NUM, ver, ver2)
                      : pier::ReadAttributes(xml, name, "%g,%g,%d\n", &X0, &Y0, &NUM);
    // The count must pass before the lists are read, because NUM sets how many values go into the
    // fixed arrays.
    if (!finite || !pier::CheckCount("元素" + name + "的段数", NUM, 1, maxSegments)) return false;
    // DX is sought before DY, the order in which SaveProjections writes them, since seeking only
    // reads on.
    for (auto [child, values] : {std::pair{"DX", &DX}, std::pair{"DY", &DY}}) {
        if (!pier::SeekElement(xml, child)) return false;
        std::string text;
        xml->GetValue(text);
        DoubleAryFromCString(text, NUM, values->data());
        for (int i = 0; i < NUM; ++i)
            if (!pier::CheckFinite("元素" + name + "的" + child, {(*values)[static_cast<std::size_t>(i)]}))
                return false;
    }
    return true;
}

int CPDQWDMX::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml) return 0;
    if (!pier::SeekElement(xml, name)) return 1;
    // A damaged element spoils only the copy; this object changes in one step once the whole line
    // has been read.
    CPDQWDMX read(*this);
    if (read.LoadLine(xml, name, kMaxSegments, nullptr, nullptr)) *this = read;
    return 1;
}
