// The member base: copying, the 3D object list, drawing and export.

#include "piermodel/pdqw_base.h"

#include <calcframe/cad_color.h>
#include <calcframe/dxf_3d.h>

// Gives model members a list of 3D objects that they own, and passes that list to the screen or to
// a DXF file. A member's builder fills the list; drawing and export then walk it and skip empty
// entries. Copies carry the flags but no geometry, so they must be built before they show
// anything.
int G_nFileVersion = 0;

CPDQWGouJian::CPDQWGouJian(const CPDQWGouJian& o) : CPDQWBase(o), show1(o.show1), show2(o.show2), show3(o.show3) {}

CPDQWGouJian& CPDQWGouJian::operator=(const CPDQWGouJian& o) {
    if (this == &o) return *this;
    CPDQWBase::operator=(o);
    show1 = o.show1;
    show2 = o.show2;
    show3 = o.show3;
    // The old objects were built for the member's former state, so they are dropped and the
    // builder has to run again.
    Clear3DObject();
    return *this;
}

CPDQWGouJian::~CPDQWGouJian() { Clear3DObject(); }

int CPDQWGouJian::FormMe_3D(double, double, double) { return 1; }

void CPDQWGouJian::Clear3DObject() {
    for (auto& object : objects3D) object.reset();
    objects3D.clear();
}

int CPDQWGouJian::DrawMe_3D_OpenGL(int) {
    for (const auto& object : objects3D) {
        if (!object) continue;
        // The flags are handed over at each draw, so a change shows without rebuilding the
        // objects.
        object->m_bShow1 = show1;
        object->m_bShow2 = show2;
        object->m_bShow3 = show3;
        object->m_fEdgeColor[0] = object->m_fEdgeColor[1] = object->m_fEdgeColor[2] = 0.3f;
        object->Draw();
    }
    return 1;
}

int CPDQWGouJian::Export_3D_DXF(CDXF_3D* dxf, int) {
    if (!dxf) return 0;
    dxf->Push_ENV();
    for (const auto& object : objects3D) {
        if (!object) continue;
        const CPole3D& o = *object;
        // Colour parts are scaled by 255 and truncated: 0.5 becomes 127.
        dxf->SetCurColor(RGB2AcadIndex(static_cast<int>(o.m_fColor[0] * 255), static_cast<int>(o.m_fColor[1] * 255),
                                       static_cast<int>(o.m_fColor[2] * 255)));
        for (int j = 0; j < o.TriangleCount(); ++j) {
            int a = 0, b = 0, c = 0;
            if (!o.Corners(j, a, b, c)) continue;
            const float* p = &o.m_aVertex[static_cast<std::size_t>(a) * 3];
            const float* q = &o.m_aVertex[static_cast<std::size_t>(b) * 3];
            const float* r = &o.m_aVertex[static_cast<std::size_t>(c) * 3];
            dxf->Draw_3DFace(p[0], p[1], -p[2], q[0], q[1], -q[2], r[0], r[1], -r[2], r[0], r[1], -r[2]);
        }
    }
    dxf->Pop_ENV();
    return 1;
}
