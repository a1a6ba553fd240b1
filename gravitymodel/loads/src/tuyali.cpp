// The earth-pressure profile: records, values, resultant and diagram.

#include "gravitymodel/tuyali.h"

#include <algorithm>
#include <cmath>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>
#include <winport/format.h>

#include "gravitymodel/record_lines.h"
#include "quaydraw/marks.h"
#include "gravitymodel/length_tolerance.h"

namespace gravitymodel {

namespace {

constexpr int kKeyPtCap = 290;
constexpr int kTuYaLiVersion = 2;  // the layout the writer writes

// Any number other than 1 and 2 selects the total pressure e; Gete rejects numbers outside 0 to 2
// before it comes here.
const TYLPair& Component(const CTYLKeyPt& p, int component) {
    return component == 1 ? p.eH : component == 2 ? p.eV : p.e;
}

}  // namespace

int CTYLKeyPt::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f\n", Depth);
    // Index 0 holds the values just above the key point and index 1 those just below, so a jump at
    // a layer boundary fits in one point. With the depth line and the closing line this makes four
    // lines per point, which the count limit in CMTTuYaLi::Load_Data relies on.
    for (int s = 0; s < 2; ++s)
        f->Printf("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", k[s], e[s], eH[s], eV[s], kx[s], ky[s], kq[s], Spare[s],
                  kc[s], kcx[s], kcy[s], c[s]);
    f->Printf("%f,%f\n", Gama, SumGamaH);
    return 1;
}

int CTYLKeyPt::LoadData(calcframe::TextFile* f) {
    if (!f) return 0;
    std::string line;
    if (!ReadRecordLine(f, kKeyPtCap, line)) return 0;
    calcframe::vsscanf(line, "%g", &Depth);
    for (int s = 0; s < 2; ++s) {
        if (!ReadRecordLine(f, kKeyPtCap, line)) return 0;
        calcframe::vsscanf(line, "%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g\n", &k[s], &e[s], &eH[s], &eV[s], &kx[s], &ky[s],
                           &kq[s], &Spare[s], &kc[s], &kcx[s], &kcy[s], &c[s]);
    }
    if (!ReadRecordLine(f, kKeyPtCap, line)) return 0;
    calcframe::vsscanf(line, "%g,%g\n", &Gama, &SumGamaH);
    return 1;
}

int CMTTuYaLi::Save_Data(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d\n", kTuYaLiVersion);
    SaveName(f);
    f->Printf("%d\n", static_cast<int>(KeyPts.size()));
    for (const CTYLKeyPt& p : KeyPts) p.SaveData(f);
    return 1;
}

int CMTTuYaLi::Load_Data(calcframe::TextFile* f) {
    if (!f) return 0;
    // Version 1 has no name line.
    int version = 0, count = 0;
    std::string line;
    if (!ReadVersionLine(f, kRecordLineCap, 1, kTuYaLiVersion, version) || (version > 1 && !LoadName(f)) ||
        !ReadRecordLine(f, kRecordLineCap, line) || calcframe::vsscanf(line, "%d", &count) != 1)
        return 0;
    // A key point takes four lines of at least two bytes each.
    const auto most = static_cast<long long>(f->BytesLeft() / 8);
    // Checked before the vector is sized, so a damaged count cannot ask for more points than the
    // rest of the file could hold. With 80 bytes left, at most 10 points are accepted.
    if (count < 0 || count > most) {
        calcframe::NoteReadFault(calcframe::CountOutOfRangeText(*f, count, 0, most));
        return 0;
    }
    // Points are read into a local list and moved over once all have succeeded, so a failure
    // partway leaves the old KeyPts in place. The name has been replaced by then.
    std::vector<CTYLKeyPt> points(static_cast<std::size_t>(count));
    for (CTYLKeyPt& p : points)
        if (!p.LoadData(f)) return 0;
    KeyPts = std::move(points);
    return 1;
}

double CMTTuYaLi::GetMaxValue() const {
    double m = 0;
    // Looks at the total pressure e on both sides of each point and ignores the sign; an empty
    // profile gives 0.
    for (const CTYLKeyPt& p : KeyPts) m = std::max({m, std::fabs(p.e[0]), std::fabs(p.e[1])});
    return m;
}

// Gives the pressure just above and just below depth z for component 0 (e), 1 (eH) or 2 (eV). The
// return value is 1 in every case; depths outside the profile, unknown components and profiles of
// fewer than two points show up as two zeros.
int CMTTuYaLi::Gete(double z, double& upper, double& lower, int component) const {
    upper = lower = 0;
    if (component < 0 || component > 2 || KeyPts.size() < 2) return 1;
    for (std::size_t i = 0; i + 1 < KeyPts.size(); ++i) {
        const CTYLKeyPt& a = KeyPts[i];
        const CTYLKeyPt& b = KeyPts[i + 1];
        // Compared with a tolerance so that a depth meant to be a key point gets its two separate
        // side values instead of an interpolated one.
        if (std::fabs(z - a.Depth) <= kTol) {
            upper = Component(a, component)[0];
            lower = Component(a, component)[1];
            return 1;
        }
        if (std::fabs(z - b.Depth) <= kTol) {
            upper = Component(b, component)[0];
            lower = Component(b, component)[1];
            return 1;
        }
        if (a.Depth < z && z < b.Depth) {
            const double t = (z - a.Depth) / (b.Depth - a.Depth);
            // Runs from the lower side of the upper point to the upper side of the lower point,
            // because those two values bound the layer. Between depth 0 with 4.2 below and depth
            // 2.5 with 14.8 above, z = 1.25 gives 9.5 on both sides. The strict comparison above
            // rules out a zero thickness in the division.
            upper = lower = (1 - t) * Component(a, component)[1] + t * Component(b, component)[0];
            return 1;
        }
    }
    return 1;
}

