#include "elemsolver/fem_fun.h"

#include <memory>
#include <string>

#include "elemsolver/fem_messages.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::string elemsolver::FemBlockFileName(int k) { return "yq_tmp" + std::to_string(k) + ".stf"; }

CFemFun::CFemFun(const CFemFun& other) : m_fTol(other.m_fTol), m_nAbort(other.m_nAbort.load()) {
    m_workFolder.SetWorkPath(other.m_workFolder.RecordedWorkPath());
}

CFemFun& CFemFun::operator=(const CFemFun& other) {
    m_fTol = other.m_fTol;
    m_nAbort = other.m_nAbort.load();
    return *this;
}

int CFemFun::Out_ErrorU_Msg(int, double*) { return 0; }

int CFemFun::ReadStiffFile(double* buf, int count, int k) {
    if (k < 1) {
        tell_js_msg(0, "刚度阵文件序号错误!");
        return 0;
    }
    const std::string path = m_workFolder.FilePath(elemsolver::FemBlockFileName(k));
    if (path.empty()) return 0;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return 0;
    if (std::fread(buf, sizeof(double), static_cast<std::size_t>(count), file.get()) !=
        static_cast<std::size_t>(count)) {
        tell_js_msg(201, "读刚度阵文件第%d块时出错 !", k);
        return 0;
    }
    return 1;
}

int CFemFun::WriteStiffFile(const double* buf, int count, int k) {
    if (k < 1) {
        tell_js_msg(0, "刚度阵文件序号错误!");
        return 0;
    }
    const std::string path = m_workFolder.FilePath(elemsolver::FemBlockFileName(k));
    if (path.empty()) return 0;
    const File file(std::fopen(path.c_str(), "wb+"));
    if (!file) return 0;
    const std::size_t written =
        std::fwrite(buf, sizeof(double), static_cast<std::size_t>(count), file.get());
    return std::fflush(file.get()) == 0 ? static_cast<int>(written) : 0;
}
