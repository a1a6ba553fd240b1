// Fuzz target of the check stages: the bytes are read as a member's body
// (after its tag line when they start with one); a member taken that the
// member check passes has the tools' document composed by both editions
// with every stage switched on. A printed "nan" or "inf" aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>

#include "../../tests/support/stage_members.h"
#include "tendoncalc/wanqu_data.h"
#include "tendoncalc/wanqu_jisuan.h"
#include "tendoncalc/wanqu_jisuan_2011.h"

namespace {

bool PrintsNonFinite(const calcframe::doc::Paragraph& p) {
    for (const calcframe::doc::Run& run : p.runs) {
        if (run.text.find("nan") == std::string::npos && run.text.find("inf") == std::string::npos) continue;
        std::fprintf(stderr, "non-finite number printed: %s\n", run.text.c_str());
        return true;
    }
    return false;
}

template <class Calc>
void Compose(CWanQuData& member) {
    Calc calc;
    calc.m_pData = &member;
    calc.Ini_Data();
    CRTF rtf;
    tendoncalc::testing::ComposeToolOrder(calc, &rtf);
    for (const calcframe::doc::Block& block : rtf.GetDocument().blocks) {
        const auto* p = std::get_if<calcframe::doc::Paragraph>(&block);
        if (p && PrintsNonFinite(*p)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CWanQuData member;
    auto in = calcframe::TextFile::FromBytes(bytes);
    if (!member.CheckBiaoShi(in.get(), CWanQuData::kTag)) in = calcframe::TextFile::FromBytes(bytes);
    if (member.LoadData(in.get()) == 1 && *tendoncalc::FirstInvalidMemberField(member) == '\0') {
        member.bCheckShear = 1;
        member.bCheckConstruction = 1;
        member.bLocalCompression = 1;
        CWanQuData again = member;
        Compose<CWanQuJiSuan>(member);
        Compose<CWanQuJiSuan_2011>(again);
    }
    calcframe::ResetMessageState();
    return 0;
}
