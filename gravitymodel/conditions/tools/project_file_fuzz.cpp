// Fuzz target: the wharf project file and the crane and operating-condition
// records read from arbitrary bytes, then written back.

#include <cstddef>
#include <cstdint>
#include <string>

#include <calcframe/text_file.h>

#include "gravitymodel/gongcheng.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    gravitymodel::CMTGongCheng project;
    auto file = calcframe::TextFile::FromBytes(bytes);
    project.Load_Data(file.get());
    auto out = calcframe::TextFile::ToMemory();
    project.Save_Data(out.get());

    gravitymodel::CMTGongYiTiaoJian block;
    auto blockFile = calcframe::TextFile::FromBytes(bytes);
    block.Load_Data(blockFile.get());
    block.Save_Data(out.get());
    return 0;
}
