// The member base record (with the settings block it carries), the member
// note file, the pile force record, the pile record, the pile support
// record and both exchange files on arbitrary bytes: a record that is taken
// is written again, read back and written equal, and a pile taken runs its
// m method and support stiffness. The settings block is reached through the
// base record alone: writing its five grade blocks is the cost of a run.
// The input's head comment picks the reader (HeadOf).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <calcframe/messages.h>
#include <calcframe/text_file.h>
#include <winport/text_file.h>

#include <piermodel/pdqw_jiegouduan.h>

#include "piercalc/gz_js_base_gj.h"
#include "piercalc/js_base_zhuang.h"
#include "piercalc/pile_exchange.h"

namespace {

class Member : public CGzJsBase_GJ {
public:
    using CGzJsBase_GJ::LoadData;
    using CGzJsBase_GJ::SaveData;
    int LoadData(const std::string&) override { return 0; }
    int SaveData(const std::string&) override { return 0; }
    int Pdqw_to_JsData(CPDQWGongCheng*, CPDQWFangAn*, int, int, int) override { return 0; }
};

template <class Data, class Load, class Save>
void RoundTrip(const std::string& bytes, Load load, Save save) {
    Data data;
    auto in = calcframe::TextFile::FromBytes(bytes);
    if (load(data, in.get()) != 1) return;
    auto out = calcframe::TextFile::ToMemory();
    save(data, out.get());
    Data again;
    auto back = calcframe::TextFile::FromBytes(out->Bytes());
    if (load(again, back.get()) != 1) std::abort();
    auto second = calcframe::TextFile::ToMemory();
    save(again, second.get());
    if (second->Bytes() != out->Bytes()) std::abort();
}

template <class Data>
void RecordRoundTrip(const std::string& bytes) {
    RoundTrip<Data>(
        bytes, [](Data& d, calcframe::TextFile* f) { return d.LoadData(f); },
        [](Data& d, calcframe::TextFile* f) { d.SaveData(f); });
}

// The pile record or the support record (`Load`, `Save`) round trip; a pile
// taken runs its m method and support stiffness.
template <class Load, class Save>
void PileRoundTrip(const std::string& bytes, Load load, Save save) {
    CJsBase_Zhuang pile;
    auto in = calcframe::TextFile::FromBytes(bytes);
    if ((pile.*load)(in.get()) != 1) return;
    auto out = calcframe::TextFile::ToMemory();
    (pile.*save)(out.get());
    CJsBase_Zhuang again;
    auto back = calcframe::TextFile::FromBytes(out->Bytes());
    if ((again.*load)(back.get()) != 1) std::abort();
    auto second = calcframe::TextFile::ToMemory();
    (again.*save)(second.get());
    if (second->Bytes() != out->Bytes()) std::abort();
    pile.Calc_T();
    pile.Js_SupportXS();
}

// A private folder for the exchange files, removed at exit; in memory where
// the system has a memory file system, so that the files' atomic commits
// flush no disk.
class Folder {
public:
    Folder() {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "piercalc-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~Folder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The input as the exchange file `extension` of a list of two piles: a
// list taken is written, read back and written equal.
void ExchangeRoundTrip(const std::string& bytes, const std::string& extension) {
    static const Folder scratch;
    const std::string& folder = scratch.path();
    if (folder.empty()) return;
    CPDQWJieGouDuan segment;
    auto list = [&](const std::string& stem) {
        auto l = std::make_unique<CGzJs_Liang_To_Pile>();
        l->m_strFileStem = folder + stem;
        l->m_pJieGouDuan = &segment;
        l->m_nZhuangNum = 2;
        return l;
    };
    const bool support = extension == ".zcs";
    auto load = [&](CGzJs_Liang_To_Pile& l) { return support ? l.LoadData_ZCS() : l.LoadData_ZNL(); };
    auto save = [&](CGzJs_Liang_To_Pile& l) { return support ? l.SaveData_ZCS() : l.SaveData_ZNL(); };
    auto written = [&](const std::string& stem) {
        std::string text;
        winport::ReadFileBytes(folder + stem + extension, text);
        return text;
    };
    if (!winport::WriteFileAtomic(folder + "in" + extension, bytes)) return;
    auto first = list("in");
    if (load(*first) != 1) return;
    first->m_strFileStem = folder + "out";
    if (save(*first) != 1) std::abort();
    auto second = list("out");
    if (load(*second) != 1) std::abort();
    second->m_strFileStem = folder + "again";
    if (save(*second) != 1 || written("again") != written("out")) std::abort();
}

}  // namespace

// The records' head comments: an input with one goes to that record's
// reader, one without to the readers of the records that have none (the
// note file, the force record and the force file), so that a run costs one
// reader and not all of them.
enum class Head { kMember, kPile, kSupport, kSupportFile, kNone };

Head HeadOf(std::string_view text) {
    if (text.starts_with("##CGzJsBase_GJ")) return Head::kMember;
    if (text.starts_with("##JsBase_Zhuang_in_Liang")) return Head::kSupport;
    if (text.starts_with("##JsBase_Zhuang")) return Head::kPile;
    const std::size_t line = text.find('\n');
    if (line != std::string_view::npos && text.substr(line + 1).starts_with("##JsBase_Zhuang_in_Liang"))
        return Head::kSupportFile;
    return Head::kNone;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    using Record = int (CJsBase_Zhuang::*)(calcframe::TextFile*);
    switch (HeadOf(text)) {
    case Head::kMember: RecordRoundTrip<Member>(text); break;
    case Head::kPile:
        PileRoundTrip(text, static_cast<Record>(&CJsBase_Zhuang::LoadData),
                      static_cast<Record>(&CJsBase_Zhuang::SaveData));
        break;
    case Head::kSupport:
        PileRoundTrip(text, static_cast<Record>(&CJsBase_Zhuang::LoadData_in_Liang),
                      static_cast<Record>(&CJsBase_Zhuang::SaveData_in_Liang));
        break;
    case Head::kSupportFile: ExchangeRoundTrip(text, ".zcs"); break;
    case Head::kNone:
        RecordRoundTrip<CPaiJiaNeiLiData>(text);
        RoundTrip<Member>(
            text, [](Member& d, calcframe::TextFile* f) { return d.LoadNote(f); },
            [](Member& d, calcframe::TextFile* f) { d.SaveNote(f); });
        ExchangeRoundTrip(text, ".znl");
        break;
    }
    calcframe::ResetMessageState();
    return 0;
}
