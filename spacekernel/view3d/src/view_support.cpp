/*
 * Supplies the copying of operation stack items, a default object hook that returns 0, and the
 * process-wide current resource module. Set_YqSpaceCore_ForOcxUse points that module at this
 * library and later puts the saved one back.
 */
#include "spacekernel/view_support.h"

#include <algorithm>

CDtWork3D::~CDtWork3D() = default;

int CDtWork3D::OnGetObject(OBJECT_HINT_3D, void*) { return 0; }

COperStackItem_3D::COperStackItem_3D(const COperStackItem_3D& other) { *this = other; }

COperStackItem_3D& COperStackItem_3D::operator=(const COperStackItem_3D& other) {
    if (this == &other) return *this;
    m_pWork = other.m_pWork;
    m_nState = other.m_nState;
    m_nAux1 = other.m_nAux1;
    m_nAux2 = other.m_nAux2;
    m_nMsgID = other.m_nMsgID;
    m_nPointCount = other.m_nPointCount;
    m_bFlag = other.m_bFlag;
    m_Bytes = other.m_Bytes;
    // Copies just the points in use; later slots in the target keep their old values. PointsInUse
    // clamps the count, so a negative or too large m_nPointCount cannot run past the array.
    std::copy_n(other.m_Points.begin(), other.PointsInUse(), m_Points.begin());
    return *this;
}

int COperStackItem_3D::PointsInUse() const { return std::clamp(m_nPointCount, 0, kMaxPoints); }

namespace {

// Only the address matters: it serves as this library's identity.
const char kThisLibrary = 0;
const void* g_currentModule = nullptr;
const void* g_savedModule = nullptr;
bool g_saved = false;

}  // namespace

namespace spacekernel {
const void* CurrentResourceModule() { return g_currentModule; }
void SetCurrentResourceModule(const void* module) { g_currentModule = module; }
const void* ThisLibraryModule() { return &kThisLibrary; }
}  // namespace spacekernel

int Set_YqSpaceCore_ForOcxUse(int on) {
    if (on) {
        g_savedModule = g_currentModule;
        g_saved = true;
        g_currentModule = spacekernel::ThisLibraryModule();
    } else if (g_saved) {
        g_currentModule = g_savedModule;
    }
    return 1;
}
