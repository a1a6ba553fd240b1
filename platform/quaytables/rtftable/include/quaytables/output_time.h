#pragma once
// The report header's time line.

#include <ctime>

#include "quaytables_export.h"

class CRTF;

// Writes "计算时间：YYYY年MM月DD日 hh:mm:ss" with the local time (no line
// break follows). 1, or 0 for a null writer.
QUAYTABLES_EXPORT int OutPutTime(CRTF* writer);
QUAYTABLES_EXPORT int OutPutTime(CRTF* writer, const std::tm& time);
