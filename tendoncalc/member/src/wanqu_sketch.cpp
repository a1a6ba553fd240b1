// The flexural member's section sketch and its lifting moment.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <winport/format.h>

#include "tendoncalc/wanqu_data.h"

namespace {

// Sketch coordinates are four drawing units per millimetre: at scale 100
// the outline's s/25 is the same.
constexpr float kUnitsPerMm = 4.0f;
constexpr float kSketchScale = 100.0f;
// Labels of rows closer than this stand apart by it.
constexpr double kLabelSpacing = 150.0;

// Whole millimetres, truncated (0 for a value beyond an int).
int WholeMm(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 2e9) return 0;
    return static_cast<int>(v);
}

// One row to draw: its level above the tension edge, its count, its label.
struct SketchRow {
    double y;
    int n;
    std::string label;
    float dotMm;  // diameter of a bundle's or bar's dot
};

class RowSketch {
public:
    RowSketch(const CWanQuData& data, CBase_SGT& canvas) : d_(data), c_(canvas) {}

    // The rows in order, their first number `firstNumber`; `labelInFlange`
    // takes the flange width at the label level (else at the row level
    // lifted by h/10); `labelX` is the leader end's x in widths.
    void Draw(const std::vector<SketchRow>& rows, int firstNumber, bool labelInFlange, float labelX) {
        const double lift = d_.dH / 10;
        double prevY = 0, prevLevel = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const SketchRow& row = rows[r];
            const int n = row.n;
            int s = WidthAt(row.y);
            std::vector<float> xs, ys;
            for (int k = 1; k <= n; ++k) {
                const float x = n == 1 ? 0.0f
                                       : kUnitsPerMm * static_cast<float>(-(s / 2) + 35 + (s - 70) / (n - 1) * (k - 1));
                const float y = kUnitsPerMm * static_cast<float>(row.y);
                c_.Draw_DoNutGangJin(x, y, kUnitsPerMm * row.dotMm);
                xs.push_back(x);
                ys.push_back(y);
            }
            c_.Push_ENV();
            c_.m_fLabelSize *= 0.75f;
            double level = row.y + lift;
            if (r > 0) {
                if (row.y >= prevY) {
                    const double c = row.y + lift;
                    level = c - prevLevel >= kLabelSpacing ? c : prevLevel + kLabelSpacing;
                } else {
                    level = prevLevel - row.y + lift >= kLabelSpacing ? row.y - lift : prevLevel - kLabelSpacing;
                }
            }
            const double flangeTest = labelInFlange ? level : row.y + lift;
            if (d_.nSectionType != 0 && flangeTest > d_.dH - d_.dCompFlangeH) s = WholeMm(d_.dCompFlangeB);
            if (d_.nSectionType == 2 && flangeTest < d_.dTensionFlangeH) s = WholeMm(d_.dTensionFlangeB);
            if (n > 0) {
                c_.Draw_GangJin_BiaoZhu(xs.front(), ys.front(), kUnitsPerMm * labelX * static_cast<float>(s),
                                        kUnitsPerMm * static_cast<float>(level), row.label,
                                        firstNumber + static_cast<int>(r), c_.m_fTextH * c_.GetBiLiChi(), xs.back(),
                                        ys.back(), n);
            }
            c_.Pop_ENV();
            prevY = row.y;
            prevLevel = level;
        }
    }

private:
    // The concrete width at a level, whole millimetres.
    int WidthAt(double y) const {
        int s = WholeMm(d_.dB);
        if (d_.nSectionType != 0 && y > d_.dH - d_.dCompFlangeH) s = WholeMm(d_.dCompFlangeB);
        if (d_.nSectionType == 2 && y < d_.dTensionFlangeH) s = WholeMm(d_.dTensionFlangeB);
        return s;
    }

    const CWanQuData& d_;
    CBase_SGT& c_;
};

int RowsOf(const CWanQuData& data, int kind) { return std::clamp(data.nRowCount[kind], 0, tendoncalc::kMaxSteelRows); }

// Both kinds of one family, the tension zone's rows first; counts beyond
// the rows are not drawn.
int SecondKindRows(const CWanQuData& data, int tensionKind, int compressionKind) {
    return std::min(RowsOf(data, compressionKind), tendoncalc::kMaxSteelRows - RowsOf(data, tensionKind));
}

