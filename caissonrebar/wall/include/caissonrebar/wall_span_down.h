#pragma once
// One wall panel below 1.5L: the wall between two supports from its base
// up to the 1.5L line, a plate hinged at the top edge and fixed on the
// other three under a load varying linearly from the top to the bottom.
// m_Res is the horizontal direction (left support, mid-span, right
// support; left and right shears); m_ResV the vertical one (top edge,
// mid-height, bottom edge; top and bottom shears).
//
// Result slots of the loads: 0 design values, 1 standard values (a
// transient combination), 2 frequent values (not filled), 3
// quasi-permanent values (the other kinds); ordinate 0 top, 1 bottom.

#include <calcframe/text_file.h>
#include <gravitymodel/chenxiang_juxing.h>

#include "caissonrebar/rc_span.h"
#include "caissonrebar_export.h"

class CBase_SGT;

namespace caissonrebar {

// The value of a force record in a result slot: 0 design, 1 the
// short-term value of a transient combination (else the first service
// value), 2 the second service value, 3 the quasi-permanent value.
inline double SlotValue(const CMTNeiLi_M& m, int slot, bool transient) {
    switch (slot) {
    case 0: return m.m_dValue;
    case 1: return transient ? m.m_dServiceShort : m.m_dService[0];
    case 2: return m.m_dService[1];
    default: return m.m_dService[2];
    }
}

}  // namespace caissonrebar

class CAISSONREBAR_EXPORT CGRQWRCCaissonWallSpanDown : public CMTRCSpan {
public:
    // 0 for a null file. Load: 1 also for a version of 0 or below (nothing
    // more read); 0 for a block that does not read whole (the panel
    // unchanged).
    int SaveData(calcframe::TextFile* f) const override;
    int LoadData(calcframe::TextFile* f) override;

    // The design and service loads of both ordinates from m_Comb.
    void CalLoad();
    // Moments and shears of both directions through the plate tables; a
    // limit state whose plate look-up fails keeps its values. 1.
    int CalMV(double panelHeight, double poisson);
    // Both directions always run; the product of their results.
    int CalAs(CLiangJMData& data, const double coversH[2][2], const double coversV[2][2],
              const caissonrebar::ISectionDriver* driver = nullptr);
    int CalCrack(CLiangJMData& data, const double coversH[2][2], const double coversV[2][2], double allowedWidth,
                 const caissonrebar::ISectionDriver* driver = nullptr);

    // The load diagram of a slot down the panel's height from (x0, y0), unit
    // drawing units a metre, with the member kind's face words and title.
    void DrawLoad(CBase_SGT* canvas, gravitymodel::MT_CX_JIEGOU kind, int slot, float panelHeight, float x0, float y0,
                  float unit) const;
    // The panel outline with the moment (what 0) or shear (what 1) labels
    // of a slot and the title.
    void DrawMV(CBase_SGT* canvas, gravitymodel::MT_CX_JIEGOU kind, int what, int slot, float panelHeight, float x0,
                float y0, float unit) const;
    // The value labels of DrawMV about a panel centred on the origin.
    void DrawMark(CBase_SGT* canvas, int what, int slot, float panelHeight, float unit) const;

    // The service slot of this panel's combination: 1 transient, else 3.
    int ServiceSlot() const { return m_Comb.m_nKind == 1 ? 1 : 3; }

    double m_dLoad[4][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};  // kPa by slot and ordinate
    CMTRCSpanRes m_ResV;
};
