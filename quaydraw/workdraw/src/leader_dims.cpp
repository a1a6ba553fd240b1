/*
 * Holds the state of two steel leader dimensions and turns it into calls on a work drawing. The
 * line leader works out its label shape in one place, CalLabelShape, which Draw and the label
 * getters share, so they work from the same numbers. The dot leader passes its stored lengths on
 * unchanged. Both pack lengths into plain arrays whose order has to match what the drawing's
 * leader methods read.
 */
#include "quaydraw/leader_dims.h"

#include <cmath>
#include <numbers>
#include <numeric>

#include "quaydraw/work_draw.h"
#include "angles.h"

namespace quaydraw {
using detail::IsRightAngleMultiple;
using detail::kDeg;

namespace {

// A code that is not listed, such as MC, counts as 90 degrees.
double AngleOfCode(const std::string& code) {
    static const std::pair<const char*, double> angles[] = {{"TR", 45},  {"TC", 90},  {"TL", 135},
                                                            {"BL", 225}, {"BC", 270}, {"BR", 315}};
    for (const auto& [name, angle] : angles)
        if (code == name) return angle;
    return 90;
}

}  // namespace

CMTDrawLeaderDimBase::~CMTDrawLeaderDimBase() = default;

void CMTDrawLineLeaderDim::SetStartPt(const CDPoint& point, int startTick) {
    m_StartPt = point;
    m_nStartTick = startTick;
}

void CMTDrawLineLeaderDim::CalLabelShape(double& labelX, double& labelY, double* angle) const {
    labelX = m_fLabelX;
    labelY = m_fLabelY;
    double a = m_fAngle;
    // Without the manual flag an inclined leader keeps only the sign of labelX: -300 with code TL
    // gives angle 135 and -800, or -1000 when there is a third text.
    if (!m_nManual) {
        a = AngleOfCode(m_strAlign);
        const bool third = !m_strText3.empty();
        if (third) labelY = std::copysign(500.0, labelY);
        if (!IsRightAngleMultiple(a)) labelX = std::copysign(third ? 1000.0 : 800.0, labelX);
    }
    if (angle) *angle = a;
}

double CMTDrawLineLeaderDim::GetLabel_X() const {
    double x = 0, y = 0, a = 0;
    CalLabelShape(x, y, &a);
    // The inclined part adds its horizontal share, so a labelX of 1000 with a rise of 500 at 45
    // degrees gives 1500.
    return IsRightAngleMultiple(a) ? x : x + y / std::tan(a * std::numbers::pi / 180.0);
}

double CMTDrawLineLeaderDim::GetLabel_Y() const {
    double x = 0, y = 0;
    CalLabelShape(x, y, nullptr);
    return y;
}

CDPoint CMTDrawLineLeaderDim::GetLabelPt() const {
    const double sum = std::accumulate(m_aSpacing.begin(), m_aSpacing.end(), 0.0);
    CDPoint p = m_StartPt;
    (m_nDirection == 0 ? p.x : p.y) += sum;
    return p;
}

void CMTDrawLineLeaderDim::Draw(CMTWorkDraw& drawing) const {
    double x = 0, y = 0, a = 0;
    CalLabelShape(x, y, &a);
    // DrawLeaderSteelDimEx reads these by position as extension, rise and run.
    const double lengths[3] = {m_fExtension, y, x};
    const std::string texts[2] = {m_strText2, m_strText3};
    drawing.DrawLeaderSteelDimEx(m_StartPt.x, m_StartPt.y, m_aSpacing, lengths, texts, m_strText1, a, m_nStartTick,
                                 m_nDirection);
}

void CMTDrawDotLeaderDim::SetStartPt(const CDPoint& point) { m_StartPt = point; }

void CMTDrawDotLeaderDim::Draw(CMTWorkDraw& drawing) const {
    const double lengths[4] = {m_fRunX, m_fRiseY, m_fLabelY, m_fLabelX};
    drawing.DrawDotLeaderSteelDimEx(m_StartPt.x, m_StartPt.y, lengths, m_aDots, m_strText1, m_strText2);
}

void CMTDrawDotLeaderDim::Draw_Mirror(CMTWorkDraw& drawing, const std::string& text) const {
    Draw(drawing);
    const double r = drawing.GetLeaderDimDia() / 2;
    // For an upright label with start 0, rise 100, label height 400 and r = 100, the mark is
    // centred at 600. With no second mark the axis is 600, so both halves share that mark. With
    // one the axis is 700 and the second mark lands at 800, one diameter away.
    const double axis = m_StartPt.y + m_fRiseY + m_fLabelY + (text.empty() ? 1 : 2) * r;
    CMTDrawDotLeaderDim mirror = *this;
    mirror.m_StartPt.y = 2 * axis - m_StartPt.y;
    for (CDPoint& d : mirror.m_aDots) d.y = 2 * axis - d.y;
    mirror.m_fRiseY = -m_fRiseY;
    mirror.m_fLabelY = -m_fLabelY;
    mirror.m_strText2 = text;
    mirror.Draw(drawing);
}

}  // namespace quaydraw
