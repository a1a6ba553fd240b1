// CTriCore: one core object per generator, with its messages routed to the
// calculation information and no equality tolerance (exact comparisons).

#include <memory>

#include "core_access.h"
#include "elemsolver/fem_messages.h"

namespace elemsolver {

namespace {
void delete_core(void* core) { const std::unique_ptr<tricore::CTriangulator> owned(static_cast<tricore::CTriangulator*>(core)); }
}  // namespace

CTriCore::CTriCore() : m_core(std::make_unique<tricore::CTriangulator>().release(), &delete_core) {
    tricore::CTriangulator& core = as_core(*this);
    core.m_fEqualTol = 0.0;
    core.m_szSwitches = "pz";
    core.m_messageRoutine = [](int level, const std::string& text) { tell_js_msg(level, "%s", text.c_str()); };
}

CTriCore::~CTriCore() { FreeArrays(); }

void CTriCore::FreeArrays() { as_core(*this).release_arrays(); }

int CTriCore::Run() {
    const int result = as_core(*this).run_triangulate();
    if (result == tricore::TRI_INTERNAL_ERROR) return tricore::TRI_INTERNAL_ERROR;
    return result == 1 ? 1 : 0;
}

const std::string& CTriCore::Switches() const { return as_core(*this).m_szSwitches; }

}  // namespace elemsolver
