#include "gravitymodel/report_header.h"

#include <calcframe/rtf.h>
#include <winport/version.h>
#include <quaytables/output_time.h>

namespace gravitymodel {

// The suite's version stands where the family's design program's stood:
// that program is not part of this installation, so its version was empty.
int OutPutVer(CRTF* writer) {
    if (!writer) return 0;
    writer->InsertText("软件版本：%s", winport::SuiteSoftwareVersion());
    return 1;
}

int OutPutJSSHead(CRTF* writer, std::string title, const std::vector<std::string>& codes) {
    if (!writer) return 0;
    writer->Push_ENV();
    writer->SetCurLeftMargin(15);
    writer->SetCurZiGao(32);
    writer->InsertPlainText(title);
    writer->InsertText("\n\n");
    writer->SetCurLeftMargin(0);
    writer->SetCurZiGao(21);
    OutPutVer(writer);
    writer->InsertText("\n");
    OutPutTime(writer);
    writer->InsertText("\n");
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The later codes line up under the first, after the ten-blank
        // width of "依据规范：".
        writer->InsertPlainText(i == 0 ? "依据规范：" : "          ");
        writer->InsertPlainText(codes[i]);
        writer->InsertText("\n");
    }
    writer->InsertText("\n");
    writer->Pop_ENV();
    return 1;
}

}  // namespace gravitymodel
