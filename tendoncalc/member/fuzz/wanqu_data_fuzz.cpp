// Fuzz target of the flexural member's data file: the bytes are read as
// the member's body (after its tag line when they start with one). A
// refused body leaves the member as it was; a member taken is written and
// must read back to the same bytes, and when the member check passes, the
// preparation, the section properties and the losses run into a document
// that is thrown away.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>

#include "tendoncalc/wanqu_data.h"
#include "tendoncalc/wanqu_jisuan.h"

namespace {

std::string Body(CWanQuData& member) {
    auto out = calcframe::TextFile::ToMemory();
    if (member.SaveData(out.get()) != 1) std::abort();
    return out->Bytes();
}

void Calculate(CWanQuData& member) {
    CWanQuJiSuan calc;
    calc.m_pData = &member;
    calc.Ini_Data();
    CRTF rtf;
    int section = 0;
    if (calc.JiBenCanShu(section, &rtf) == 1) calc.PreLoss(section, &rtf);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    static const std::string defaults = [] {
        CWanQuData fresh;
        return Body(fresh);
    }();
    CWanQuData member;
    auto in = calcframe::TextFile::FromBytes(bytes);
    if (!member.CheckBiaoShi(in.get(), CWanQuData::kTag)) in = calcframe::TextFile::FromBytes(bytes);
    if (member.LoadData(in.get()) != 1) {
        if (Body(member) != defaults) std::abort();
    } else {
        const std::string written = Body(member);
        CWanQuData again;
        auto back = calcframe::TextFile::FromBytes(written);
        if (again.LoadData(back.get()) != 1 || Body(again) != written) std::abort();
        if (*tendoncalc::FirstInvalidMemberField(member) == '\0') Calculate(member);
    }
    calcframe::ResetMessageState();
    return 0;
}
