// The slab load set, its machinery cases and the slab calculation data.

#include "piercalc/load_set.h"

#include <winport/format.h>

#include "record_lines.h"

using piercalc::deckloads::LoadWhole;
using piercalc::deckloads::RecordLines;

namespace {

// Taken from a default case, so SettleCases recognises an unnamed case even if the constructor's
// text is changed.
std::string DefaultCaseName() { return CLJGK().m_strName; }

// A negative count gives an empty list; entries below the new size are kept.
template <class T>
void ResizeTo(std::vector<T>& list, int count) {
    list.resize(static_cast<std::size_t>(std::max(count, 0)));
}

}  // namespace

// ---- CLJGK ----

CLJGK::CLJGK() : m_strName(winport::Format("流机工况-%d", 0)) {}

CLJGK::CLJGK(const std::string& name, int machineCount, int machine1, int machine2)
    : m_strName(name), m_nJXNum(machineCount), m_nJX1(machine1), m_nJX2(machine2) {}

CLJGK::CLJGK(const CLJGK& other) { CopyData(other); }

CLJGK& CLJGK::operator=(const CLJGK& other) {
    if (this != &other) CopyData(other);
    return *this;
}

// Starts the case afresh for other machines: the machine names, both point lists and the current
// positions are reset, as they belong to the previous choice. m_bDingDian, m_bDiaoTou and
// m_nHeBing stay as they are.
void CLJGK::SetValue(const std::string& name, int number, int machineCount, int machine1, int machine2, int fifth) {
    m_strName = name;
    m_nNo = number;
    m_nJXNum = machineCount;
    m_nJX1 = machine1;
    m_nJX2 = machine2;
    m_nSet5 = fifth;
    m_strJX1.clear();
    m_strJX2.clear();
    m_nCurJX = 0;
    m_nCurPt = -1;
    m_nPtNum = 0;
    m_aPt1.clear();
    m_aPt2.clear();
}

// Used by both the copy constructor and the assignment. m_nPtNum and m_nJXNum have to be copied
// before the points, because they decide how long the lists become and whether there is a second
// one.
void CLJGK::CopyData(const CLJGK& o) {
    m_nNo = o.m_nNo;
    m_strName = o.m_strName;
    m_nJXNum = o.m_nJXNum;
    m_nSet5 = o.m_nSet5;
    m_nJX1 = o.m_nJX1;
    m_nJX2 = o.m_nJX2;
    m_strJX1 = o.m_strJX1;
    m_strJX2 = o.m_strJX2;
    m_nPtNum = o.m_nPtNum;
    m_nCurJX = o.m_nCurJX;
    m_nCurPt = o.m_nCurPt;
    m_bDingDian = o.m_bDingDian;
    m_bDiaoTou = o.m_bDiaoTou;
    m_nHeBing = o.m_nHeBing;
    // The length follows m_nPtNum and not the source list: with a count of 3, a source of five
    // points gives the first three, and a source of two gives those and a default point.
    const auto copyPoints = [this](std::vector<CLJPt>& to, const std::vector<CLJPt>& from) {
        ResizeTo(to, m_nPtNum);
        for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) to[i] = from[i];
    };
    copyPoints(m_aPt1, o.m_aPt1);
    if (m_nJXNum == 2)
        copyPoints(m_aPt2, o.m_aPt2);
    else
        m_aPt2.clear();
}

// Gives the points to the first machine and, if there are two, the same points to the second, so
// m_nJXNum must be set beforehand.
int CLJGK::CopyPts(std::vector<CLJPt> points) {
    m_nPtNum = static_cast<int>(points.size());
    // Copied before the move below, which leaves points without dependable contents.
    if (m_nJXNum == 2) m_aPt2 = points;
    m_aPt1 = std::move(points);
    return m_nPtNum;
}

int CLJGK::LoadData(calcframe::TextFile* f) {
    return LoadWhole(*this, f, [f](CLJGK& s) {
        RecordLines r(f, piercalc::deckloads::kLine);
        r.Scan("%d,%s,%s,%s,%d,%d,%d,%d,%d,%d\n", &s.m_nNo, &s.m_strName, &s.m_strJX1, &s.m_strJX2, &s.m_nJXNum,
               &s.m_nJX1, &s.m_nJX2, &s.m_nCurJX, &s.m_nCurPt, &s.m_nPtNum);
        // Every point takes one line in each list, so five points for two machines need ten more
        // lines in the file.
        const int lists = s.m_nJXNum == 2 ? 2 : 1;
        if (!r.Count(s.m_nPtNum, kMaxPoints, static_cast<std::size_t>(lists))) return false;
        ResizeTo(s.m_aPt1, s.m_nPtNum);
        for (auto& p : s.m_aPt1) r.Take(p.LoadData(f));
        // The second list is in the file only for two machines; SaveData uses the same test.
        if (s.m_nJXNum == 2) {
            ResizeTo(s.m_aPt2, s.m_nPtNum);
            for (auto& p : s.m_aPt2) r.Take(p.LoadData(f));
        }
        return r.ok();
    });
}

