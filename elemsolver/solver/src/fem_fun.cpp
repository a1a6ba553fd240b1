#include "elemsolver/fem_fun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <winport/text_file.h>

#include "block_io.h"
#include "elemsolver/fem_messages.h"

namespace {

using File = winport::FilePtr;

struct Descriptor {
    explicit Descriptor(int opened) : fd(opened) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

// The number of leading doubles of buf[0..count) after which every byte is
// zero (-0.0 is not); tested 64 doubles at a time from the end.
std::size_t TrailingZerosStart(const double* buf, std::size_t count) {
    constexpr std::size_t kRun = 64;
    const auto bits = [buf](std::size_t i) {
        std::uint64_t word;
        std::memcpy(&word, buf + i, sizeof word);
        return word;
    };
    std::size_t end = count;
    while (end >= kRun) {
        std::uint64_t any = 0;
        for (std::size_t i = end - kRun; i < end; ++i) any |= bits(i);
        if (any != 0) break;
        end -= kRun;
    }
    while (end > 0 && bits(end - 1) == 0) --end;
    return end;
}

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

int CFemFun::ReadStiffFile(double* buf, elemsolver::SkylineAddress count, int k) {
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

elemsolver::SkylineAddress CFemFun::WriteStiffFile(const double* buf, elemsolver::SkylineAddress count, int k) {
    if (k < 1) {
        tell_js_msg(0, "刚度阵文件序号错误!");
        return 0;
    }
    const std::string path = m_workFolder.FilePath(elemsolver::FemBlockFileName(k));
    if (path.empty()) return 0;
    // The block is written over the file's old bytes and the file then cut
    // to the block: a block file is written several times per solution, and
    // truncating first would make the system drop its cached pages and find
    // new ones every time. Zero bytes at the end of the block that the file
    // does not hold yet (a new file) are left to the file system as a hole:
    // they read as the same zeros, and take no new cached pages.
    const Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    const auto doubles = static_cast<std::size_t>(std::max<elemsolver::SkylineAddress>(count, 0));
    const auto total = doubles * sizeof(double);
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0) {
        elemsolver::BlockWriteFailed(path);
        return 0;
    }
    std::size_t data = TrailingZerosStart(buf, doubles) * sizeof(double);
    if (static_cast<std::size_t>(status.st_size) > data) data = total;
    if (elemsolver::WriteAt(file.fd, buf, data, 0) != data || ::ftruncate(file.fd, static_cast<off_t>(total)) != 0) {
        elemsolver::BlockWriteFailed(path);
        return 0;
    }
    return static_cast<elemsolver::SkylineAddress>(doubles);
}
