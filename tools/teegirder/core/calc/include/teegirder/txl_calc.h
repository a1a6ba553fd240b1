#pragma once
// The T-beam's calculation: the prestressed member tools' run on its
// T-section, the calculation sketch and the document, which ends with the
// local compression at the anchorages.

#include <prestresskit/prestress_calc.h>

#include "teegirder/txl_data.h"

// The beam's result: the kit's, whose file holds only its tag line.
using CTXLResult = CPrestressToolResult;

class CTXLJiSuan : public CPrestressToolJiSuan {
public:
    CTXLData* Data() const { return dynamic_cast<CTXLData*>(m_pData); }

    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill = nullptr) override;
    int CreateJss(int tab, CRTF* rtf) override;
};
