// Fuzz target of the axial member's data file: the bytes are read as the
// member's body (after its tag line when they start with one). A refused
// body leaves the member as it was; a member taken is written and must read
// back to the same bytes, and when the calculation's check passes, the
// parameter step, the run (without a work path) and the report run into a
// document that is thrown away. A printed "nan" or "inf" aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include <calcframe/doc_model.h>
#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>

#include "tendoncalc/zhouxin_data.h"
#include "tendoncalc/zhouxin_jisuan.h"

namespace {

std::string Body(CZhouXinData& member) {
    auto out = calcframe::TextFile::ToMemory();
    if (member.SaveData(out.get()) != 1) std::abort();
    return out->Bytes();
}

void AbortOnNonFinite(const std::string& text) {
    if (text.find("nan") == std::string::npos && text.find("inf") == std::string::npos) return;
    std::fprintf(stderr, "non-finite number printed: %s\n", text.c_str());
    std::abort();
}

void AbortOnNonFinite(const CRTF& rtf) {
    const calcframe::doc::Document doc = rtf.GetDocument();
    for (const calcframe::doc::Block& block : doc.blocks) {
        if (const auto* p = std::get_if<calcframe::doc::Paragraph>(&block)) {
            for (const calcframe::doc::Run& run : p->runs) AbortOnNonFinite(run.text);
            continue;
        }
        for (const calcframe::doc::Row& row : std::get<calcframe::doc::Table>(block).rows)
            for (const calcframe::doc::Cell& cell : row.cells)
                for (const calcframe::doc::Paragraph& p : cell.paragraphs)
                    for (const calcframe::doc::Run& run : p.runs) AbortOnNonFinite(run.text);
    }
}

void Calculate(CZhouXinData& member) {
    CZhouXinJiSuan calc;
    calc.pData = &member;
    if (calc.CheckData() != 1) return;
    calc.Ini_Data();
    calc.JiSuan(&member);
    CRTF rtf;
    calc.CreateJss(0, &rtf);
    AbortOnNonFinite(rtf);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    G_strWorkPath.clear();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    static const std::string defaults = [] {
        CZhouXinData fresh;
        return Body(fresh);
    }();
    CZhouXinData member;
    auto in = calcframe::TextFile::FromBytes(bytes);
    if (!member.CheckBiaoShi(in.get(), CZhouXinData::kTag)) in = calcframe::TextFile::FromBytes(bytes);
    if (member.LoadData(in.get()) != 1) {
        if (Body(member) != defaults) std::abort();
    } else {
        const std::string written = Body(member);
        CZhouXinData again;
        auto back = calcframe::TextFile::FromBytes(written);
        if (again.LoadData(back.get()) != 1 || Body(again) != written) std::abort();
        Calculate(member);
    }
    calcframe::ResetMessageState();
    return 0;
}
