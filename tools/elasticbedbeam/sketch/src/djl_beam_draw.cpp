// The beam line of every sketch and result diagram: supports, hinges, span
// dimensions, sections, subgrade coefficients and the title.

#include <algorithm>
#include <memory>

#include <calcframe/base_sgt.h>
#include <calcframe/typed_format.h>

#include "elasticbedbeam/djl_data.h"

namespace {

// Draws the beam line from left to right, moving a running x by each span's scaled length and
// adding supports, hinges, dimensions and labels on the way. The mode selects the extras: 0 is the
// calculation sketch with sections, 1 the dead-load sketch with the current span highlighted, 2
// the moving-load sketch, and 3 the bare beam under a result diagram. DrawBeam changes colours,
// style and dimension sizes between Push_ENV and Pop_ENV.
void SetDims(CBase_SGT& c, std::initializer_list<float> sizes) {
    int i = 0;
    for (float v : sizes) c.DimSize[i++] = v;
}

}  // namespace

int CDJLData::DrawBeam(float x, float y, CBase_SGT* canvas, int mode) {
    if (!canvas || m_aKua.empty()) return 1;
    CBase_SGT& c = *canvas;
    const float s = m_fScale;
    const float u = m_fTextH * m_fZiGao;
    float shortest = m_aKua.front()->m_fLen;
    bool supported = m_nLeftSupport != 0;
    for (const auto& span : m_aKua) {
        shortest = std::min(shortest, span->m_fLen);
        supported |= span->m_nSupport != 0;
    }
    shortest *= s;

    c.Push_ENV();
    c.SetCurColor("6");
    c.SetCurStyle("HZ");
    c.SetCurColor(1);
    DrawSupport(canvas, x, y, m_nLeftSupport);
    // Dimensions are drawn at y - d, so mode 0 puts them at y + 5u, across the beam from the K
    // labels at y - 2.5u. In the other modes a support adds clearance of 1.2u.
    const float d = mode == 0 ? -5 * u : (supported ? 1.2f * u : 0.0f);
    SetDims(c, {3 * u, 0.8f * u, 0.8f * u, u, 0.1f * u, u, 1.2f * u, -1.3f * u});
    const bool dimensioned = mode == 0 || mode == 1;
    float xs = x;
    for (std::size_t i = 0; i < m_aKua.size(); ++i) {
        const CDJLKua& span = *m_aKua[i];
        const float len = s * span.m_fLen;
        if (dimensioned) {
            c.SetCurColor(3);
            c.Draw_Dim_Points(xs, y - d, xs + len, y - d, calcframe::FormatTyped("%.3f", span.m_fLen), 0, 1.0f);
        }
        c.SetCurColor(mode == 1 && static_cast<int>(i) == m_nCurKua ? 1 : 3);
        c.Draw_Line(xs, y, xs + len, y);
        if (mode == 0 && m_fMaxDepth > 0) {
            auto section = CBase_SGT::NewMemDxf();
            span.m_cJieMian.DrawJianTu(0.0f, 0.0f, section.get());
            // One factor for all sections keeps their sizes comparable. With a shortest drawn span
            // of 6 and a maximum depth of 1.2, k is 0.2 * 6 / 1.2 = 1.
            const float k = 0.2f * shortest / m_fMaxDepth;
            const CFRect r = section->GetFRect();
            // Subtracting the scaled middle of the section's bounds centres the picture on
            // mid-span, wherever its own origin lies.
            c.InsertDxf(section.get(), xs + len / 2 - k * (r.x1 + r.x2) / 2, y + 5 * u - k * (r.y1 + r.y2) / 2, 0.0f, k);
        }
        c.SetCurColor(1);
        DrawSupport(canvas, xs + len, y, span.m_nSupport);
        // A hinge joins two spans, so the far end of the last one gets none.
        if (span.m_nConnect == CDJLKua::kHinged && i + 1 < m_aKua.size()) {
            c.SetCurColor(2);
            c.Draw_Circle(xs + len, y, 0.5f * m_fSupportH);
        }
        if (dimensioned) {
            c.SetCurColor(7);
            c.Draw_Text_Along_Line_Exact(xs, y - 2.5f * u, xs + len, y - 2.5f * u, 0.5f, 0,
                                         calcframe::FormatTyped("K = %.2f", span.m_fK), u, 0.0f);
        }
        xs += len;
    }
    // In mode 3 the result diagram writes its own title.
    if (mode != 3) {
        const float H = 0.05f * m_fTotalLen;
        float ty = y - 3 * H - (supported ? H : 0.0f);
        if (mode == 1) ty = y - 4 * H - (supported ? 1.2f * H : 0.0f);
        const char* title = mode == 0 ? "计算简图" : (mode == 1 ? "恒载简图" : "移动荷载");
        c.SetCurColor(0);
        c.Draw_Text(x + 0.5f * m_fTotalLen - (mode == 2 ? 1.5f : 1.8f) * u, ty, H * m_fZiGao, 0.0f, title);
    }
    c.Pop_ENV();
    return 1;
}
