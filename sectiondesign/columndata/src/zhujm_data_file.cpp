// The column member data file: the body lines, the user-defined grades, the
// prestress flag and block and the two options after it. Files of block
// version 0 end after the bar distances, of version 1 after the grades;
// version 2 adds the prestress part, version 3 the small-eccentricity option.

#include <algorithm>
#include <optional>

#include <calcframe/load_fault.h>
#include <calcframe/text_file.h>

#include "sectiondesign/detail/record_reader.h"
#include "sectiondesign/liangjm_file.h"
#include "sectiondesign/zhujm_data.h"
#include "sectiondesign/zhujm_file.h"

using calcframe::TextFile;
using sectiondesign::detail::kLineBuffer;
using sectiondesign::detail::RecordReader;

int CZhuNeiLi::SaveData(TextFile* f) const {
    if (!f) return 0;
    f->Printf("%f,%f,%f,%f,%f\n", fValue[0], fValue[1], fValue[2], fValue[3], fValue[4]);
    return 1;
}

int CZhuNeiLi::LoadData(TextFile* f) {
    if (!f) return 0;
    RecordReader r(f, kLineBuffer);
    return r.Scan("%f,%f,%f,%f,%f", &fValue[0], &fValue[1], &fValue[2], &fValue[3], &fValue[4]) ? 1 : 0;
}

int CZhuJMData::SaveData(TextFile* f) {
    if (!f) return 0;
    f->Printf("%d,%d\n", bJianJS, bZhengJMJS);
    f->Printf("%d\n", nBanBen);
    f->Printf("%d,%d,%d,%d\n", nGouJianType, nJMType, nKangZhenDengJi, nReserved1);
    f->Printf("%d,%d\n", bDuiChengPJ, bFullMinPJ);
    f->Printf("%f,%f\n", fL0, fCover);
    f->Printf("%d,%d,%d,%d\n", nGJZhiShu, nZJGrade, nGJGrade, nCGrade);
    f->Printf("%d,%d\n", bKangZhen, nReserved3);
    f->Printf("%f,%f,%f,%f,%f\n", fN, fM1, fM2, fV1, fV2);
    f->Printf("%d,%f,%f\n", nNeiLiNum, fNq, fMq2);
    f->Printf("%f,%f\n", fB, fH);
    f->Printf("%f,%f\n", fD, fd);
    f->Printf("%d,%d\n", nReserved2, bSideGouZao);
    f->Printf("%d,%d,%d\n", nZJDiaMin, nZJDia1, nZJDia2);
    f->Printf("%d,%d,%d\n", nGJDiaMin, nGJDia, nGJDiaMax);
    f->Printf("%d,%d,%d\n", nGJJianJuMin, nGJJianJu, nGJJianJuMax);
    f->Printf("%f,%d\n", fAsFactor, nPJFangXiang);
    f->Printf("%f,%f,%f,%f,%f\n", fEa, fRouMin, fSGGYXS, fJianKuaBi, fKangZhenXS);
    for (int i = 0; i < nNeiLiNum && i < kMaxNeiLi; ++i) {
        NeiLi1[i].SaveData(f);
        NeiLi2[i].SaveData(f);
    }
    f->Printf("%d,%f\n", bLieFeng, fWLim);
    f->Printf("%f,%f,%f\n", fAlfa1, fAlfa2, fAlfa3);
    f->Printf("%f\n", fMq);
    f->Printf("%f,%f,%f,%f,%d\n", asXia, asShang, asZuo, asYou, kBlockVersion);
    CustomRC.Save(f);
    const bool withBlock = bYYL && pYYLData;
    f->Printf("%d\n", withBlock ? 1 : 0);
    // A prestressed member without its record cannot be stored whole: the
    // flag is written 0 so the body still reads back, and the write fails.
    int result = bYYL && !pYYLData ? 0 : 1;
    if (withBlock) result = pYYLData->SaveData(f);
    if (!withBlock || result > 0) f->Printf("%d\n", bLieFengPJ);
    f->Printf("%d\n", nXiaoPianYa);
    return result;
}

