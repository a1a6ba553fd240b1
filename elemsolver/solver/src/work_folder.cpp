#include "elemsolver/work_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include <winport/paths.h>

#include "elemsolver/fem_messages.h"
#include "calcframe/globals.h"

namespace elemsolver {

FemWorkFolder::~FemWorkFolder() { Remove(); }

void FemWorkFolder::SetWorkPath(std::string workPath) { workPath_ = std::move(workPath); }

std::string FemWorkFolder::FilePath(const std::string& name) {
    if (folder_.empty()) {
        const std::string workPath = workPath_.empty() ? G_strWorkPath : workPath_;
        if (workPath.empty()) {
            tell_js_msg(201, "工作路径为空，不能创建临时文件 !");
            return {};
        }
        const std::string temp = winport::AsFolder(workPath) + "temp/";
        if (!winport::CreateFolders(temp)) {
            tell_js_msg(201, "不能创建临时文件夹 %s !", temp.c_str());
            return {};
        }
        std::string pattern = temp + "fem_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data())) {
            tell_js_msg(201, "不能创建临时文件夹 %s !", pattern.c_str());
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
    folder_.clear();
}

}  // namespace elemsolver
