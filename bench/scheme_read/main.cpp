// The scheme reader on the default scheme (29 KB, 4 700 lines): one read
// must take well under a millisecond in a release build (goal < 1 ms). The
// peer is the least any reader of these bytes does: splitting them into
// lines and the lines into numbers with strtod.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <calcframe/text_file.h>
#include <winport/text_file.h>

#include "gravitymodel/grqw_fangan.h"

namespace {

constexpr int kReads = 200;
constexpr double kGoalMs = 1.0;

double PeerSum(const std::string& bytes) {
    double sum = 0;
    const char* p = bytes.c_str();
    const char* end = p + bytes.size();
    while (p < end) {
        char* next = nullptr;
        const double value = std::strtod(p, &next);
        if (next == p) {
            ++p;
        } else {
            sum += value;
            p = next;
        }
    }
    return sum;
}

}  // namespace

int main() {
    std::string bytes;
    if (!winport::ReadFileBytes(SCHEME_FILE, bytes)) {
        std::fprintf(stderr, "scheme_read: cannot read %s\n", SCHEME_FILE);
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    int read = 0;
    const auto start = Clock::now();
    for (int i = 0; i < kReads; ++i) {
        gravitymodel::CGRQWFangAn scheme;
        scheme.CreateData();
        auto file = calcframe::TextFile::FromBytes(bytes);
        read += scheme.Load_Data(file.get());
    }
    const std::chrono::duration<double, std::milli> reader = Clock::now() - start;
    volatile double sink = 0;
    const auto peerStart = Clock::now();
    for (int i = 0; i < kReads; ++i) sink = sink + PeerSum(bytes);
    const std::chrono::duration<double, std::milli> peer = Clock::now() - peerStart;
    const double perRead = reader.count() / kReads;
    std::printf("scheme_read: %zu bytes, %.3f ms per read (goal < %.1f ms), %.1f x the peer (%.3f ms)%s\n",
                bytes.size(), perRead, kGoalMs, reader.count() / peer.count(), peer.count() / kReads,
                read == kReads ? "" : ", a read failed");
    return read == kReads && perRead < kGoalMs ? 0 : 1;
}