int CLJGK::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // m_nSet5, m_bDingDian, m_bDiaoTou and m_nHeBing are not in the record. The last number has to
    // equal the length of the point lists written below.
    f->Printf("%d,%s,%s,%s,%d,%d,%d,%d,%d,%d\n", m_nNo, m_strName, m_strJX1, m_strJX2,
              m_nJXNum, m_nJX1, m_nJX2, m_nCurJX, m_nCurPt, m_nPtNum);
    for (const auto& p : m_aPt1) p.SaveData(f);
    if (m_nJXNum == 2)
        for (const auto& p : m_aPt2) p.SaveData(f);
    return 1;
}

// ---- CBanHeZai ----

CBanHeZai::CBanHeZai() {
    // A new load set has two default machines in each period and no cases.
    InitJXHZ();
    InitLJGK();
}

// The two mark lists and m_nUnused are copied here because the assignment leaves them alone:
// assigning to an existing set keeps that set's own marks.
CBanHeZai::CBanHeZai(const CBanHeZai& other) : m_aGKMark(other.m_aGKMark), m_aGKMark_SGQ(other.m_aGKMark_SGQ) {
    *this = other;
    m_nUnused[0] = other.m_nUnused[0];
    m_nUnused[1] = other.m_nUnused[1];
}

CBanHeZai& CBanHeZai::operator=(const CBanHeZai& o) {
    if (this == &o) return *this;
    m_fBan1 = o.m_fBan1;
    m_fBan2 = o.m_fBan2;
    m_bJX_SGQ = o.m_bJX_SGQ;
    m_bJX = o.m_bJX;
    m_nCurJX = o.m_nCurJX;
    m_nCurJX_SGQ = o.m_nCurJX_SGQ;
    m_nJXNum = o.m_nJXNum;
    m_nJXNum_SGQ = o.m_nJXNum_SGQ;
    // Machines whole, with every wheel the source holds.
    m_aJX = o.m_aJX;
    m_aJX_SGQ = o.m_aJX_SGQ;
    // CJiXie's own assignment sizes its wheels by m_nLunNum. Where the two differ, say a count of
    // 4 with six wheels held, this second copy brings back the wheels it dropped.
    for (std::size_t i = 0; i < m_aJX.size(); ++i) m_aJX[i].m_aLun = o.m_aJX[i].m_aLun;
    for (std::size_t i = 0; i < m_aJX_SGQ.size(); ++i) m_aJX_SGQ[i].m_aLun = o.m_aJX_SGQ[i].m_aLun;
    m_nSetA = o.m_nSetA;
    m_nSetB = o.m_nSetB;
    m_XJ_Use = o.m_XJ_Use;
    m_FC_Use = o.m_FC_Use;
    m_fXJStep_Use = o.m_fXJStep_Use;
    m_fFCStep_Use = o.m_fFCStep_Use;
    m_bXJFC = o.m_bXJFC;
    m_bXJ = o.m_bXJ;
    m_bFC = o.m_bFC;
    m_XJ = o.m_XJ;
    m_FC = o.m_FC;
    m_fBan3 = o.m_fBan3;
    m_nSel = o.m_nSel;
    m_nZDYNum = o.m_nZDYNum;
    // The user loads follow m_nZDYNum in the same way as the points of a case follow their count:
    // extra ones are dropped, absent ones are default.
    ResizeTo(m_aZDY, m_nZDYNum);
    for (std::size_t i = 0; i < m_aZDY.size() && i < o.m_aZDY.size(); ++i) m_aZDY[i] = o.m_aZDY[i];
    for (int i = 0; i < 6; ++i) m_fStep[i] = o.m_fStep[i];
    m_nCurGK = o.m_nCurGK;
    m_nCurGK_SGQ = o.m_nCurGK_SGQ;
    m_nGKNum = o.m_nGKNum;
    m_nGKNum_SGQ = o.m_nGKNum_SGQ;
    m_aGK = o.m_aGK;
    m_aGK_SGQ = o.m_aGK_SGQ;
    m_nBanSize = o.m_nBanSize;
    return *this;
}

