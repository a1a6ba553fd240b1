/*
 * Holds the process-wide settings and counters, and the setters that bring folder paths into one
 * form before storing them. They are plain globals without a lock.
 */
#include "calcframe/globals.h"

#include <winport/paths.h>

std::string G_strWorkPath;
std::string G_strExePath;
int G_guifan = 2011;
float G_HightText = 1;
float G_RatioText = 1;
int JS_OpenFileNum = 0;
int JS_ERROR_CODE = 0;

namespace {

int g_forOcxUse = 0;

std::string AsOneSlashFolder(std::string_view path) {
    // An empty path stays empty. Extra trailing slashes go, but a lone "/" is kept as the root.
    if (path.empty()) return {};
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    return winport::AsFolder(path);
}

}  // namespace

void SetForOcxUse(int flag) { g_forOcxUse = flag; }

namespace calcframe {

int ForOcxUse() { return g_forOcxUse; }

void SetWorkPath(std::string_view path) { G_strWorkPath = AsOneSlashFolder(path); }
void SetExePath(std::string_view path) { G_strExePath = AsOneSlashFolder(path); }

void SetExePathFromModule(const void* address) {
    G_strExePath = winport::FolderOf(winport::ModulePathOf(address));
}

}  // namespace calcframe
