#pragma once
// The calculation the dialog shell starts: the section and restraint checks,
// then the crane walk (through the run seam when one is set, else every
// position at once) or the single run without cranes, and the end of the
// run with design and documents.

#include <functional>

#include <calcframe/ji_suan_base.h>

#include "elasticbedbeam/djl_data.h"
#include "elasticbedbeam/djl_fen_xi.h"
#include "elasticbedbeam/djl_result.h"

class CDJLJiSuan : public CJiSuanBase {
public:
    CDJLJiSuan() = default;
    CDJLJiSuan(CDJLData* data, CDJLResult* result) {
        m_pData = data;
        m_pResult = result;
    }

    CDJLData& Data() const { return *static_cast<CDJLData*>(m_pData); }
    CDJLResult& Result() const { return *static_cast<CDJLResult*>(m_pResult); }

    // Values no beam can have (a span, section, bed coefficient, modulus,
    // unit weight or factor of zero or less, a negative spring) refuse the
    // data with the field named. 1 when every value holds.
    int CheckData() override;
    // 1 when the calculation completed, 0 when it stopped. The message
    // sink's quiet depth is left as it was found on every way out.
    int JiSuan() override;
    // The documents are written by the calculation itself.
    int CreateJss(int tab, CRTF* writer) override;
    // The figure tabs: 0 the calculation sketch, 1 the envelopes, 2 the most
    // unfavourable position of the chosen force and extreme, 3 the current
    // position. Result figures draw nothing before a calculation. 1.
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;

    int m_nNumKua = 0;   // spans of the last calculation
    int m_bAddDead = 1;  // single-position diagrams add the dead loads
    // Runs the crane walk of a prepared calculation (the crane-run dialog):
    // 1 when it ended with the run finished, 0 when it was abandoned. When
    // unset, in batch mode, or when the calculation starts in quiet mode,
    // every position is stepped at once.
    std::function<int(CDJLJiSuan&)> m_runCranes;
    // Handed to every run as its documents step.
    std::function<void(CDJLFenXi&)> m_onDocuments;

    // A run of every position at once: Prepare, each position, Finish.
    // 1, or 0 when Prepare refused the positions.
    int RunAllPositions();

private:
    int Calculate(bool quietAtEntry);
};
