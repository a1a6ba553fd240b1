/*
 * Sorts a section under shear and torsion into type 0, JN or N and writes the matching note. The
 * combined stress is tested first, then shear, then torsion alone, so each later branch relies on
 * the earlier tests having failed. The tests use one set of limits and the notes print another.
 */
#include <coderules/torsion_type.h>

#include <calcframe/typed_format.h>

namespace coderules {

void TorsionType(const TorsionTypeInput& in, std::string& type, std::string& text) {
    using calcframe::FormatTyped;
    // Shared start of the last three notes. It holds three placeholders, so their argument lists
    // must begin with tauDesign, printedLimit and V in kN.
    const std::string head = "V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) > " + in.limitName +
                             "=%.2f(N/mm^2~) 且 V=%.2fkN ";
    if (in.tauDesign <= in.comboLimit) {
        type = "0";
        text = FormatTyped("V/(bh`0~)+T/W`t~=%.2f(N/mm^2~) < " + in.limitName +
                               "=%.2f(N/mm^2~)  剪扭按构造配筋",
                           in.tauDesign, in.printedLimit);
    } else if (in.V >= in.shearLimit) {
        type = "JN";
        text = FormatTyped(head + "> " + in.shearName + "=%.2fkN", in.tauDesign, in.printedLimit,
                           in.V / 1000, in.shearPrinted / 1000);
    } else if (in.tOverWt <= in.torsionLimit) {
        type = "0";
        text = FormatTyped(head + "< " + in.shearName + "=%.2fkN 且 T/W`t~=%.2f(N/mm^2~) < " +
                               in.limitName + "=%.2f(N/mm^2~) 剪扭按构造配筋",
                           in.tauDesign, in.printedLimit, in.V / 1000, in.shearPrinted / 1000,
                           in.tOverWt, in.printedLimit);
    } else {
        type = "N";
        text = FormatTyped(head + "< " + in.shearName + "=%.2fkN 且 T/W`t~=%.2f(N/mm^2~) > " +
                               in.limitName + "=%.2f(N/mm^2~)",
                           in.tauDesign, in.printedLimit, in.V / 1000, in.shearPrinted / 1000,
                           in.tOverWt, in.printedLimit);
    }
}

}  // namespace coderules
