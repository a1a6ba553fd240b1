// The stand-alone run of the earth-pressure tool.

#include <toolframe/tool_entry_run.h>

#include "earththrust/tuyali_ji_suan.h"
#include "earththrust/tyl_entry.h"
#include "earththrust/tyl_pages.h"

namespace earththrust {

int RunStandAlone(const char* workPath, const char* title) {
    return toolframe::RunStandAloneEntry<CTuYaLiData, CDlgTYLInput, CTuYaLiToolJiSuan, CTuYaLiToolRes>(
        workPath, title, DescribeStandAlone);
}

}  // namespace earththrust
