// The three deck-slab fixtures: a simply supported and a clamped square
// with the plate-series cases, and a slab with free, simple and fixed
// edges, every load kind and point supports.

#include "deck_files.h"
#include "deckharness/registry.h"

namespace {

// 4 × 4 m, t 0.1, E 3e7 kN/m², ν 0.3, no self weight, division 0.25.
void TestSquare(CJuXingBanJSFem& s, int code) {
    s.m_fLx = s.m_fLy = 4;
    s.m_fThick = 0.1;
    s.m_fE = 3e7;
    s.m_fMju = 0.3;
    s.m_fGama = 0;
    s.m_fDivLen = 0.25;
    for (int& c : s.m_nYS) c = code;
}

bool Write(const std::string& folder, const char* name, CJuXingBanJSFem& s, std::ostream& err) {
    if (deckharness::WriteSlabFile(folder + "/" + name, s)) return true;
    err << "cannot write " << name << "\n";
    return false;
}

bool SimplySupported(const std::string& folder, std::ostream& err) {
    CJuXingBanJSFem s;
    TestSquare(s, 1);
    s.m_nGKNum = 2;
    s.m_bThin = 1;
    s.AddMBHZ(10, 0);
    s.AddJZHZ(2, 2, 50, 1);
    return Write(folder, "deck-ss.txt", s, err);
}

bool Clamped(const std::string& folder, std::ostream& err) {
    CJuXingBanJSFem s;
    TestSquare(s, 2);
    s.m_nGKNum = 2;
    s.m_bThin = 0;
    s.AddMBHZ(10, 0);
    s.AddJBHZ(2, 2, 0.6, 0.6, 100, 1);
    return Write(folder, "deck-clamped.txt", s, err);
}

bool Mixed(const std::string& folder, std::ostream& err) {
    CJuXingBanJSFem s;
    s.m_fLx = 6;
    s.m_fLy = 4;
    s.m_fThick = 0.2;
    s.m_fE = 3e7;
    s.m_fMju = 0.2;
    s.m_fDivLen = 0.4;
    s.m_nYS[0] = 0;  // y = Ly free
    s.m_nYS[1] = 1;  // y = 0 simply supported
    s.m_nYS[2] = 2;  // x = 0 fixed
    s.m_nYS[3] = 1;  // x = Lx simply supported
    s.m_nGKNum = 3;
    s.m_bThin = 0;
    s.m_nCurGK = 1;
    s.AddMBHZ(5, 0);
    s.AddJBHZ(4.5, 1.5, 1.2, 1.0, 20, 0);    // a patch
    s.AddJZHZ(2.2, 2.8, 60, 1);              // a point
    s.AddXHZ(7, 0.6, 3.2, 0.6, 15, 1);       // a line entered right to left, cut at the edge
    s.AddJBHZ(1.5, 1.0, 0.2, 1.6, 30, 2);    // a narrow patch: a line along y
    s.AddXHZ(3.0, 3.2, 3.3, 3.2, 40, 2);     // a short line: a point
    s.AddNodeYS(3.0, 3.6, 0);
    s.AddNodeYS(5.2, 3.0, 1);
    return Write(folder, "deck-mixed.txt", s, err);
}

const deckharness::RegisterFixture kSs("deck-ss", SimplySupported);
const deckharness::RegisterFixture kClamped("deck-clamped", Clamped);
const deckharness::RegisterFixture kMixed("deck-mixed", Mixed);

}  // namespace
