#pragma once
// The run of the irregular slab tool's entry: the code edition 2011 (left
// so), the work path set for the call and restored on every way out, the
// data object made and described, the tool's resources, and the
// calculation shell over the input, figure and table pages; an empty
// "temp/" folder the run made under the work path goes with it. A run that runs out of memory shows one box and answers
// IDCANCEL; an empty work path is refused before anything is written.

#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include <calcframe/globals.h>
#include <calcframe/resources.h>
#include <toolframe/tool_entry_run.h>
#include <winport/message_box.h>
#include <winport/paths.h>

#include "irregularslab/yxb_data.h"

namespace irregularslab {

inline constexpr const char* kYxbEntryCaption = "异形板内力计算";

// The shell's result (IDCANCEL when the run could not start).
template <class InputPage, class FigurePage, class TablePage, class Calc, class Result>
int RunYxbEntry(const char* workPath, const char* title) {
    G_guifan = 2011;
    if (!workPath || !*workPath) {
        winport::MessageBox(nullptr, "工作路径为空，无法进行计算!", kYxbEntryCaption,
                            winport::MB_OK | winport::MB_ICONERROR);
        return winport::IDCANCEL;
    }
    try {
        toolframe::WorkPathGuard guard(workPath);
        auto data = std::make_unique<CYxbData>();
        FillYxbDescriptor(data.get());
        if (title && *title) data->m_strFullName = title;
        calcframe::ResourceScope resources("IrregularSlab");
        Set_DialogShell_ForOcxUse(1);
        // The solver makes its scratch folders under "temp/" and removes
        // them; the folder itself goes when this run made it and left it
        // empty.
        const std::string temp = G_strWorkPath + "temp/";
        const bool tempThere = winport::FolderExists(temp);
        const int result = toolframe::RunToolShell<InputPage, Calc, Result, FigurePage, TablePage>(
            std::move(data), guard, toolframe::ShellMode{});
        std::error_code notEmpty;
        if (!tempThere) std::filesystem::remove(temp, notEmpty);
        return result;
    } catch (const std::bad_alloc&) {
        winport::MessageBox(nullptr, "内存不足，无法进行计算!", kYxbEntryCaption, winport::MB_OK | winport::MB_ICONERROR);
        return winport::IDCANCEL;
    }
}

}  // namespace irregularslab
