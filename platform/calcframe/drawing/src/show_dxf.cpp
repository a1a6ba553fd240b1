/*
 * Shows a drawing through the installed viewer or, without one, writes it as a DXF and a PNG file
 * into a temporary folder under the work path. Both public show functions end in ShowOrWrite,
 * which returns 1 only if both files were written. One mutex guards the viewer and the remembered
 * folder.
 */
#include "calcframe/show_dxf.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <atomic>
#include <mutex>

#include <winport/format.h>
#include <winport/paths.h>

#include "calcframe/base_sgt.h"
#include "calcframe/chang.h"
#include "calcframe/dxf_render.h"
#include "calcframe/globals.h"
#include "calcframe/messages.h"

namespace calcframe {

namespace {

std::mutex g_mutex;
DxfViewer g_viewer;
std::string g_tempFor;  // work path the folder belongs to
std::string g_temp;
std::atomic<int> g_showCount{0};

int ShowOrWrite(const DXF& dxf, const CChang* field, double fieldScale) {
    DxfViewer viewer;
    {
        // The viewer is copied under the lock and called after its release. RunTempFolder takes
        // the same non-recursive mutex, and so would a viewer that calls SetDxfViewer.
        std::lock_guard<std::mutex> lock(g_mutex);
        viewer = g_viewer;
    }
    if (viewer) return viewer(dxf, field);
    const std::string folder = RunTempFolder();
    if (folder.empty()) return 0;
    const int n = ++g_showCount;
    const std::string dxfPath = folder + winport::Format("show_%d.dxf", n);
    const std::string pngPath = folder + winport::Format("show_%d.png", n);
    RenderOptions options;
    options.margin = 0.05;
    options.underlay = field;
    options.underlayScale = fieldScale;
    if (dxf.Write_MemDxf_To_File(dxfPath, 1) != 1 || WritePng(dxf, pngPath, 1200, 900, options) != 1) return 0;
    Show_JsInfo(winport::Format("图形已写入 %s 和 %s", dxfPath, pngPath));
    return 1;
}

}  // namespace

void SetDxfViewer(DxfViewer viewer) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_viewer = std::move(viewer);
}

bool HasDxfViewer() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return static_cast<bool>(g_viewer);
}

std::string RunTempFolder() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (G_strWorkPath.empty()) return {};
    // The folder is reused while the work path is unchanged and the folder still exists; otherwise
    // a new one is made.
    if (g_tempFor == G_strWorkPath && winport::FolderExists(g_temp)) return g_temp;
    std::string pattern = winport::AsFolder(G_strWorkPath) + "qb-run-XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards.
    if (!winport::FolderExists(G_strWorkPath) || !::mkdtemp(pattern.data())) return {};
    ::chmod(pattern.c_str(), 0700);
    g_tempFor = G_strWorkPath;
    g_temp = pattern + "/";
    return g_temp;
}

}  // namespace calcframe

int Show_DXF(DXF* dxf, int /*flag*/, int /*reserved*/) {
    if (!dxf) return 0;
    return calcframe::ShowOrWrite(*dxf, nullptr, 1.0);
}

int Show_DXF1(CBase_SGT* canvas, CChang* field, int flag, int /*reserved*/) {
    if (!canvas) return 0;
    const CChang* underlay = nullptr;
    // The field is drawn beneath only for flag 0 and when it has nodes.
    if (field && flag == 0 && !field->m_aNode.empty()) {
        float lo = 0, hi = 0;
        if (!(field->m_fMax > field->m_fMin)) field->GetMinMaxZ(lo, hi);
        underlay = field;
    }
    return calcframe::ShowOrWrite(*canvas, underlay, 1000.0);
}
