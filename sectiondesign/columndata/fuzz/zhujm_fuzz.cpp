// Fuzz target of the column files ("ZhuJM20"): the bytes as a member data
// body and as a result file, after the tag line when they have one. A body
// or result that was read is written and must read back to the same bytes;
// a refused one leaves the object as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calcframe/tag_line.h"
#include "calcframe/text_file.h"
#include "sectiondesign/zhujm_data.h"
#include "sectiondesign/zhujm_file.h"
#include "sectiondesign/zhujm_result.h"

namespace {

// A reader after the tag line, or over the whole bytes without one.
std::unique_ptr<calcframe::TextFile> AfterTag(const std::string& bytes) {
    auto file = calcframe::TextFile::FromBytes(bytes);
    if (calcframe::CheckTagLine(file.get(), sectiondesign::kZhuJMTag) == 1) return file;
    return calcframe::TextFile::FromBytes(bytes);
}

template <class T>
std::string Saved(T& object) {
    auto out = calcframe::TextFile::ToMemory();
    object.SaveData(out.get());
    return out->Bytes();
}

void DataRoundTrip(const std::string& bytes) {
    CColuYYLData prestress;
    CZhuJMData member;
    member.pYYLData = &prestress;
    const std::string before = Saved(member);
    auto file = AfterTag(bytes);
    if (member.LoadData(file.get()) != 1) {
        if (Saved(member) != before) std::abort();
        return;
    }
    const std::string first = Saved(member);
    CColuYYLData prestressAgain;
    CZhuJMData again;
    again.pYYLData = &prestressAgain;
    auto back = calcframe::TextFile::FromBytes(first);
    if (again.LoadData(back.get()) != 1 || Saved(again) != first) std::abort();
}

void ResultRoundTrip(const std::string& bytes) {
    CZhuJMResult result;
    const std::string before = Saved(result);
    auto file = AfterTag(bytes);
    if (result.LoadData(file.get()) != 1) {
        if (Saved(result) != before) std::abort();
        return;
    }
    const std::string first = Saved(result);
    CZhuJMResult again;
    auto back = calcframe::TextFile::FromBytes(first);
    if (again.LoadData(back.get()) != 1 || Saved(again) != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    DataRoundTrip(bytes);
    ResultRoundTrip(bytes);
    return 0;
}