namespace {

// Cases of one period after reading: default names numbered by position,
// a machine 1 that is none taken as the first, and with two machines a
// machine 2 that is none taken as the first, whose wheels then follow its
// wheel count.
void SettleCases(std::vector<CLJGK>& cases, std::vector<CJiXie>& machines, const char* nameFormat) {
    const std::string unnamed = DefaultCaseName();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        CLJGK& c = cases[i];
        // A third case that still has the default name gets the number 3; names given by the user
        // are kept.
        if (c.m_strName == unnamed) c.m_strName = winport::Format(nameFormat, static_cast<int>(i + 1));
        if (c.m_nJX1 < 0) c.m_nJX1 = 0;
        if (c.m_nJXNum == 2 && c.m_nJX2 < 0) {
            c.m_nJX2 = 0;
            // The wheel count is capped at kMaxWheels, and ResizeTo turns a negative one into no
            // wheels.
            if (!machines.empty()) ResizeTo(machines[0].m_aLun, std::min(machines[0].m_nLunNum, CJiXie::kMaxWheels));
        }
    }
}

}  // namespace

int CBanHeZai::LoadData(calcframe::TextFile* f) {
    return LoadWhole(*this, f, [f](CBanHeZai& s) {
        RecordLines r(f, piercalc::deckloads::kLine);
        int mark = 0;
        // The sizes of three later lists stand on this first line, so they are kept in s until
        // each list is reached. The mark decides how the case counts are read further down.
        r.Scan("%d,%d,%d,%d,%d,%d\n", &s.m_bJX_SGQ, &s.m_bJX, &s.m_nJXNum, &s.m_nJXNum_SGQ, &s.m_nZDYNum, &mark);
        // m_fBan2 comes before m_fBan1 in the file, here and in SaveData.
        r.Scan("%f,%f,%d,%d\n", &s.m_fBan2, &s.m_fBan1, &s.m_bXJ, &s.m_bFC);
        r.Take(s.m_XJ.LoadData(f));
        r.Take(s.m_FC.LoadData(f));
        // A machine takes at least two lines, a user load two.
        if (!r.Count(s.m_nJXNum, kMaxMachines, 2) || !r.Count(s.m_nJXNum_SGQ, kMaxMachines, 2)) return false;
        ResizeTo(s.m_aJX, s.m_nJXNum);
        ResizeTo(s.m_aJX_SGQ, s.m_nJXNum_SGQ);
        for (auto& m : s.m_aJX) r.Take(m.LoadData(f));
        for (auto& m : s.m_aJX_SGQ) r.Take(m.LoadData(f));
        if (!r.Count(s.m_nZDYNum, kMaxUserLoads, 2)) return false;
        ResizeTo(s.m_aZDY, s.m_nZDYNum);
        for (auto& l : s.m_aZDY) r.Take(l.LoadData(f));
        r.Scan("%f,%f,%f,%f,%f,%f\n", &s.m_fStep[0], &s.m_fStep[1], &s.m_fStep[2], &s.m_fStep[3], &s.m_fStep[4],
               &s.m_fStep[5]);
        // With a mark above 0 the line holds just the two case counts; otherwise two other numbers
        // precede them and are skipped.
        if (mark > 0) {
            r.Scan("%d,%d\n", &s.m_nGKNum, &s.m_nGKNum_SGQ);
        } else {
            int ignored[2] = {};
            r.Scan("%d,%d,%d,%d\n", &ignored[0], &ignored[1], &s.m_nGKNum, &s.m_nGKNum_SGQ);
        }
        if (!r.Count(s.m_nGKNum, kMaxCases) || !r.Count(s.m_nGKNum_SGQ, kMaxCases)) return false;
        ResizeTo(s.m_aGK, s.m_nGKNum);
        ResizeTo(s.m_aGK_SGQ, s.m_nGKNum_SGQ);
        for (auto& c : s.m_aGK) r.Take(c.LoadData(f));
        // Has to follow the reading of the machines, since it may resize the wheels of the first
        // one. Each period is settled with its own machines and its own name format.
        SettleCases(s.m_aGK, s.m_aJX, "使用期流机工况-%d");
        for (auto& c : s.m_aGK_SGQ) r.Take(c.LoadData(f));
        SettleCases(s.m_aGK_SGQ, s.m_aJX_SGQ, "施工期流机工况-%d");
        // This part follows the cases in the file, so a miscounted case list would shift
        // everything from here on.
        r.Scan("%d,%d,%f,%f,%d\n", &s.m_nSetA, &s.m_nSetB, &s.m_fXJStep_Use, &s.m_fFCStep_Use, &s.m_bXJFC);
        r.Take(s.m_XJ_Use.LoadData(f));
        r.Take(s.m_FC_Use.LoadData(f));
        return r.ok();
    });
}

