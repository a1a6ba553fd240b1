// Load arrows.
#include <cmath>

#include "drawpens/pen_jt.h"

// The values are kept as given, and the drawing methods pass the size of each through Abs. The
// width is used as half the head's breadth, so the head is twice as wide as the number set here.
void CPenJT::SetArrow(float length, float width) {
    m_fArrowLen = length;
    m_fArrowWid = width;
}

int CPenJT::Draw_LoadFM(float v, float x, float y, float angle, int /*nArrow*/, float /*scale*/, const char* label,
                        float len) {
    if (len <= 0) return 0;
    Look look = LookOf(6);
    look.width = 0;
    // Pointing down (angle 0) onto (x, y); a negative value points away.
    const float dir = 270.0f + angle;
    // The tail lies len back along the direction: for angle 0, len 10 and the point (0, 0) it is
    // at (0, 10). Only the sign of v matters, as it decides which end gets the head.
    const float tx = x - _DX(len, dir), ty = y - _DY(len, dir);
    const float head = Abs(m_fArrowLen), half = Abs(m_fArrowWid);
    if (v >= 0) {
        EmitLine(look, tx, ty, x, y);
        EmitArrow(look, x, y, dir, head, half);
    } else {
        EmitLine(look, x, y, tx, ty);
        EmitArrow(look, tx, ty, dir + 180.0f, head, half);
    }
    if (label && *label) {
        const float gap = Abs(GapTextToLine);
        // The label sits one gap beyond the tail, on the side away from (x, y), and stays level at
        // every angle.
        EmitText(look, tx - _DX(gap, dir), ty - _DY(gap, dir), 0, label, Abs(m_fTextHight) * TextHightScale,
                 m_strCurStyle, "BC");
    }
    return 1;
}

int CPenJT::Draw_LoadSingle(float w1, float w2, float len, float /*scale*/, float textPercent, float, float, float,
                            int N, float, float, float angle, float l1, float l2, const char* label1,
                            const char* label2) {
    if (len <= 0 || N < 1) return 0;
    Look look = LookOf(6);
    look.width = 0;
    const float head = Abs(m_fArrowLen), half = Abs(m_fArrowWid);
    // Arrows point down onto the base line; a negative value hangs below it.
    std::vector<DxfVertex> outline;
    // N intervals give N + 1 arrows, so the outline has at least two points for the labels at its
    // ends. Going from w1 = 10 to w2 = -10 with both lengths 5 and N = 4, the fourth arrow has w =
    // -5 and hangs at -5.
    for (int i = 0; i <= N; ++i) {
        const float t = static_cast<float>(i) / N;
        const float bx = _DX(len * t, angle), by = _DY(len * t, angle);
        const float w = w1 + (w2 - w1) * t;
        const float l = (l1 + (l2 - l1) * t) * (w < 0 ? -1.0f : 1.0f);
        outline.push_back({bx, by + l});
        if (std::fabs(l) > 0.001f) {
            EmitLine(look, bx, by + l, bx, by);
            // The head is capped at the arrow's length, so a short arrow near zero load does not
            // get a head longer than itself.
            EmitArrow(look, bx, by, l > 0 ? 270.0f : 90.0f, std::min(head, std::fabs(l)), half);
        }
    }
    EmitLine(look, 0, 0, _DX(len, angle), _DY(len, angle));
    EmitPolyline(look, outline, false);
    // A textPercent of 50 is normal size and 100 doubles it; zero or less leaves the size
    // unscaled.
    const float h = Abs(m_fTextHight) * TextHightScale * (textPercent > 0 ? textPercent / 50.0f : 1.0f);
    const float gap = Abs(GapTextToLine);
    if (label1 && *label1)
        EmitText(look, outline.front().x, outline.front().y + (outline.front().y >= 0 ? gap : -gap), 0, label1, h,
                 m_strCurStyle, outline.front().y >= 0 ? "BC" : "TC");
    if (label2 && *label2)
        EmitText(look, outline.back().x, outline.back().y + (outline.back().y >= 0 ? gap : -gap), 0, label2, h,
                 m_strCurStyle, outline.back().y >= 0 ? "BC" : "TC");
    return 1;
}
