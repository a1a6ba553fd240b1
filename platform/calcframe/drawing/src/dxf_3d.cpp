/*
 * Builds a drawing through pen-like calls. Current settings (colour, line type, text style and a
 * few sizes) live in members, and Push_ENV and Pop_ENV save and restore them as a stack. The Draw_
 * methods fill a new entity from their arguments and pass it to AddStyled, which stamps the
 * current colour and line type on it and hands ownership to Add. A setting therefore has to be
 * made before the drawing call it should affect.
 */
#include "calcframe/dxf_3d.h"

CDXF_3D::CDXF_3D() = default;
CDXF_3D::~CDXF_3D() = default;

std::unique_ptr<CDXF_3D> NewMem3DDxf() {
    auto dxf = std::make_unique<CDXF_3D>();
    dxf->Add_STyle("HZ", "txt", "hztxt", 0.0f, 0.75f);
    dxf->Write_Tables();
    dxf->Add_Default_LineType();
    dxf->SetCurStyle("HZ");
    return dxf;
}

// The values are listed in the order of the Env fields, so the two must change together.
void CDXF_3D::Push_ENV() {
    m_aEnvStack.push_back({m_nCurColor, m_strCurLType, m_strCurStyle, m_fTextH, m_fSize, m_fScale, m_fSetting});
}

// Returns 0 and leaves the settings alone when nothing was pushed. e refers into the stack, so
// pop_back must come after the last copy.
int CDXF_3D::Pop_ENV() {
    if (m_aEnvStack.empty()) return 0;
    const Env& e = m_aEnvStack.back();
    m_nCurColor = e.color;
    m_strCurLType = e.ltype;
    m_strCurStyle = e.style;
    m_fTextH = e.textH;
    m_fSize = e.size;
    m_fScale = e.scale;
    m_fSetting = e.setting;
    m_aEnvStack.pop_back();
    return 1;
}

// Accepts 0 to 256 inclusive; 257 returns 0 and keeps the previous colour.
int CDXF_3D::SetCurColor(int color) {
    if (color < 0 || color > 256) return 0;
    m_nCurColor = color;
    return 1;
}

int CDXF_3D::SetCurColor(const std::string& color) {
    const int c = ParseColorText(color);
    return c < 0 ? 0 : SetCurColor(c);
}

template <class T>
T* CDXF_3D::AddStyled(std::unique_ptr<T> e) {
    e->m_nColor = m_nCurColor;
    e->m_strLType = m_strCurLType;
    return Add(std::move(e));
}

int CDXF_3D::Draw_Line(float x1, float y1, float z1, float x2, float y2, float z2, float w) {
    // A width of 1, zero or below gives a plain line; 0.5 or 3, say, needs a polyline, which can
    // carry a width.
    if (w != 1.0f && w > 0.0f) return Draw_Pline(x1, y1, z1, x2, y2, z2, w, w);
    auto l = std::make_unique<ACAD_LINE>();
    l->p1 = {x1, y1, z1};
    l->p2 = {x2, y2, z2};
    AddStyled(std::move(l));
    return 1;
}

int CDXF_3D::Draw_Pline(float x1, float y1, float z1, float x2, float y2, float z2, float w1, float w2,
                        float factor) {
    const float k = factor > 0 ? factor : 1.0f;
    auto pl = std::make_unique<ACAD_POLYLINE>();
    pl->flags = ACAD_POLYLINE::k3D;
    // Widths belong to the segment that starts at a vertex, so the end vertex carries none. With
    // w1 = 2 and factor 1.5 the line starts 3 wide.
    pl->vertices.push_back({x1, y1, z1, 0, w1 * k, w2 * k});
    pl->vertices.push_back({x2, y2, z2, 0, 0, 0});
    AddStyled(std::move(pl));
    return 1;
}

int CDXF_3D::Draw_Circle(float x, float y, float z, float r, float w) {
    if (w != 1.0f && w > 0.0f) {
        auto pl = std::make_unique<ACAD_POLYLINE>();
        pl->flags = ACAD_POLYLINE::kClosed;
        // Bulge is the tangent of a quarter of the sweep, so 1 means a half circle; the closed
        // flag supplies the second half.
        pl->vertices.push_back({x - r, y, z, 1.0f, w, w});
        pl->vertices.push_back({x + r, y, z, 1.0f, w, w});
        AddStyled(std::move(pl));
        return 1;
    }
    auto c = std::make_unique<ACAD_CIRCLE>();
    c->center = {x, y, z};
    c->radius = r;
    AddStyled(std::move(c));
    return 1;
}

int CDXF_3D::Draw_Text(float x, float y, float z, float h, float angle, const std::string& text) {
    auto t = std::make_unique<ACAD_TEXT>();
    t->pt = {x, y, z};
    t->height = h;
    t->angle = angle;
    t->style = m_strCurStyle;
    // An unknown style leaves the entity's own default width factor.
    if (const DXF_STYLE* s = GetStyle(m_strCurStyle)) t->widthFactor = s->widthFactor;
    t->text = text;
    AddStyled(std::move(t));
    return 1;
}

int CDXF_3D::Draw_3DFace(float x1, float y1, float z1, float x2, float y2, float z2, float x3, float y3,
                         float z3, float x4, float y4, float z4) {
    auto f = std::make_unique<ACAD_3DFACE>();
    f->pts[0] = {x1, y1, z1};
    f->pts[1] = {x2, y2, z2};
    f->pts[2] = {x3, y3, z3};
    f->pts[3] = {x4, y4, z4};
    AddStyled(std::move(f));
    return 1;
}
