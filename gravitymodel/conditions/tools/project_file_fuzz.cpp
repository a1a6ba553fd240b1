// Fuzz target: the wharf project file and the crane and operating-condition
// records read from arbitrary bytes, then written back (a refused project
// has nothing to write: its writer is the defaults', which the seeds cover).

#include <cstddef>
#include <cstdint>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "gravitymodel/gongcheng.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    gravitymodel::CMTGongCheng project;
    auto file = calcframe::TextFile::FromBytes(bytes);
    auto out = calcframe::TextFile::ToMemory();
    if (project.Load_Data(file.get()) == 1) project.Save_Data(out.get());

    gravitymodel::CMTGongYiTiaoJian block;
    auto blockFile = calcframe::TextFile::FromBytes(bytes);
    block.Load_Data(blockFile.get());
    block.Save_Data(out.get());
    // Messages are kept until a calculation clears them: one left from an
    // input would look like a leak to the fuzzer and cost a leak check.
    calcframe::ResetMessageState();
    return 0;
}
