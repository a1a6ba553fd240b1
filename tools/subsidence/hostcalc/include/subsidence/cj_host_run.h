#pragma once
// The settlement tool's run for a gravity-wharf host program: the data
// object described for the project's operating conditions, the calculation
// length, the actions of each condition, the data file with the project's
// geology merged in, the shell with the page and calculation the factories
// make, and the data file written afterwards.

#include <functional>
#include <memory>

#include <calcframe/ji_suan_base.h>
#include <toolframe/tool_input_page.h>

#include "subsidence/cj_host_data.h"

namespace subsidence {

using ChenJiangPageFactory = std::function<std::unique_ptr<CToolInputPage>()>;
using ChenJiangCalcFactory = std::function<std::unique_ptr<CJiSuanBase>()>;

// "CJ", "沉降计算", stem "Subsidence", no figure, one report tab "计算书" or,
// for two conditions, "工艺1计算书" and "工艺2计算书".
void ChenJiangHostDescriptor(CChenJiangHostData& data, int conditions);

// The geology of a data file read whole: the project's, with the unit
// weights, the pre-consolidation pressure, Cv and the e-p curve of every
// layer of the first borehole that both have taken back from the file's.
void MergeGeology(const gravitymodel::CMTDiZhi& fromFile, const gravitymodel::CMTDiZhi& project,
                  gravitymodel::CMTDiZhi& merged);

// The host-mode entry; the shell's result, or 0 (nothing touched) for a
// null project or scheme. The project and scheme are only read.
int RunChenJiangHost(gravitymodel::CGRQWGongCheng* project, gravitymodel::CGRQWFangAn* scheme, const char* workPath,
                     const char* title, const ChenJiangPageFactory& makePage, const ChenJiangCalcFactory& makeCalc);

}  // namespace subsidence