// Integrates the pressure from the first key point down to z. E is the resultant and zR the depth
// at which it acts, on the same scale as Depth. Fewer than two points return 0; a z at or above
// the first point returns 1 with both results zero.
int CMTTuYaLi::GetEAll(double z, double& zR, double& E, int component) const {
    zR = E = 0;
    if (KeyPts.size() < 2) return 0;
    if (z <= KeyPts[0].Depth + kTol) return 1;
    double moment = 0;
    for (std::size_t i = 0; i + 1 < KeyPts.size() && z > KeyPts[i].Depth + kTol; ++i) {
        const double zi = KeyPts[i].Depth;
        // The last interval is cut at z; for a z below the profile the sum ends at the last key
        // point.
        const double zEnd = z >= KeyPts[i + 1].Depth ? KeyPts[i + 1].Depth : z;
        const double d = zEnd - zi;
        double up, a, b, low;
        Gete(zi, up, a, component);
        Gete(zEnd, b, low, component);
        // Splits the trapezoid into a rectangle of the top value and a triangle of the difference,
        // acting at 1/2 and 2/3 of the interval. From 4.2 to 14.8 over 2.5 they are 10.5 and
        // 13.25, so E = 23.75 and zR is about 1.48. A pressure that falls with depth makes the
        // triangle negative, which keeps the sum right.
        const double rect = d * a, tri = d * (b - a) / 2;
        E += rect + tri;
        moment += (zi + d / 2) * rect + (zi + 2 * d / 3) * tri;
    }
    // When the force practically cancels out, the quotient has no meaning and zR stays 0.
    if (std::fabs(E) > kTol) zR = moment / E;
    return 1;
}

// The type numbers are also the column indexes of the distribution table in OutFenBuLiNew, so
// renumbering a case shifts that table's contents. A null point or an unknown type yields 0.000.
std::string CMTTuYaLi::GetKeyPtValue(const CTYLKeyPt* point, int type, const CTYLKeyPt* previous, double top,
                                     int side) {
    double v = 0;
    if (point) {
        // Side 1 picks the values above the point, any other side those below it.
        const int s = side == 1 ? 0 : 1;
        switch (type) {
            case 1: v = top - point->Depth; break;
            // Layer thickness down to this point; the first point has no predecessor and shows 0.
            case 2: v = previous ? point->Depth - previous->Depth : 0.0; break;
            case 3: v = point->Gama; break;
            case 4: v = point->c[s]; break;
            case 5: v = point->SumGamaH; break;
            case 6: v = point->k[s]; break;
            case 7: v = point->e[s]; break;
            case 8: v = point->kx[s]; break;
            case 9: v = point->ky[s]; break;
            case 10: v = point->eH[s]; break;
            case 11: v = point->eV[s]; break;
            case 12: v = point->kc[s]; break;
            case 13: v = point->kcx[s]; break;
            case 14: v = point->kcy[s]; break;
            case 15: v = point->kq[s]; break;
            case 16: v = point->Spare[s]; break;
            default: break;
        }
    }
    return winport::Format("%.3f", v);
}

int CMTTuYaLi::DrawFenBuLi(CBase_SGT* canvas, double width, double textHeight, double x0, double y0, double scale,
                           double top) const {
    if (!canvas) return 0;
    const double hs = textHeight * scale;
    const std::size_t n = KeyPts.size();
    std::vector<double> depths, upper, lower;
    for (std::size_t i = 0; i < n; ++i) {
        const CTYLKeyPt& p = KeyPts[i];
        const std::string label = winport::Format("%.2f", top - p.Depth);
        // Moves the label left by 0.8 text heights per character, rounded down to whole heights,
        // so that it stays clear of the axis: the four characters of 2.00 give 3 heights, the five
        // of -4.50 give 4.
        const double x = x0 - std::trunc(0.8 * static_cast<double>(label.size())) * hs;
        canvas->Draw_Text(static_cast<float>(x), static_cast<float>(y0 - scale * p.Depth), static_cast<float>(hs), 0.0f,
                          label);
        // Draws the axis piece by piece down to the next key point; the last point has none below
        // it.
        if (i + 1 < n)
            canvas->Draw_Line(static_cast<float>(x0), static_cast<float>(y0 - scale * p.Depth), static_cast<float>(x0),
                              static_cast<float>(y0 - scale * KeyPts[i + 1].Depth), 1.0f);
        depths.push_back(p.Depth);
        upper.push_back(p.e[0]);
        lower.push_back(p.e[1]);
    }
    quaydraw::Draw_FenBuTuYaLi(canvas, static_cast<int>(n), depths.data(), upper.data(), lower.data(), width,
                               textHeight, x0, y0, scale);
    return 1;
}

}  // namespace gravitymodel
