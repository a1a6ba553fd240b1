// The data file: tag line, control line, basic parameters, reinforcement
// options, spans with sections and loads, cranes with wheels.

#include <memory>
#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>

#include "elasticbedbeam/djl_data.h"

// Writes the input as comma-separated text lines and reads it back without leaving a half-read
// object. Saving and loading both go through WriteData, which loading uses to keep a copy of the
// present input in memory. ReadData parses into a scratch object and hands it to TakeInput only
// when every part was read. The field order in WriteData and ReadData must therefore stay the
// same, line by line.
int CDJLData::SaveData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "wt");
    if (!file) return 0;
    WriteData(*file);
    return file->Close() ? 1 : 0;
}

// Returns 1 when the file was taken, 0 when it could not be opened and -1 when it was opened but
// refused. After a refusal the object holds the input it had before.
int CDJLData::LoadData(const std::string& path) {
    auto file = calcframe::TextFile::Open(path, "rt");
    if (!file) return 0;
    // The copy must be written before ReadData, which replaces the input before the check for
    // non-finite numbers can be made.
    auto before = calcframe::TextFile::ToMemory();
    WriteData(*before);
    calcframe::NonFiniteWatch nonFinite(*file);
    const int read = ReadData(*file);
    if (read == 1 && nonFinite.First().empty()) return 1;
    if (read == 1) {
        // Read whole but with a number that is not finite: the object is
        // put back.
        m_strLoadFault = calcframe::NonFiniteText(nonFinite);
        m_bLoadNewer = false;
        ReadData(*calcframe::TextFile::FromBytes(before->Bytes()));
    } else if (!NoteNewerTag(*file, kTag)) {
        NoteReadStop(*file);
    }
    return -1;
}

int CDJLData::WriteData(calcframe::TextFile& f) const {
    // The tag routine is the base's; it changes nothing of the object.
    const_cast<CDJLData*>(this)->SetBiaoShi(&f, kTag, 1);
    // The span and crane counts tell ReadData how many records to expect, so the loops below must
    // write exactly that many.
    f.Printf("%d,%d,%f,%f,%d,%d,%d\n", m_nBianZai, m_nLeftSupport, m_fLeftSpring, m_fMinDist, m_nNumMenJi, NumKua(),
             m_bApplyNext);
    f.Puts("##    基本控制参数\n");
    const CDJLCanShu& c = m_cCanShu;
    f.Printf("%d,%d,%f,%f,%f,%d,%f,%f\n", c.m_nReserved1, c.m_bZiZhong, c.m_fGama, c.m_fReserved2, c.m_fReserved3,
             c.m_bPeiJin, c.m_fE, c.m_fMju);
    f.Printf("%d,%f,%f,%f,%f\n", c.m_nReserved4, c.m_fGama0, c.m_fGamaF, c.m_fHengZai, c.m_fStep);
    f.Puts("##    配筋信息数据\n");
    m_cPeiJin.SaveData(&f);
    f.Puts("##    各跨信息数据\n");
    for (const auto& span : m_aKua) span->SaveData(&f);
    f.Puts("##    门机荷载数据\n");
    // Stands in for cranes the list lacks: with a count of 3 and two cranes stored, the third
    // record is an empty crane without wheels.
    const CDJLMenJi none;
    for (int i = 0; i < m_nNumMenJi; ++i) {
        const auto at = static_cast<std::size_t>(i);
        (at < m_aMenJi.size() ? m_aMenJi[at] : none).SaveData(&f);
    }
    return 1;
}

int CDJLData::ReadData(calcframe::TextFile& f) {
    // Everything goes into a scratch object first: only a whole file of
    // this tool replaces the input.
    auto read = std::make_unique<CDJLData>();
    if (!read->CheckBiaoShi(&f, kTag, 1)) return 0;
    std::string line;
    if (!fgets_skip_comment(line, kDjlLineBytes, &f)) return 0;
    // A control line that ends before the span count leaves this 0 and is refused below, while
    // other values missing from it keep the scratch object's defaults.
    int spans = 0;
    calcframe::vsscanf(line, "%d,%d,%f,%f,%d,%d,%d", &read->m_nBianZai, &read->m_nLeftSupport, &read->m_fLeftSpring,
                       &read->m_fMinDist, &read->m_nNumMenJi, &spans, &read->m_bApplyNext);
    // Each span needs lines of its own, so a count above the lines left cannot be true; 5000 spans
    // with 40 lines left is refused before any span is built.
    if (spans <= 0 || spans > DjlLinesLeft(f)) return 0;
    if (read->m_nNumMenJi < 0 || read->m_nNumMenJi > kMaxMenJi) return 0;

    CDJLCanShu& c = read->m_cCanShu;
    if (!fgets_skip_comment(line, kDjlLineBytes, &f)) return 0;
    calcframe::vsscanf(line, "%d,%d,%f,%f,%f,%d,%f,%f", &c.m_nReserved1, &c.m_bZiZhong, &c.m_fGama, &c.m_fReserved2,
                       &c.m_fReserved3, &c.m_bPeiJin, &c.m_fE, &c.m_fMju);
    if (!fgets_skip_comment(line, kDjlLineBytes, &f)) return 0;
    calcframe::vsscanf(line, "%d,%f,%f,%f,%f", &c.m_nReserved4, &c.m_fGama0, &c.m_fGamaF, &c.m_fHengZai, &c.m_fStep);
    if (!fgets_skip_comment(line, kDjlLineBytes, &f)) return 0;
    read->m_cPeiJin.ParseLine(line);

    // The scratch object was built with two default spans, which would otherwise stay in front of
    // those read.
    read->m_aKua.clear();
    for (int i = 0; i < spans; ++i) {
        auto span = std::make_unique<CDJLKua>();
        if (!span->LoadData(&f)) return 0;
        read->m_aKua.push_back(std::move(span));
    }
    read->m_aMenJi.clear();
    read->m_aMenJi.resize(static_cast<std::size_t>(read->m_nNumMenJi));
    for (CDJLMenJi& crane : read->m_aMenJi)
        if (!crane.ReadWhole(&f)) return 0;

    TakeInput(*read);
    return 1;
}

// Moves the spans and cranes out of other, which is not to be used as input afterwards. The value
// read for m_nBianZai is dropped and set to 0.
void CDJLData::TakeInput(CDJLData& other) {
    m_nBianZai = 0;
    m_nLeftSupport = other.m_nLeftSupport;
    m_fLeftSpring = other.m_fLeftSpring;
    m_fMinDist = other.m_fMinDist;
    m_nNumMenJi = other.m_nNumMenJi;
    m_bApplyNext = other.m_bApplyNext;
    m_cCanShu = other.m_cCanShu;
    m_cPeiJin = other.m_cPeiJin;
    m_aKua = std::move(other.m_aKua);
    m_aMenJi = std::move(other.m_aMenJi);
    m_nCurPos = -1;
    // Tested after the move, against the new spans: current span 4 in a file of three spans goes
    // back to 0. The crane index becomes 0 even when there are no cranes, so 0 does not prove that
    // one exists.
    if (m_nCurKua >= NumKua()) m_nCurKua = 0;
    if (m_nCurMenJi >= m_nNumMenJi) m_nCurMenJi = 0;
}
