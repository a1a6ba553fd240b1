/*
 * Gathers triangles into one surface with a border, sums their area, averages their centres and
 * draws the whole. The triangles' own values must be current before OnCalcParameters, and m_Extent
 * before DrawGL, which takes both height colours and texture coordinates from it. DrawGL also
 * needs m_pWorldMatrix to be set, while m_pTempMatrix is optional. A drawing pass picks texture or
 * plain material, then height colours or lighting, sends the triangles and finally outlines the
 * border if the mesh is highlighted or selected.
 */
#include <algorithm>
#include <cmath>

#include <calcframe/cad_color.h>
#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>
#include <glport/hint.h>
#include <glport/depth.h>
#include <glport/immediate.h>
#include <glport/lighting.h>
#include <glport/matrix.h>
#include <glport/raster_size.h>
#include <glport/selection.h>
#include <glport/state.h>
#include <glport/texture.h>

#include "member_draw.h"
#include "member_geometry.h"
#include "member_record.h"
#include "spacekernel/gou_jian3d.h"

CGjTriMesh::CGjTriMesh(CYqCADDataBase* document) { m_pCADDataBase = document; }

CGjTriMesh& CGjTriMesh::operator=(const CGjTriMesh& o) {
    CGouJian3D::operator=(o);
    m_aTri = o.m_aTri;
    m_aTriRef1 = o.m_aTriRef1;
    m_aTriRef2 = o.m_aTriRef2;
    m_aBorderPt = o.m_aBorderPt;
    m_aBorderRef1 = o.m_aBorderRef1;
    m_aBorderRef2 = o.m_aBorderRef2;
    m_strTexture = o.m_strTexture;
    // The GL name is copied as a number, so both meshes then refer to one texture object.
    m_nTexture = o.m_nTexture;
    m_bColorByHeight = o.m_bColorByHeight;
    m_Centroid = o.m_Centroid;
    m_dArea = o.m_dArea;
    return *this;
}


void CGjTriMesh::CalExtent() { members::UnionOfTriangleExtents(*this, m_aTri); }

// Adds up the cached triangle areas and takes the mean of the triangle centres, each with equal
// weight: centres at x = 1 and x = 4 give 2.5 whatever the two sizes are. Empty slots count
// neither in the sum nor in the divisor.
void CGjTriMesh::OnCalcParameters() {
    m_dArea = 0.0;
    CDPoint sum;
    std::size_t count = 0;
    for (CGjTri3D* t : m_aTri) {
        if (!t) continue;
        m_dArea += t->m_dArea;
        const CDPoint c = t->GetCentroid();
        sum = CDPoint(sum.x + c.x, sum.y + c.y, sum.z + c.z);
        ++count;
    }
    // Without triangles the centroid stays at the origin.
    m_Centroid = count ? CDPoint(sum.x / double(count), sum.y / double(count), sum.z / double(count)) : CDPoint();
}

CDPoint CGjTriMesh::GetCentroid() { return m_Centroid; }
int CGjTriMesh::QueryBasicType() { return 48; }
// Reports success without setting m_nTexture, so a mesh that relies on this version is drawn with
// the plain material.
int CGjTriMesh::CreateTexture() { return 1; }

// Zero stands for no texture, so resetting the name makes a repeated call do nothing. The GL
// context that holds the texture has to be current.
void CGjTriMesh::DeleteTexture() {
    if (m_nTexture == 0) return;
    const GLuint name = m_nTexture;
    glport::DeleteTextures(1, &name);
    m_nTexture = 0;
}

int CGjTriMesh::SaveData(calcframe::TextFile* file) {
    if (CGouJian3D::SaveData(file) == 0) return 0;
    // Both reference lists are written by the swapping helper and must be read by its counterpart
    // ReadSwappedPairs, triangles first and border second.
    members::WriteSwappedPairs(file, m_aTriRef2.size(), m_aTriRef1, m_aTriRef2);
    members::WriteSwappedPairs(file, m_aBorderPt.size(), m_aBorderRef1, m_aBorderRef2);
    file->Printf("%s,%d\n", m_strTexture, static_cast<int>(m_nTexture));
    file->Printf("%lf,%lf,%lf,%lf\n", m_Centroid.x, m_Centroid.y, m_Centroid.z, m_dUserValue);
    return 1;
}

