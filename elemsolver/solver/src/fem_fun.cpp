#include "elemsolver/fem_fun.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

#include "elemsolver/fem_messages.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct Descriptor {
    explicit Descriptor(int opened) : fd(opened) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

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
    // The block is written over the file's old bytes and the file then cut
    // to the block: a block file is written several times per solution, and
    // truncating first would make the system drop its cached pages and find
    // new ones every time.
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    if (file.fd < 0) return 0;
    const auto* bytes = reinterpret_cast<const char*>(buf);
    const auto total = static_cast<std::size_t>(std::max(count, 0)) * sizeof(double);
    std::size_t written = 0;
    while (written < total) {
        const ssize_t step = ::pwrite(file.fd, bytes + written, total - written, static_cast<off_t>(written));
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) break;
        written += static_cast<std::size_t>(step);
    }
    if (::ftruncate(file.fd, static_cast<off_t>(written)) != 0) return 0;
    return static_cast<int>(written / sizeof(double));
}
