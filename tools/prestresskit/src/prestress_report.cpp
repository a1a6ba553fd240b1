// The document header of the prestressed member tools.

#include "prestresskit/prestress_report.h"

namespace prestresskit {

void WriteReportHeader(CRTF& rtf, const std::string& caption) {
    const char* rule = "-------------------------------------------------------------------\n";
    rtf.InsertText("\n");
    rtf.InsertPlainText(rule);
    rtf.InsertPlainText("计算项目: ");
    rtf.InsertPlainText(caption);
    rtf.InsertPlainText("\n");
    rtf.InsertPlainText(rule);
    rtf.InsertText("[ 计算条件 ]\n");
}

}  // namespace prestresskit