int CGjTriMesh::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    calcframe::NonFiniteWatch watch;
    members::BaseRecord base(*this);
    std::vector<int> tri1 = m_aTriRef1, tri2 = m_aTriRef2, border1 = m_aBorderRef1, border2 = m_aBorderRef2;
    std::string texture = m_strTexture;
    int textureName = static_cast<int>(m_nTexture);
    CDPoint centroid = m_Centroid;
    std::string line;
    // The calls run from left to right in file order and stop at the first failure, so the
    // operands must not be reordered.
    if (!members::ReadBase(file, base) || !members::ReadSwappedPairs(file, tri1, tri2) ||
        !members::ReadSwappedPairs(file, border1, border2) || !members::ReadRecordLine(file, line))
        return 0;
    calcframe::vsscanf(line, "%s,%d\n", &texture, &textureName);
    if (!members::ReadRecordLine(file, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g\n", &centroid.x, &centroid.y, &centroid.z, &base.userValue);
    if (!watch.First().empty()) return 0;
    base.ApplyTo(*this);
    m_aTriRef1 = std::move(tri1);
    m_aTriRef2 = std::move(tri2);
    m_aBorderRef1 = std::move(border1);
    m_aBorderRef2 = std::move(border2);
    m_strTexture = std::move(texture);
    m_nTexture = static_cast<std::uint32_t>(textureName);
    m_Centroid = centroid;
    // The area is not part of the record and the triangle pointers are unchanged, so the derived
    // values still have to be recalculated.
    m_bParamsCalculated = 0;
    return 1;
}

namespace {

// The CAD colour of a height in the mesh's extent: index 200 at the bottom,
// 10 at the top; a box without height gives the bottom colour.
void HeightColour(const CYqBox3D& box, double z, float out[4]) {
    int level = 0;
    if (box.zmax > box.zmin) {
        // Clamped before the conversion: a corner outside the box (or not a
        // number) keeps to the ends of the scale.
        const double scaled = 19.0 * (z - box.zmin) / (box.zmax - box.zmin);
        // For a box from 0 to 10, z = 5 scales to 9.5, so level 9 and colour index 10 * (20 - 9) =
        // 110. Level 19 is reached at the very top only. A value that is not a number fails both
        // comparisons and ends at level 0, so it never reaches the integer conversion.
        level = scaled >= 19.0 ? 19 : scaled > 0.0 ? static_cast<int>(scaled) : 0;
    }
    int r = 0, g = 0, b = 0;
    Get_AcadRGB(10 * (20 - level), r, g, b);
    // Packs red into the lowest byte, then green, then blue: 255, 128, 0 becomes 255 + 128 * 256 =
    // 33023.
    RGBToGLColor(static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
                     (static_cast<std::uint32_t>(b) << 16),
                 out);
    // Set last, so the colour is opaque whatever the conversion leaves in the fourth entry.
    out[3] = 1.0f;
}

}  // namespace

void CGjTriMesh::DrawGL(unsigned mode, int, int highlighted) {
    if (m_byteStatus == 2 || (mode != GL_SELECT && mode != GL_RENDER)) return;
    if (mode == GL_SELECT) {
        glport::LoadName(m_dwGouJianID);
        glport::PushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
        glport::Disable(GL_LIGHTING);
        glport::Disable(GL_TEXTURE_2D);
        glport::LineWidth(2.0f);
        glport::Disable(GL_LINE_SMOOTH);
        glport::PushMatrix();
        glport::MultMatrixd(m_pWorldMatrix->m);
        // Picking uses filled triangles, so a hit anywhere on the surface counts and not just one
        // on the border.
        glport::Begin(GL_TRIANGLES);
        for (const CGjTri3D* t : m_aTri) {
            if (!t || !t->m_pPt[0] || !t->m_pPt[1] || !t->m_pPt[2]) continue;
            for (const CGjPoint3D* p : t->m_pPt) glport::Vertex3d(p->m_Pt.x, p->m_Pt.y, p->m_Pt.z);
        }
        glport::End();
        glport::PopMatrix();
        glport::PopAttrib();
        return;
    }

    glport::PushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT);
    glport::PushMatrix();
    if (m_pTempMatrix) glport::MultMatrixd(m_pTempMatrix->m);
    // GL applies the matrix given last to the vertices first, so corners pass through the world
    // matrix and then the temporary one. Swapping the two calls would change the result whenever a
    // rotation is involved.
    glport::MultMatrixd(m_pWorldMatrix->m);
    // The surface may be seen from behind, so back faces are kept and two-sided lighting turns
    // their normals towards the viewer.
    glport::Disable(GL_CULL_FACE);
    glport::LightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);

    if (m_nTexture == 0 && CreateTexture() == 0) DeleteTexture();

    if (m_nTexture != 0) {
        glport::BindTexture(GL_TEXTURE_2D, m_nTexture);
        glport::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The default minifying filter expects mipmaps; a linear one lets a texture with a single
        // level be used.
        glport::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glport::Enable(GL_TEXTURE_2D);
        glport::ShadeModel(GL_SMOOTH);
        glport::Enable(GL_DEPTH_TEST);
        glport::DepthFunc(GL_LEQUAL);
        glport::Hint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
        glport::Enable(GL_LIGHTING);
    } else {
        const float r = m_fColor[0], g = m_fColor[1], b = m_fColor[2];
        const float ambient[4] = {r, g, b, 1.0f};
        const float diffuse[4] = {r, g, 1.0f, 1.0f};  // blue 1, not the member's blue
        const float specular[4] = {0.2f, 0.2f, 0.2f, 1.0f};
        const float shininess[1] = {128.0f};
        const float emission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        glport::Materialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
        glport::Materialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
        glport::Materialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
        glport::Materialfv(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
        glport::Materialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
    }
    glport::Hint(GL_LINE_SMOOTH_HINT, GL_NICEST);

    // Has to follow the texture branch, which switches lighting on: height colours are meant to
    // appear as given, and lighting would replace them.
    if (m_bColorByHeight) {
        glport::Disable(GL_LIGHTING);
        glport::Enable(GL_COLOR_MATERIAL);
    } else {
        glport::Enable(GL_LIGHTING);
        glport::ShadeModel(GL_SMOOTH);
    }

    // One divisor for both directions keeps the image undistorted: an extent of 8 by 4 maps to
    // 0..1 in x and 0..0.5 in y. A span of zero sends no coordinates, which avoids a division by
    // zero.
    const double textureSpan = std::max(m_Extent.xmax - m_Extent.xmin, m_Extent.ymax - m_Extent.ymin);
    glport::Begin(GL_TRIANGLES);
    for (const CGjTri3D* t : m_aTri) {
        if (!t || !t->m_pPt[0] || !t->m_pPt[1] || !t->m_pPt[2]) continue;
        // Applies to the whole triangle in height mode; otherwise each corner's own normal
        // replaces it below, so that shading runs smoothly across shared corners.
        glport::Normal3dv(t->m_dNormal);
        for (const CGjPoint3D* p : t->m_pPt) {
            if (m_bColorByHeight) {
                float colour[4];
                HeightColour(m_Extent, p->m_Pt.z, colour);
                glport::Color4fv(colour);
            } else {
                glport::Normal3dv(p->m_dNormal);
            }
            if (m_nTexture != 0 && textureSpan > 0.0)
                glport::TexCoord2d((p->m_Pt.x - m_Extent.xmin) / textureSpan, (p->m_Pt.y - m_Extent.ymin) / textureSpan);
            // A vertex takes the colour, normal and texture coordinate current at this moment, so
            // it must be sent after them.
            glport::Vertex3d(p->m_Pt.x, p->m_Pt.y, p->m_Pt.z);
        }
    }
    glport::End();

    const CYqViewColours view = members::ViewColoursOf(*this);
    const float* outline = nullptr;
    // Highlighting wins over selection when both hold; a mesh with neither gets no outline.
    if (view.highlighted == this || highlighted != 0) {
        glport::LineWidth(4.0f);
        outline = view.highlight;
    } else if (m_byteStatus == 1) {
        glport::LineWidth(2.0f);
        outline = view.selection;
    }
    if (outline) {
        glport::Color3fv(outline);
        glport::Disable(GL_LIGHTING);
        glport::Disable(GL_TEXTURE_2D);
        glport::Enable(GL_LINE_SMOOTH);
        // The loop closes itself, so the border need not repeat its first point. A missing point
        // is left out and its neighbours are joined directly.
        glport::Begin(GL_LINE_LOOP);
        for (const CGjPoint3D* p : m_aBorderPt)
            if (p) glport::Vertex3d(p->m_Pt.x, p->m_Pt.y, p->m_Pt.z);
        glport::End();
    }
    glport::PopMatrix();
    glport::PopAttrib();
}
