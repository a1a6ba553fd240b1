/*
 * Gives a calculation a temporary folder of its own, made when a file path is first asked for and
 * deleted with its contents by Remove or the destructor. It goes under the object's work path,
 * else the global one, else the system's temporary folder. FilePath only composes a path and
 * creates no file; an empty result means that the folder could not be made.
 */
#include "elemsolver/work_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <system_error>
#include <vector>

#include <winport/paths.h>

#include "elemsolver/fem_messages.h"
#include "calcframe/globals.h"

namespace elemsolver {

FemWorkFolder::~FemWorkFolder() { Remove(); }

void FemWorkFolder::SetWorkPath(std::string workPath) { workPath_ = std::move(workPath); }

namespace {

// The system's folder for temporary files: $TMPDIR when it names a folder,
// else /tmp/.
std::string SystemTempFolder() {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && *tmp == '/' && winport::FolderExists(tmp)) return winport::AsFolder(tmp);
    return "/tmp/";
}

}  // namespace

std::string FemWorkFolder::FilePath(const std::string& name) {
    if (folder_.empty()) {
        const std::string workPath = workPath_.empty() ? G_strWorkPath : workPath_;
        const std::string parent = workPath.empty() ? SystemTempFolder() : winport::AsFolder(workPath) + "temp/";
        if (!workPath.empty() && !winport::CreateFolders(parent)) {
            tell_js_msg(201, "不能创建临时文件夹 %s（%s）!", parent.c_str(), std::strerror(errno));
            return {};
        }
        std::string pattern = parent + (workPath.empty() ? "quaybench-fem-XXXXXX" : "fem_XXXXXX");
        // mkdtemp writes the final name over the X's, so it needs a writable, terminated copy.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data())) {
            tell_js_msg(201, "不能创建临时文件夹 %s（%s）!", pattern.c_str(), std::strerror(errno));
            return {};
        }
        folder_ = std::string(buffer.data()) + "/";
    }
    return folder_ + name;
}

void FemWorkFolder::Remove() {
    if (folder_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    // With the name cleared, a later FilePath makes a new folder.
    folder_.clear();
}

}  // namespace elemsolver
