// Loads, combinations and the list of combinations with their records.

#include "piercalc/load_combinations.h"

#include <winport/encoding.h>
#include <winport/format.h>

#include "record_lines.h"

using piercalc::deckloads::LoadWhole;
using piercalc::deckloads::RecordLines;

// ---- CLoadXX ----

int CLoadXX::LoadData(calcframe::TextFile* f) {
    return LoadWhole(*this, f, [f](CLoadXX& s) {
        RecordLines r(f, piercalc::deckloads::kLine);
        // The name has its own line, so it may contain commas; the numbers follow on the next one.
        r.Name(s.m_strName);
        r.Scan("%d,%d,%d,%f,%f,%d,%d\n", &s.m_nD, &s.m_nA, &s.m_bActive, &s.m_fK1, &s.m_fK2, &s.m_nB, &s.m_nC);
        return r.ok();
    });
}

int CLoadXX::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The name is written in full here, whereas a combination cuts its name to kNameBytes.
    f->Printf("%s\n", calcframe::EscapeLineStart(m_strName));
    f->Printf("%d,%d,%d,%f,%f,%d,%d\n", m_nD, m_nA, m_bActive, m_fK1, m_fK2, m_nB, m_nC);
    return 1;
}

// ---- CLoadZH_One ----

CLoadZH_One::CLoadZH_One() : m_aLoad(10) {}

// Brings the list to m_nLoadNum. Loads already there keep their values, new ones are default, and
// a negative number empties the list.
int CLoadZH_One::ResetData_FromNumHeZai() {
    m_aLoad.resize(static_cast<std::size_t>(std::max(m_nLoadNum, 0)));
    return 1;
}

int CLoadZH_One::LoadData(calcframe::TextFile* f) {
    return LoadWhole(*this, f, [f](CLoadZH_One& s) {
        // The name line gets a reader of its own with a different line limit from the numbers.
        RecordLines names(f, piercalc::deckloads::kNameLine);
        std::string line;
        // The name is the whole line less the ",1" after it.
        if (!names.Line(line) || line.size() < 2) return false;
        // Cutting from the end keeps commas inside the name: "a,b,1" gives "a,b".
        s.m_strName = line.substr(0, line.size() - 2);
        RecordLines r(f, piercalc::deckloads::kLine);
        int mark = 0;
        r.Scan("%f,%f,%f,%d,%d,%d,%d\n", &s.m_fK1, &s.m_fK2, &s.m_fK3, &s.m_bActive, &s.m_nE, &s.m_nLoadNum, &mark);
        // A record with a mark below 1 has no line for m_nF, which is then 1.
        s.m_nF = 1;
        if (mark >= 1) r.Scan("%d\n", &s.m_nF);
        // Checked before the list is sized, so a bad count cannot cause a huge allocation. The 2
        // is the number of lines one load takes.
        if (!r.Count(s.m_nLoadNum, kMaxLoads, 2)) return false;
        s.ResetData_FromNumHeZai();
        for (auto& l : s.m_aLoad) r.Take(l.LoadData(f));
        return r.ok();
    });
}

int CLoadZH_One::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%s,1\n", calcframe::EscapeLineStart(winport::CutToGbkBytes(m_strName, kNameBytes)));
    // The closing 1 is the mark that makes LoadData expect the m_nF line.
    f->Printf("%f,%f,%f,%d,%d,%d,%d\n", m_fK1, m_fK2, m_fK3, m_bActive, m_nE, m_nLoadNum, 1);
    f->Printf("%d\n", m_nF);
    // The list is written whole while the line above gives m_nLoadNum, so the two must agree;
    // after changing the number, call ResetData_FromNumHeZai before saving.
    for (const auto& l : m_aLoad) l.SaveData(f);
    return 1;
}

// ---- CLoad_HZZH_All ----

CLoad_HZZH_All::CLoad_HZZH_All() { InitData(); }

void CLoad_HZZH_All::InitData() {
    m_nG = 0;
    m_nNum = 2;
    // Resizing does not clear: the first two combinations keep their loads and factors, and only
    // their names and the first one's active flag are set.
    m_aZH.resize(2);
    m_aZH[0].m_bActive = 1;
    for (std::size_t i = 0; i < m_aZH.size(); ++i) m_aZH[i].m_strName = winport::Format("荷载组合%d", static_cast<int>(i + 1));
    m_nH = 1;
}

// Asking for the index just past the end appends a combination: with two present, 2 creates the
// third, while 3 returns null. Appending can move the list in memory, so pointers returned earlier
// must not be kept.
CLoadZH_One* CLoad_HZZH_All::GetOneHZZH_One(int i) {
    if (i == m_nNum && static_cast<std::size_t>(m_nNum) == m_aZH.size()) {
        ++m_nNum;
        m_aZH.emplace_back();
    }
    return i >= 0 && i < m_nNum && static_cast<std::size_t>(i) < m_aZH.size() ? &m_aZH[static_cast<std::size_t>(i)]
                                                                                : nullptr;
}

int CLoad_HZZH_All::ResetData_FromNum_HZZH_One() {
    const std::size_t before = m_aZH.size();
    m_aZH.resize(static_cast<std::size_t>(std::max(m_nNum, 0)));
    // Only added combinations are named, by position from 1; going from two to four names the
    // third and the fourth.
    for (std::size_t i = before; i < m_aZH.size(); ++i) m_aZH[i].m_strName = winport::Format("荷载组合%d", static_cast<int>(i + 1));
    return 1;
}

// Switches load i, counted from 0, in every combination long enough to have it; the shorter ones
// are passed over.
int CLoad_HZZH_All::ActiveHeZai_All_InHZZH(int i, int value) {
    if (i < 0) return 1;
    for (auto& combination : m_aZH)
        if (static_cast<std::size_t>(i) < combination.m_aLoad.size())
            combination.m_aLoad[static_cast<std::size_t>(i)].m_bActive = value;
    return 1;
}

int CLoad_HZZH_All::LoadData(calcframe::TextFile* f) {
    return LoadWhole(*this, f, [f](CLoad_HZZH_All& s) {
        RecordLines r(f, piercalc::deckloads::kLine);
        r.Scan("%d\n", &s.m_nNum);
        // Two lines is the least a combination can take: its name and its numbers, with no loads.
        if (!r.Count(s.m_nNum, kMaxCombinations, 2)) return false;
        s.m_aZH.resize(static_cast<std::size_t>(s.m_nNum));
        for (auto& c : s.m_aZH) r.Take(c.LoadData(f));
        return r.ok();
    });
}

int CLoad_HZZH_All::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // m_nNum must match the length of m_aZH, or LoadData will read the wrong number of
    // combinations.
    f->Printf("%d\n", m_nNum);
    for (const auto& c : m_aZH) c.SaveData(f);
    return 1;
}
