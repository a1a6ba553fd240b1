// Fuzz target of the flexural member files ("LiangJM20"): the bytes as a
// member data file and as a result file, after the tag line when they have
// one. A data part that was read is written and must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calcframe/tag_line.h"
#include "calcframe/text_file.h"
#include "sectiondesign/liang_jm_data.h"
#include "sectiondesign/liangjm_file.h"
#include "sectiondesign/liang_jm_result.h"

namespace {

// A reader after the tag line, or over the whole bytes without one.
std::unique_ptr<calcframe::TextFile> AfterTag(const std::string& bytes) {
    auto file = calcframe::TextFile::FromBytes(bytes);
    if (calcframe::CheckTagLine(file.get(), sectiondesign::kLiangJMTag) == 1) return file;
    return calcframe::TextFile::FromBytes(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    sectiondesign::LiangJMKindOf(bytes);
    {
        auto file = AfterTag(bytes);
        CBeamYYLData prestress;
        CLiangJMData member;
        member.m_pYYLData = &prestress;
        if (member.LoadData(file.get()) == 1) {
            auto out = calcframe::TextFile::ToMemory();
            if (member.SaveData(out.get()) != 1) std::abort();
            auto back = calcframe::TextFile::FromBytes(out->Bytes());
            CBeamYYLData prestressAgain;
            CLiangJMData again;
            again.m_pYYLData = &prestressAgain;
            if (again.LoadData(back.get()) != 1) std::abort();
        }
    }
    auto file = AfterTag(bytes);
    CLiangJMResult result;
    result.LoadData(file.get());
    return 0;
}
