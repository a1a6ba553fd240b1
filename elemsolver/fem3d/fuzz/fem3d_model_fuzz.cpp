// Fuzz target of the binary model file of a spatial structure and the
// result file after it: a model that was read is written and must read
// back with the same objects.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "calcframe/messages.h"
#include "elemsolver/fem_3d.h"

namespace {

struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, Closer>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    File file(bytes.empty() ? std::tmpfile() : fmemopen(bytes.data(), bytes.size(), "rb"));
    if (file) {
        CFem3D model;
        if (model.LoadData(file.get()) == 1) {
            model.LoadResult(file.get());
            File out(std::tmpfile());
            if (!out || model.SaveData(out.get()) != 1) std::abort();
            std::rewind(out.get());
            CFem3D again;
            if (again.LoadData(out.get()) != 1 || again.m_nodes.size() != model.m_nodes.size() ||
                again.m_elements.size() != model.m_elements.size())
                std::abort();
        }
    }
    calcframe::ResetMessageState();  // the refusals are listed; keep the list short
    return 0;
}
