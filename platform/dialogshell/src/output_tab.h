#pragma once
// A result tab of the calculation dialog: a figure (the canvas the tool
// draws into, the field it may fill, and the preview that shows both) or a
// report (the view of its document).

#include <memory>

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/dxf_wnd.h>
#include <ui/controls.h>

namespace dialogshell {

struct OutputTab {
    enum class Kind { Figure, Report };

    Kind kind = Kind::Figure;
    int index = 0;  // the figure or report number of the tool
    std::unique_ptr<CBase_SGT> canvas;
    CChang fill;
    // The views come last: they point at the canvas and the field.
    std::unique_ptr<CDxfWnd> preview;
    std::unique_ptr<ui::RichText> report;

    ui::Window* View() const {
        if (preview) return preview.get();
        return report.get();
    }
};

}  // namespace dialogshell
