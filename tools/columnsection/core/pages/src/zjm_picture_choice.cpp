// Which section picture a column has and when it may be prestressed.

#include "columnsection/zjm_pages.h"

namespace zjmpage {

std::string PictureName(const CZhuJMData& data) {
    switch (data.nJMType) {
        case 0: return "IDR_WMF_ZJM_JX";
        case 1: return "IDR_WMF_ZJM_YX";
        case 2: return "IDR_WMF_ZJM_HX";
        case 3: return "IDR_WMF_ZJM_YKFX";
        default: return {};
    }
}

bool PrestressAllowed(const CZhuJMData& data) {
    return data.nGouJianType == 0 && (data.nJMType == 0 || data.nJMType == 3);
}

}  // namespace zjmpage
