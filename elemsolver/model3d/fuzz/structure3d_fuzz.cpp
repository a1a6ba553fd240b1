// Fuzz target of the 3D structure file: the bytes as the container's load
// takes them. A model that was read whole is written, read back and written
// again to the same bytes; a linked one is completed and checked as the
// driver does before meshing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "calcframe/messages.h"
#include "elemsolver/fem_data_easy3d.h"

namespace {

struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

File Over(std::string& bytes) {
    if (bytes.empty()) return File(std::tmpfile());
    return File(fmemopen(bytes.data(), bytes.size(), "rb"));
}

std::string Saved(CFemDataEasy3D& model) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&buffer, &size);
    if (!memory) std::abort();
    if (model.SaveFile(memory) != 1) std::abort();
    std::fclose(memory);
    std::string out(buffer, size);
    std::free(buffer);
    return out;
}

bool Empty(const CFemDataEasy3D& m) {
    return m.m_cNode.empty() && m.m_cLine.empty() && m.m_cDomain.empty() && m.m_cLineGJ.empty() &&
           m.m_cMianGJ.empty() && m.m_cSubStruct.empty();
}

void ReadModel(std::string& bytes) {
    File file = Over(bytes);
    if (!file) return;
    CFemDataEasy3D model;
    const int linked = model.LoadFile(file.get());
    if (!linked && Empty(model)) return;  // refused (or an empty model): nothing was read
    std::string written = Saved(model);
    CFemDataEasy3D again;
    File back = Over(written);
    again.LoadFile(back.get());
    if (Saved(again) != written) std::abort();
    if (linked == 1) {
        model.CompleteGeometryInfo();
        model.ShuJian(1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadModel(bytes);
    calcframe::ResetMessageState();  // the refusals are listed; keep the list short
    return 0;
}
