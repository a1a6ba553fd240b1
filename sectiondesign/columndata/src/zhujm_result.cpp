// The column result: assignment, the modified test, binding and the result
// file.

#include "sectiondesign/zhujm_result.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <calcframe/text_file.h>

#include "sectiondesign/detail/record_reader.h"
#include "sectiondesign/liangjm_file.h"
#include "sectiondesign/zhujm_file.h"

using calcframe::TextFile;
using sectiondesign::detail::kLineBuffer;
using sectiondesign::detail::RecordReader;

namespace {

// Version of the result file the writer produces.
constexpr int kResultVersion = 1;

}  // namespace

int CZhuJMResult::operator=(const CZhuJMResult& other) {
    // Without this test a self-assignment would empty XuanJinList before copying from it.
    if (this == &other) return 1;
    CJsResultBase::operator=(other);
    // Only the pointer is copied, so both results then refer to the same column data, which
    // neither owns.
    pData = other.pData;
    vsWan = other.vsWan;
    vsJian = other.vsJian;
    std::copy(std::begin(other.fSpare), std::end(other.fSpare), fSpare);
    AsReqShang = other.AsReqShang;
    AsReqXia = other.AsReqXia;
    AsReqZuo = other.AsReqZuo;
    AsReqYou = other.AsReqYou;
    Avx = other.Avx;
    Avy = other.Avy;
    std::copy(std::begin(other.dSpare), std::end(other.dSpare), dSpare);
    AsAll = other.AsAll;
    Av = other.Av;
    nXuanJinNum = other.nXuanJinNum;
    nReserved2 = other.nReserved2;
    XuanJinList.clear();
    // The list entries are newly constructed and so start with a null pResult, while the
    // assignment to XuanJin below leaves that object's own pResult in place.
    for (const CZhuXuanJinRes& selection : other.XuanJinList) XuanJinList.push_back(selection);
    XuanJin = other.XuanJin;
    nLieFengDir = other.nLieFengDir;
    nJSStatus = other.nJSStatus;
    nXJStatus = other.nXJStatus;
    SecRes = other.SecRes;
    dCrackAte = other.dCrackAte;
    dCrackRhoTe = other.dCrackRhoTe;
    dSigmaPc = other.dSigmaPc;
    bKangLieRaised = other.bKangLieRaised;
    bChaoJin = other.bChaoJin;
    ApAllow = other.ApAllow;
    ApKangLie = other.ApKangLie;
    dTendonD = other.dTendonD;
    return 1;
}

int CZhuJMResult::bModified() {
    // The current selection is linked to this result's data before it is compared. With no stored
    // selection there is nothing to compare against, and the answer is 0.
    XuanJin.pData = pData;
    if (XuanJinList.empty()) return 0;
    return (XuanJin == XuanJinList.front()) ? 0 : 1;
}

int CZhuJMResult::AttachData(CZhuJMData* data) {
    pData = data;
    int bound = 0;
    for (CZhuXuanJinRes& selection : XuanJinList) {
        // Binding stops after nXuanJinNum entries even if the list is longer: with a count of 2
        // and three entries, the third keeps its previous pData. The current selection is bound in
        // either case.
        if (bound++ >= nXuanJinNum) break;
        selection.pData = data;
    }
    XuanJin.pData = data;
    return 1;
}

int CZhuJMResult::SaveData(TextFile* f) const {
    if (!f) return 0;
    // The fifth value is the file version. The loader uses it to decide whether to expect the
    // closing line with the crack direction and stresses, so a change to that line needs the
    // version considered too.
    f->Printf("%f,%f,%f,%f,%d\n", fSpare[0], fSpare[1], fSpare[2], fSpare[3], kResultVersion);
    f->Printf("%d,%d,%d\n", nJSStatus, nXJStatus, nBianHaoMode);
    f->Printf("%f,%f,%f,%f\n", AsReqShang, AsReqXia, AsReqZuo, AsReqYou);
    f->Printf("%f,%f,%f,%f\n", Avx, Avy, dSpare[0], dSpare[1]);
    f->Printf("%f,%f\n", AsAll, Av);
    // The count written is the list's, so the records that follow match it.
    f->Printf("%d,%d,%f,%f\n", static_cast<int>(XuanJinList.size()), nReserved2, SecRes.m_dFirst[3],
              SecRes.m_dFirst[2]);
    // The order from here on is fixed, since the loader reads the same sequence back: stored
    // selections, current selection, vsWan, vsJian.
    for (const CZhuXuanJinRes& selection : XuanJinList) selection.SaveData(f);
    XuanJin.SaveData(f);
    vsWan.SaveData(f);
    vsJian.SaveData(f);
    f->Printf("%d,%f,%f,%f,%d\n", nLieFengDir, dSigmaPc, SecRes.m_dMaterial[3], SecRes.m_dMaterial[4],
              bKangLieRaised);
    return 1;
}

