// Every member class's record reader on arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <calcframe/text_file.h>

#include "spacekernel/gou_jian3d.h"

namespace {

template <class Member>
void LoadAll(const std::string& bytes) {
    auto file = calcframe::TextFile::FromBytes(bytes);
    Member member;
    // One member takes every record in turn, so later records load over the state left by earlier
    // ones; the first result other than 1 ends the run.
    while (file->BytesLeft() > 0 && member.LoadData(file.get()) == 1) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built with an explicit size, so zero bytes in the input are kept.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    LoadAll<CGouJian3D>(bytes);
    LoadAll<CGjPoint3D>(bytes);
    LoadAll<CGjLine3D>(bytes);
    LoadAll<CGjTri3D>(bytes);
    LoadAll<CGjPolygon3D>(bytes);
    LoadAll<CGjTriMesh>(bytes);
    LoadAll<CGjTriSolid>(bytes);
    return 0;
}
