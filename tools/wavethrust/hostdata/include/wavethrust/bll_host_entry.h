#pragma once
// The wave-force tool run for a gravity-wharf host program: the host
// project and the scheme's current cross-section read into the section
// wave record, and the entry sequence around the calculation shell.

#include <functional>
#include <memory>

#include <calcframe/ji_suan_base.h>
#include <toolframe/tool_input_page.h>

#include "wavethrust/bll_host_data.h"

namespace gravitymodel {
class CGRQWGongCheng;
class CGRQWFangAn;
}  // namespace gravitymodel

namespace wavethrust {

// Copies the project's water levels, elevations and water density and the
// cross-section's structure and stored wave loads into the record, and
// links the record to those loads. 1; 0 when a pointer is null or the
// scheme has no cross-section (nothing read), or when the cross-section has
// no main member (levels, links and carried fields read, nothing further).
int ReadHostModel(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, CBLSectionData* record);

// The cross-section's extra profile elevations and its main member's base
// into the data object's copies (none without a section or main member).
void ReadHostSection(CBoLangLiHostData& data);

using HostPageFactory = std::function<std::unique_ptr<CToolInputPage>()>;
using HostCalcFactory = std::function<std::unique_ptr<CJiSuanBase>()>;

// The host-mode entry: the data object described by the project's
// construction flag and loaded from "<work path>BoLangLi.dat", the host read
// into it, the shell run with the page and calculation the factories make,
// and the data saved whatever the shell returned. The work path is restored
// before it returns; 1 in every case.
int RunWaveHostEntry(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                     const char* title, const HostPageFactory& makePage, const HostCalcFactory& makeCalc);

}  // namespace wavethrust