namespace {

// Notes why a part of the file was refused, naming the line.
void NoteRefusal(CZhuJMData& d, const std::string& fault, bool newer = false) {
    d.m_strLoadFault = fault;
    d.m_bLoadNewer = newer;
}

// The lines up to the bar distances into the data; the block version, or
// −1 when the file ended early or a count or the version is out of range.
int LoadZhuJMLines(CZhuJMData& d, TextFile* f) {
    RecordReader r(f, kLineBuffer);
    r.Scan("%d,%d", &d.bJianJS, &d.bZhengJMJS);
    r.Scan("%d", &d.nBanBen);
    r.Scan("%d,%d,%d,%d", &d.nGouJianType, &d.nJMType, &d.nKangZhenDengJi, &d.nReserved1);
    r.Scan("%d,%d", &d.bDuiChengPJ, &d.bFullMinPJ);
    r.Scan("%f,%f", &d.fL0, &d.fCover);
    r.Scan("%d,%d,%d,%d", &d.nGJZhiShu, &d.nZJGrade, &d.nGJGrade, &d.nCGrade);
    r.Scan("%d,%d", &d.bKangZhen, &d.nReserved3);
    r.Scan("%f,%f,%f,%f,%f", &d.fN, &d.fM1, &d.fM2, &d.fV1, &d.fV2);
    r.Scan("%d,%f,%f", &d.nNeiLiNum, &d.fNq, &d.fMq2);
    if (r.Complete() && (d.nNeiLiNum < 0 || d.nNeiLiNum > CZhuJMData::kMaxNeiLi))
        r.Refuse(calcframe::CountOutOfRangeText(*f, d.nNeiLiNum, 0, CZhuJMData::kMaxNeiLi));
    r.Scan("%f,%f", &d.fB, &d.fH);
    r.Scan("%f,%f", &d.fD, &d.fd);
    r.Scan("%d,%d", &d.nReserved2, &d.bSideGouZao);
    r.Scan("%d,%d,%d", &d.nZJDiaMin, &d.nZJDia1, &d.nZJDia2);
    r.Scan("%d,%d,%d", &d.nGJDiaMin, &d.nGJDia, &d.nGJDiaMax);
    r.Scan("%d,%d,%d", &d.nGJJianJuMin, &d.nGJJianJu, &d.nGJJianJuMax);
    r.Scan("%f,%d", &d.fAsFactor, &d.nPJFangXiang);
    d.fAsFactor = 1.0f;
    r.Scan("%f,%f,%f,%f,%f", &d.fEa, &d.fRouMin, &d.fSGGYXS, &d.fJianKuaBi, &d.fKangZhenXS);
    if (!r.Complete()) {
        if (!r.Fault().empty()) NoteRefusal(d, r.Fault());
        return -1;
    }
    for (int i = 0; i < d.nNeiLiNum; ++i)
        if (!d.NeiLi1[i].LoadData(f) || !d.NeiLi2[i].LoadData(f)) return -1;
    RecordReader tail(f, kLineBuffer);
    tail.Scan("%d,%f", &d.bLieFeng, &d.fWLim);
    tail.Within(d.bLieFeng, 1, 0, 1);
    tail.Scan("%f,%f,%f", &d.fAlfa1, &d.fAlfa2, &d.fAlfa3);
    tail.Scan("%f", &d.fMq);
    int version = 0;
    tail.Scan("%f,%f,%f,%f,%d", &d.asXia, &d.asShang, &d.asZuo, &d.asYou, &version);
    if (!tail.Complete()) {
        if (!tail.Fault().empty()) NoteRefusal(d, tail.Fault());
        return -1;
    }
    if (version > CZhuJMData::kBlockVersion) {
        NoteRefusal(d, "第" + std::to_string(f->LinesRead()) + "行：" +
                           calcframe::NewerVersionText(version, CZhuJMData::kBlockVersion), true);
        return -1;
    }
    // The writer writes version 3; 0 to 2 are the older layouts this reader
    // still takes (a file of version 0 ends here).
    if (!tail.Within(version, 5, 0, CZhuJMData::kBlockVersion)) {
        NoteRefusal(d, tail.Fault());
        return -1;
    }
    return version;
}

// A switch or option line of one whole number within low…high into `value`.
bool LoadOption(RecordReader& r, int& value, int low, int high) {
    if (!r.Next()) return false;
    if (calcframe::vsscanf(r.Line(), "%d", &value) != 1) {
        r.Refuse(calcframe::ReadStopText(r.File()));
        return false;
    }
    return r.Within(value, 1, low, high);
}

// The parts after the bar distances: 1, or 0 when a part is missing or
// refused or the prestress block fails.
int LoadZhuJMBlocks(CZhuJMData& d, TextFile* f, int version) {
    if (version == 0) return 1;
    CCustomJMData::Refusal refusal;
    if (!d.CustomRC.Load(f, &refusal)) {
        if (!refusal.text.empty()) NoteRefusal(d, refusal.text, refusal.newer);
        return 0;
    }
    if (version <= 1) return 1;
    RecordReader flag(f, kLineBuffer);
    if (!LoadOption(flag, d.bYYL, 0, 1)) {
        if (!flag.Fault().empty()) NoteRefusal(d, flag.Fault());
        return 0;
    }
    if (d.bYYL && (!d.pYYLData || d.pYYLData->LoadData(f) <= 0)) {
        if (d.pYYLData && !d.pYYLData->m_strLoadFault.empty())
            NoteRefusal(d, d.pYYLData->m_strLoadFault, d.pYYLData->m_bLoadNewer);
        return 0;
    }
    RecordReader options(f, kLineBuffer);
    const bool taken = LoadOption(options, d.bLieFengPJ, 0, 1) &&
                       (version < 3 || LoadOption(options, d.nXiaoPianYa, 0, 1));
    if (!taken && !options.Fault().empty()) NoteRefusal(d, options.Fault());
    return taken ? 1 : 0;
}

}  // namespace

