// The steel-area estimate of the reinforcement tabs.

#include <winport/format.h>

#include "prestresskit/prestress_calc.h"
#include "prestresskit/prestress_dialogs.h"

namespace prestresskit {

std::string SteelAreaEstimate(CPrestressToolJiSuan& calc, CWanQuData& data, std::string_view fourthLine) {
    calc.m_pData = &data;
    calc.Ini_Data();
    const double required = calc.HasYaComman(data);
    // Shown as the single-precision values they are entered in.
    auto line = [](const char* label, double area) {
        return winport::Format("%s%.3f(mm2)。\r\n", label, static_cast<double>(static_cast<float>(area)));
    };
    std::string text = line("受拉区非预应力钢筋截面面积为：", calc.As);
    text += line("受压区非预应力钢筋截面面积为：", calc.dAsC);
    text += line("受压区预应力钢筋截面面积为：", calc.dApC);
    text += fourthLine;
    text += line("应配受拉区预应力钢筋截面面积为：", required);
    text += line("实配受拉区预应力钢筋截面面积为：", calc.Ap);
    return text;
}

}  // namespace prestresskit
