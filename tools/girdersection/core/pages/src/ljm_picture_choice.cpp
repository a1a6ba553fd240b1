// Which section picture, prestress table mode and option boxes a member has.

#include "girdersection/ljm_pages.h"

namespace ljmpage {

namespace {
constexpr int kOrdinaryBeam = 0;
constexpr int kCompositeBeam = 1;
constexpr int kSlab = 2;
constexpr int kCompositeSlab = 3;
constexpr int kPileCap = 4;
}  // namespace

std::string PictureName(const CLiangJMData& data) {
    switch (data.m_nKind) {
        case kOrdinaryBeam:
            switch (data.m_nShape) {
                // Shape 0 is the one shape whose picture also depends on m_nBeamType.
                case 0: return data.m_nBeamType == 1 ? "IDR_WMF_JM_SHEN" : "IDR_WMF_JM_JX";
                case 1: return "IDR_WMF_JM_GZX";
                case 2: return "IDR_WMF_JM_TX";
                case 3: return "IDR_WMF_JM_DTX";
                case 4: return "IDR_WMF_JM_HLX1";
                case 5: return "IDR_WMF_JM_HLX2";
                default: return {};
            }
        case kCompositeBeam:
            switch (data.m_nShape) {
                case 0: return "IDR_WMF_JM_JX_DH";
                // Ordinary beams of shapes 4 and 5 use the same two pictures in the other order,
                // so a shape code means nothing without its kind.
                case 1: return "IDR_WMF_JM_HLX2";
                case 2: return "IDR_WMF_JM_HLX1";
                default: return {};
            }
        case kSlab: return "IDR_WMF_JM_BAN";
        case kCompositeSlab: return "IDR_WMF_JM_BAN_DH";
        case kPileCap: return "IDR_WMF_JM_ZHUANGMAO";
        default: return {};
    }
}

int PrestressTableMode(const CLiangJMData& data) {
    if (data.m_nKind == kCompositeBeam) return data.m_bCrossBeam != 0 ? 2 : 1;
    // The cross-beam option is not asked for here: a composite slab gives 1 even when m_bCrossBeam
    // is set.
    if (data.m_nKind == kCompositeSlab) return 1;
    return 0;
}

bool PrestressAllowed(const CLiangJMData& data) {
    switch (data.m_nKind) {
        case kPileCap: return false;
        case kCompositeBeam: return data.m_bCrossBeam == 0;
        // Type 0 with shape 2 passes all three tests and is allowed; type 1 is refused whatever
        // its shape, and shapes 4 and 5 whatever their type.
        case kOrdinaryBeam: return data.m_nBeamType != 1 && data.m_nShape != 4 && data.m_nShape != 5;
        case kSlab: return data.m_nSlabType != 1;
        // Reached by the composite slab, and by a kind outside 0 to 4.
        default: return true;
    }
}

bool BentUpAllowed(const CLiangJMData& data) {
    // Both slab kinds and the pile cap give false, and so does an unknown kind, unlike in
    // PrestressAllowed.
    return (data.m_nKind == kOrdinaryBeam && data.m_nBeamType != 1) || data.m_nKind == kCompositeBeam;
}

}  // namespace ljmpage
