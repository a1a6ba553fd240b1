// Stand-ins for the super-element, condensation and unsymmetric branches
// the pipeline reaches. They stop the calculation with an error until the
// super element brings the real operations; that work removes this file.

#include "elemsolver/fem_base.h"
#include "elemsolver/fem_messages.h"

namespace {

int NotAvailable(const char* operation) {
    tell_js_msg(201, "%s 尚不可用，计算停止 !", operation);
    return 0;
}

}  // namespace

int CFemBase::CondenseNew(int, CFemElement*, CFemEleLoad*) { return NotAvailable("静力凝聚"); }

int CFemBase::Solve_not_symmetry_multifile() { return NotAvailable("非对称求解"); }

int CFemBase::sum_symmetri_super(int, CFemElement*, int, int*, double*, int*, int*, int*) {
    return NotAvailable("超级单元刚度集成");
}

int CFemBase::GetSuperEleBandLimit(CFemElement*, int&) { return NotAvailable("超级单元带宽"); }
