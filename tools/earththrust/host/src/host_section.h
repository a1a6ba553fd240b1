#pragma once
// What every host translation step reads of the cross-section.

#include <algorithm>

#include <gravitymodel/duanmian.h>

namespace earththrust {

// The landward extent of the main structure (W), 0 without one.
inline double MainBackX(const gravitymodel::CGRQWDuanMianBase& section) {
    const gravitymodel::CGRQWZhuTiJieGou* main = section.GetMainGouJianPtr();
    return main ? std::max(main->FrontX, main->FrontX + main->GetB()) : 0.0;
}

}  // namespace earththrust