template <class Make>
std::vector<SketchRow> Rows(const CWanQuData& data, int tensionKind, int compressionKind, Make make) {
    std::vector<SketchRow> out;
    const int first = RowsOf(data, tensionKind);
    const int second = SecondKindRows(data, tensionKind, compressionKind);
    for (int i = 0; i < first; ++i) out.push_back(make(data.rows.at(static_cast<std::size_t>(i)), true));
    for (int j = 0; j < second; ++j) out.push_back(make(data.rows.at(static_cast<std::size_t>(j)), false));
    return out;
}

// The diameter cut to 0.1 mm, ten times it taken in single precision (so
// 15.2f stays 15.2).
double CutToTenth(float d) {
    const float tenfold = std::trunc(d * 10.0f);
    return std::isfinite(tenfold) ? static_cast<double>(tenfold) / 10 : 0.0;
}

}  // namespace

void CWanQuData::Draw_YYL(CBase_SGT* canvas, tendoncalc::MemberSketchState& state) const {
    if (!canvas) return;
    state.steel.c -= 15;
    state.rowDrawings += 1;
    const auto rowsToDraw = Rows(*this, 0, 1, [this](const CGJRow& row, bool tension) {
        const int n = tension ? row.nPTBundles : row.nPCBundles;
        const double y = tension ? static_cast<double>(row.fPTDist) : dH - static_cast<double>(row.fPCDist);
        const float d = tension ? fPTDia : fPCDia;
        return SketchRow{y, n, winport::Format("%dD%.1f", n, CutToTenth(d)), d};
    });
    RowSketch sketch(*this, *canvas);
    sketch.Draw(rowsToDraw, 1, true, 1.0f);
}

void CWanQuData::Draw_Comman(CBase_SGT* canvas, tendoncalc::MemberSketchState& state) const {
    if (!canvas) return;
    state.steel.c -= 15;
    state.rowDrawings += 1;
    const auto rowsToDraw = Rows(*this, 2, 3, [this](const CGJRow& row, bool tension) {
        const int n = tension ? row.nSTBars : row.nSCBars;
        const double y = tension ? static_cast<double>(row.fSTDist) : dH - static_cast<double>(row.fSCDist);
        const float d = static_cast<float>(tension ? nSTDia : nSCDia);
        return SketchRow{y, n, CBase_SGT::FormString_GJ_nqd(n, 2, d), d};
    });
    RowSketch sketch(*this, *canvas);
    const int prestressingRows = RowsOf(*this, 0) + SecondKindRows(*this, 0, 1);
    sketch.Draw(rowsToDraw, prestressingRows + 1, false, 1.5f);
}

int CWanQuData::Draw_JianTu(CBase_SGT* canvas) const {
    if (!canvas) return 1;
    canvas->Push_ENV();
    canvas->SetBiLiChi(kSketchScale);
    CJmCross cross;
    cross.nType = nSectionType;
    cross.fH = static_cast<float>(dH);
    cross.fB = static_cast<float>(dB);
    cross.fBotFlangeH = static_cast<float>(dTensionFlangeH);
    cross.fBotFlangeB = static_cast<float>(dTensionFlangeB);
    cross.fTopFlangeH = static_cast<float>(dCompFlangeH);
    cross.fTopFlangeB = static_cast<float>(dCompFlangeB);
    cross.fD = 0;
    std::fill(std::begin(cross.aSteel), std::end(cross.aSteel), 0.0f);
    tendoncalc::MemberSketchState state;
    cross.Draw_JieMian(canvas, 0, 0, 0, state.steel);
    Draw_YYL(canvas, state);
    Draw_Comman(canvas, state);
    canvas->Pop_ENV();
    return 1;
}

double CWanQuData::DiaoYunM_W() const {
    // The gross area in whole mm², truncated after each term.
    double area = 0;
    if (nSectionType == 2) area = std::trunc(area + (dTensionFlangeB - dB) * dTensionFlangeH);
    if (nSectionType == 1 || nSectionType == 2) area = std::trunc(area + (dCompFlangeB - dB) * dCompFlangeH);
    if (nSectionType >= 0 && nSectionType <= 2)
        area = std::trunc(area + dB * dH);
    else
        area = 0;
    float a = 0;
    for (int i = 0; i < RowsOf(*this, 0); ++i) a = std::max(a, rows.at(static_cast<std::size_t>(i)).fPTJackDist);
    for (int j = 0; j < RowsOf(*this, 1); ++j) a = std::max(a, rows.at(static_cast<std::size_t>(j)).fPCJackDist);
    const float weight = static_cast<float>(area) * fUnitWeight;
    return static_cast<double>(0.5f * fLiftFactor * weight * a * a);
}
