#pragma once
// The standard opening of every gravity-wharf calculation document.

#include <string>
#include <vector>

#include "gravitymodel_export.h"

class CRTF;

namespace gravitymodel {

// Title (margin 15, size 32), the software-version line, the time line, the
// design codes followed ("依据规范：" with the first, the others aligned
// under it) and an empty paragraph, in the writer's saved format. The title
// and the codes are written as they stand (no markup, never a format).
// 1, or 0 for a null writer.
GRAVITYMODEL_EXPORT int OutPutJSSHead(CRTF* writer, std::string title, const std::vector<std::string>& codes);

// "软件版本：" and the suite's software version (winport::
// SuiteSoftwareVersion, the launcher's "1.0_0"), without a line break. 1, or 0 for a null writer.
GRAVITYMODEL_EXPORT int OutPutVer(CRTF* writer);

}  // namespace gravitymodel
