// Fuzz target of the binary FE model file and the result file after it: the
// bytes as a plane frame model (and its results) and as a plate model. A
// model that was read is written and must read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "calcframe/messages.h"
#include "elemsolver/fem_plane_models.h"

namespace {

struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

File Over(std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return File(std::tmpfile());
    return File(fmemopen(bytes.data(), bytes.size(), "rb"));
}

template <class Model>
void ReadModel(std::vector<unsigned char>& bytes, bool withResult) {
    File file = Over(bytes);
    if (!file) return;
    Model model;
    if (model.LoadData(file.get()) != 1) return;
    if (withResult) model.LoadResult(file.get());
    File out(std::tmpfile());
    if (!out || model.SaveData(out.get()) != 1) std::abort();
    std::rewind(out.get());
    Model again;
    if (again.LoadData(out.get()) != 1 || again.m_nodes.size() != model.m_nodes.size() ||
        again.m_elements.size() != model.m_elements.size())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    ReadModel<CFemV2D>(bytes, true);
    ReadModel<CFemH2D>(bytes, false);
    calcframe::ResetMessageState();  // the refusals are listed; keep the list short
    return 0;
}