int CBanHeZai::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // The closing 1 is the mark that announces the short line of case counts. The counts here and
    // below must equal the lengths of the lists, which are written whole.
    f->Printf("%d,%d,%d,%d,%d,%d\n", m_bJX_SGQ, m_bJX, m_nJXNum, m_nJXNum_SGQ, m_nZDYNum, 1);
    f->Printf("%f,%f,%d,%d\n", m_fBan2, m_fBan1, m_bXJ, m_bFC);
    m_XJ.SaveData(f);
    m_FC.SaveData(f);
    for (const auto& m : m_aJX) m.SaveData(f);
    for (const auto& m : m_aJX_SGQ) m.SaveData(f);
    for (const auto& l : m_aZDY) l.SaveData(f);
    f->Printf("%f,%f,%f,%f,%f,%f\n", m_fStep[0], m_fStep[1], m_fStep[2], m_fStep[3], m_fStep[4], m_fStep[5]);
    f->Printf("%d,%d\n", m_nGKNum, m_nGKNum_SGQ);
    for (const auto& c : m_aGK) c.SaveData(f);
    for (const auto& c : m_aGK_SGQ) c.SaveData(f);
    f->Printf("%d,%d,%f,%f,%d\n", m_nSetA, m_nSetB, m_fXJStep_Use, m_fFCStep_Use, m_bXJFC);
    m_XJ_Use.SaveData(f);
    m_FC_Use.SaveData(f);
    return 1;
}

// Removes repeated machine pairs within each period and keeps the first of them. The order in a
// pair does not matter: of (0, 1), (1, 0) and (0, 2) the second goes. Names, points and the number
// of machines are not compared.
int CBanHeZai::FilterLJGK() {
    for (auto* cases : {&m_aGK, &m_aGK_SGQ})
        for (std::size_t i = 0; i < cases->size(); ++i) {
            const CLJGK& c = (*cases)[i];
            const int a = c.m_nJX1, b = c.m_nJX2;
            // After an erase the next case slides into position j, so j advances only when nothing
            // was removed. Erasing behind i leaves the case at i in place.
            for (std::size_t j = i + 1; j < cases->size();) {
                const CLJGK& d = (*cases)[j];
                if ((d.m_nJX1 == a && d.m_nJX2 == b) || (d.m_nJX1 == b && d.m_nJX2 == a))
                    cases->erase(cases->begin() + static_cast<std::ptrdiff_t>(j));
                else
                    ++j;
            }
        }
    // Brings the counts back in line with the shortened lists, which SaveData depends on.
    m_nGKNum = static_cast<int>(m_aGK.size());
    m_nGKNum_SGQ = static_cast<int>(m_aGK_SGQ.size());
    return 1;
}

// Period 1 looks in m_aJX_SGQ, any other value in m_aJX. The name of machine a is preferred; if
// that index is out of range or the name is empty, b is tried, and the result is empty if both
// fail.
std::string CBanHeZai::GetGK_Name(int a, int b, int period) const {
    const auto& machines = period == 1 ? m_aJX_SGQ : m_aJX;
    const auto name = [&machines](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < machines.size() ? machines[static_cast<std::size_t>(i)].m_strName
                                                                       : std::string();
    };
    std::string n = name(a);
    return n.empty() ? name(b) : n;
}

int CBanHeZai::InitJXHZ() {
    for (auto* machines : {&m_aJX, &m_aJX_SGQ}) {
        // Replaces whatever machines were there. The counts m_nJXNum and m_nJXNum_SGQ are not
        // touched here.
        machines->assign(2, CJiXie());
        (*machines)[0].m_strName = "Jx-1";
        (*machines)[1].m_strName = "Jx-2";
    }
    return 1;
}

// Clears lists and counts together so that they still agree; the machines stay.
int CBanHeZai::InitLJGK() {
    m_nGKNum = m_nGKNum_SGQ = 0;
    m_aGK.clear();
    m_aGK_SGQ.clear();
    return 1;
}

// ---- CJsBase_Ban ----

int CJsBase_Ban::LoadData(calcframe::TextFile* f) { return CGzJsBase_GJ::LoadData(f); }

// The record is the base class's own; nothing is added to it.
int CJsBase_Ban::SaveData(calcframe::TextFile* f) { return CGzJsBase_GJ::SaveData(f); }
