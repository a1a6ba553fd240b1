/*
 * Supplies the default behaviour of a 3D member: construction, copying, saving and loading of the
 * base fields, and ownership of its two matrices. The drawing, extent and parameter functions are
 * empty here and leave the work to derived members. SaveData and LoadData hand the record to
 * members::WriteBase and members::ReadBase, and a load changes the member once the whole record
 * has been accepted. The document and view port pointers are borrowed, while both matrices are
 * deleted with the member.
 */
#include "spacekernel/gou_jian3d.h"

#include <calcframe/field_scan.h>

#include "member_record.h"
#include "spacekernel/cad_database.h"
#include "spacekernel/view_port.h"

IViewPort::~IViewPort() = default;

// Red sits in the low byte, so 0x0000FF gives (1, 0, 0). Three floats are written; an alpha
// element after them stays as the caller set it.
void RGBToGLColor(std::uint32_t colour, float* out) {
    const float k = 1.0f / 255.0f;
    out[0] = static_cast<float>(colour & 0xFF) * k;
    out[1] = static_cast<float>((colour >> 8) & 0xFF) * k;
    out[2] = static_cast<float>((colour >> 16) & 0xFF) * k;
}

namespace {
constexpr std::uint32_t kDefaultColour = 100u | (100u << 8) | (100u << 16);
}

CGouJian3D::CGouJian3D() : m_pWorldMatrix(new CYqMatrix44) { RGBToGLColor(kDefaultColour, m_fColor); }

CGouJian3D::CGouJian3D(CYqCADDataBase* document) : CGouJian3D() {
    m_pCADDataBase = document;
    if (document && document->m_pViewPort) m_pViewPort = document->m_pViewPort;
}

// The copy gets matrices of its own, since both destructors delete theirs. It also keeps the
// source's id.
CGouJian3D::CGouJian3D(const CGouJian3D& o)
    : m_pCADDataBase(o.m_pCADDataBase),
      m_pViewPort(o.m_pViewPort),
      m_dwGouJianID(o.m_dwGouJianID),
      m_dwGouJianNO(o.m_dwGouJianNO),
      m_byteStatus(o.m_byteStatus),
      m_Extent(o.m_Extent),
      m_nUserData1(o.m_nUserData1),
      m_nUserData2(o.m_nUserData2),
      m_nUserData3(o.m_nUserData3),
      m_bRecordUndo(o.m_bRecordUndo),
      m_dUserValue(o.m_dUserValue),
      m_bUseVertexArray(o.m_bUseVertexArray),
      m_pTempMatrix(o.m_pTempMatrix ? new CYqMatrix44(*o.m_pTempMatrix) : nullptr),
      m_pWorldMatrix(o.m_pWorldMatrix ? new CYqMatrix44(*o.m_pWorldMatrix) : new CYqMatrix44),
      m_bParamsCalculated(o.m_bParamsCalculated) {
    for (int i = 0; i < 3; ++i) m_fColor[i] = o.m_fColor[i];
}

// The target keeps its own id, colour, status and matrices, so no matrix ends up with two owners.
CGouJian3D& CGouJian3D::operator=(const CGouJian3D& o) {
    m_pCADDataBase = o.m_pCADDataBase;
    m_pViewPort = o.m_pViewPort;
    m_Extent = o.m_Extent;
    m_nUserData3 = o.m_nUserData3;
    return *this;
}

CGouJian3D::~CGouJian3D() {
    delete m_pTempMatrix;
    delete m_pWorldMatrix;
}

int CGouJian3D::IsPhysicalGouJian() { return 1; }
void CGouJian3D::CalExtent() {}
void CGouJian3D::OnCalcParameters() {}
CDPoint CGouJian3D::GetCentroid() { return {}; }
void CGouJian3D::OnDestroy() {}
int CGouJian3D::QueryBasicType() { return 0; }

int CGouJian3D::SaveData(calcframe::TextFile* file) {
    if (!file) return 0;
    members::WriteBase(file, *this);
    return 1;
}

int CGouJian3D::LoadData(calcframe::TextFile* file) {
    if (!file) return 0;
    // Set up ahead of ReadBase so that it covers the scan; anything it caught fails the load with
    // the member untouched.
    calcframe::NonFiniteWatch watch;
    members::BaseRecord base(*this);
    if (!members::ReadBase(file, base) || !watch.First().empty()) return 0;
    base.ApplyTo(*this);
    return 1;
}

int CGouJian3D::ApplyTempMatrix() { return 1; }
void CGouJian3D::DrawGL(unsigned, int, int) {}
void CGouJian3D::DrawGL_RoundBox() {}
void CGouJian3D::FormDingDianAry() {}

void CGouJian3D::SetExtent(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax) {
    m_Extent = CYqBox3D(xmin, ymin, zmin, xmax, ymax, zmax);
}

void CGouJian3D::GetExtent(double& xmin, double& ymin, double& zmin, double& xmax, double& ymax,
                           double& zmax) const {
    xmin = m_Extent.xmin;
    ymin = m_Extent.ymin;
    zmin = m_Extent.zmin;
    xmax = m_Extent.xmax;
    ymax = m_Extent.ymax;
    zmax = m_Extent.zmax;
}

// A pointer returned by an earlier call dangles after this one.
CYqMatrix44* CGouJian3D::InitTempMatrix() {
    delete m_pTempMatrix;
    m_pTempMatrix = new CYqMatrix44;
    return m_pTempMatrix;
}

int CGouJian3D::DestroyTempMatrix() {
    delete m_pTempMatrix;
    m_pTempMatrix = nullptr;
    return 1;
}
