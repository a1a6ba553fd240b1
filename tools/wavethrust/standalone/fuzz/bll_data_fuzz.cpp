// Fuzz target of the stand-alone wave-force data file as the tool takes it:
// read the bytes; a file the load would take (whole, every number finite)
// is written and must read back, then checked and, when the check passes,
// calculated and drawn.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <calcframe/base_sgt.h>
#include <calcframe/field_scan.h>
#include <calcframe/messages.h>
#include <calcframe/text_file.h>

#include "wavethrust/bll_tool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace wavethrust;
    calcframe::ResetMessageState();
    CBoLangLiToolData data;
    {
        calcframe::NonFiniteWatch nonFinite;
        auto file = calcframe::TextFile::FromBytes(std::string(reinterpret_cast<const char*>(bytes), size));
        if (data.ReadFile(file.get()) != 1 || !nonFinite.First().empty()) return 0;
    }
    auto out = calcframe::TextFile::ToMemory();
    data.WriteFile(out.get());
    CBoLangLiToolData back;
    auto again = calcframe::TextFile::FromBytes(out->Bytes());
    if (back.ReadFile(again.get()) != 1) std::abort();

    CBoLangLiToolRes result;
    CBoLangLiToolJiSuan calc;
    calc.m_pData = &data;
    calc.m_pResult = &result;
    if (calc.CheckData() == 1 && calc.JiSuan() == 1) {
        CBase_SGT canvas;
        calc.CreateJt(0, &canvas);
    }
    calcframe::ResetMessageState();
    return 0;
}