int CZhuJMResult::LoadData(TextFile* f) {
    if (!f) return 0;
    // Everything is read into this copy, and the object itself is assigned only after the last
    // read succeeds, so each early return 0 leaves it untouched.
    CZhuJMResult scratch(*this);
    // The copy keeps what assignment leaves; the stored fields not copied
    // are taken over too.
    scratch.nBianHaoMode = nBianHaoMode;
    RecordReader r(f, kLineBuffer);
    int version = 0;
    r.Scan("%f,%f,%f,%f,%d", &scratch.fSpare[0], &scratch.fSpare[1], &scratch.fSpare[2], &scratch.fSpare[3],
           &version);
    r.Scan("%d,%d,%d", &scratch.nJSStatus, &scratch.nXJStatus, &scratch.nBianHaoMode);
    r.Scan("%g,%g,%g,%g", &scratch.AsReqShang, &scratch.AsReqXia, &scratch.AsReqZuo, &scratch.AsReqYou);
    r.Scan("%g,%g,%g,%g", &scratch.Avx, &scratch.Avy, &scratch.dSpare[0], &scratch.dSpare[1]);
    r.Scan("%g,%g", &scratch.AsAll, &scratch.Av);
    int count = 0;
    r.Scan("%d,%d,%g,%g", &count, &scratch.nReserved2, &scratch.SecRes.m_dFirst[3], &scratch.SecRes.m_dFirst[2]);
    // The scans above are not tested one by one; this single check covers them all and must
    // precede any use of count. A count of 0 is valid and gives an empty list.
    if (!r.Complete() || count < 0) return 0;
    scratch.XuanJinList.clear();
    for (int i = 0; i < count; ++i) {
        CZhuXuanJinRes selection;
        if (!selection.LoadData(f)) return 0;
        scratch.XuanJinList.push_back(std::move(selection));
    }
    // Keeps the number equal to the list size, which AttachData relies on to reach every entry.
    scratch.nXuanJinNum = count;
    // Starts from the present selection, so whatever its record does not store survives the load;
    // the list entries above start from defaults instead.
    CZhuXuanJinRes current = scratch.XuanJin;
    if (!current.LoadData(f)) return 0;
    // Read selections carry no data link until the result is bound again.
    current.pData = nullptr;
    scratch.XuanJin = current;
    if (!scratch.vsWan.LoadData(f) || !scratch.vsJian.LoadData(f)) return 0;
    // A version 0 file has no closing line. The crack direction, the stresses and the raised flag
    // then keep the values this result held before the load.
    if (version > 0) {
        RecordReader last(f, kLineBuffer);
        last.Scan("%d,%g,%g,%g,%d", &scratch.nLieFengDir, &scratch.dSigmaPc, &scratch.SecRes.m_dMaterial[3],
                  &scratch.SecRes.m_dMaterial[4], &scratch.bKangLieRaised);
        if (!last.Complete()) return 0;
    }
    CZhuJMData* data = pData;
    *this = scratch;
    // Assignment leaves the mark mode out, so the value read from the file has to be carried over
    // separately.
    nBianHaoMode = scratch.nBianHaoMode;
    pData = data;
    return 1;
}

int CZhuJMResult::SaveData(const std::string& path) {
    // The whole text is built in memory before the file at the path is touched, and the return
    // value is that of the final write.
    auto memory = TextFile::ToMemory();
    SetBiaoShi(memory.get(), sectiondesign::kZhuJMTag);
    memory->Printf("%s\n", sectiondesign::kZhuJMResultMark);
    SaveData(memory.get());
    return sectiondesign::WriteMemberFile(path, memory->Bytes());
}

int CZhuJMResult::LoadData(const std::string& path) {
    auto file = TextFile::Open(path, "rt");
    if (!file) return 0;
    using sectiondesign::MemberFileKind;
    // The kind is taken from the bytes before any line is parsed. Only a file recognised as member
    // data is turned away here; a file without a mark goes on to the tag check.
    if (sectiondesign::MemberFileKindOf(file->Bytes(), sectiondesign::kZhuJMDataMark,
                                        sectiondesign::kZhuJMResultMark) == MemberFileKind::Data)
        return 0;
    if (!CheckBiaoShi(file.get(), sectiondesign::kZhuJMTag)) return 0;
    return LoadData(file.get());
}