int CZhuJMData::LoadData(TextFile* f) {
    if (!f) return 0;
    // Read into copies (the prestress record too), taken over only whole.
    CZhuJMData loaded(*this);
    std::optional<CColuYYLData> record;
    if (pYYLData) {
        record = *pYYLData;
        loaded.pYYLData = &*record;
    }
    const int version = LoadZhuJMLines(loaded, f);
    if (version < 0 || !LoadZhuJMBlocks(loaded, f, version)) {
        m_strLoadFault = loaded.m_strLoadFault;
        m_bLoadNewer = loaded.m_bLoadNewer;
        return 0;
    }
    CColuYYLData* attached = pYYLData;
    *this = loaded;
    pYYLData = attached;
    if (attached) *attached = *record;
    return 1;
}

int CZhuJMData::SaveData(const std::string& path) {
    if (bYYL && !pYYLData) return 0;
    // Written in memory first, so a failed body leaves the file as it was.
    auto memory = TextFile::ToMemory();
    SetBiaoShi(memory.get(), sectiondesign::kZhuJMTag, 1);
    memory->Printf("%s\n", sectiondesign::kZhuJMDataMark);
    if (SaveData(memory.get()) <= 0) return 0;
    return sectiondesign::WriteMemberFile(path, memory->Bytes());
}

int CZhuJMData::LoadData(const std::string& path) {
    auto file = TextFile::Open(path, "rt");
    if (!file) return 0;
    m_strLoadFault.clear();
    m_bLoadNewer = false;
    using sectiondesign::MemberFileKind;
    if (sectiondesign::MemberFileKindOf(file->Bytes(), sectiondesign::kZhuJMDataMark,
                                        sectiondesign::kZhuJMResultMark) == MemberFileKind::Result) {
        m_strLoadFault = "这是计算结果文件，不是数据文件";
        return -1;
    }
    // The copy LoadData reads into is taken over only with every number finite.
    CZhuJMData loaded(*this);
    std::optional<CColuYYLData> record;
    if (pYYLData) {
        record = *pYYLData;
        loaded.pYYLData = &*record;
    }
    std::string fault = calcframe::WatchedReadFault(*file, [&] {
        return CheckBiaoShi(file.get(), sectiondesign::kZhuJMTag, 1) && loaded.LoadData(file.get()) == 1;
    });
    // A body read whole with lines to spare was not read as it was written.
    if (fault.empty()) fault = calcframe::LinesLeftFault(*file);
    if (!fault.empty()) {
        m_bLoadNewer = loaded.m_bLoadNewer;
        m_strLoadFault = loaded.m_strLoadFault.empty() ? fault : loaded.m_strLoadFault;
        return -1;
    }
    CColuYYLData* attached = pYYLData;
    *this = loaded;
    pYYLData = attached;
    if (attached) *attached = *record;
    return 1;
}
