/*
 * Formats a time as one line of plain text; the short form supplies the current local time.
 */
#include "quaytables/output_time.h"

#include <winport/crt.h>

#include <calcframe/rtf.h>

int OutPutTime(CRTF* writer) { return OutPutTime(writer, winport::LocalTimeNow()); }

int OutPutTime(CRTF* writer, const std::tm& time) {
    if (!writer) return 0;
    return writer->InsertPlainText(winport::Strftime("计算时间：%Y年%m月%d日 %H:%M:%S", time));
}
