/*
 * Stores user-defined concrete, bar and stirrup properties as a versioned block of text lines, and
 * reads such blocks back, older layouts included. Save writes the current layout. Load picks the
 * layout from the version on the block's first line and reads through one RecordReader, whose
 * first failure ends the reading. Values go straight into the members, so a failed load can leave
 * them partly replaced; a caller that must keep the old ones loads into a copy.
 */
#include "sectiondesign/custom_jm_data.h"

#include <algorithm>

#include <materials/material_lookup.h>

#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>

#include "sectiondesign/detail/record_reader.h"

// While this is 0, Load turns off every custom switch it has just read, so grades come from the
// material tables.
int G_bCustomRC = 0;

namespace {

using sectiondesign::detail::AsField;
using sectiondesign::detail::OnOneLine;
using sectiondesign::detail::RecordReader;

constexpr int kBlockVersion = 2;
// A line too long for this buffer is cut to 299 bytes by RecordReader::Next.
constexpr int kCustomLineBuffer = 300;
constexpr const char* kDefaultName = "自定义";
// Older blocks hold the bar slots and the stirrup as pairs of lines: bar 0,
// stirrup, bar 1, bar 2, bar 3.
constexpr int kOldPairs = 1 + CCustomJMData::kZJSlots;

// A bar or stirrup name as its own line: never empty, never more than one
// line, escaped where it would read as a comment line.
std::string StoredSteelName(const std::string& name) {
    if (name.empty()) return kDefaultName;
    // Line breaks go first, because a second line would be taken for the property line that
    // follows the name.
    return calcframe::EscapeLineStart(OnOneLine(name));
}

void SaveConcrete(calcframe::TextFile* f, int use, const std::string& name, const Con_Prop& p) {
    f->Printf("%d,%s\n", use, AsField(name));
    f->Printf("%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", p.fcuk, p.fc, p.ft, p.fck, p.ftk, p.fcm, p.fcmk, p.Ec, p.Ecc,
              p.Vc, p.at);
}

// Three lines for each steel, where older blocks put the switch and the name on one. LoadSteel
// must read the same order, or the name and the numbers change places.
void SaveSteel(calcframe::TextFile* f, int use, const std::string& name, const Rein_Prop& p) {
    f->Printf("%d\n", use);
    f->Printf("%s\n", StoredSteelName(name));
    f->Printf("%d,%f,%f,%f,%f\n", p.n, p.fy, p.fy1, p.fyk, p.Es);
}

// A use switch is 0 or 1.
bool SwitchRead(RecordReader& r, int use) { return r.Within(use, 1, 0, 1); }

void LoadConcrete(RecordReader& r, int& use, std::string& name, Con_Prop& p) {
    r.Scan("%d,%s", &use, &name);
    SwitchRead(r, use);
    r.Scan("%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &p.fcuk, &p.fc, &p.ft, &p.fck, &p.ftk, &p.fcm, &p.fcmk, &p.Ec,
           &p.Ecc, &p.Vc, &p.at);
}

void LoadSteelProps(RecordReader& r, Rein_Prop& p) { r.Scan("%d,%f,%f,%f,%f", &p.n, &p.fy, &p.fy1, &p.fyk, &p.Es); }

// Current blocks: the switch, the name as the whole line, the properties.
void LoadSteel(RecordReader& r, int& use, std::string& name, Rein_Prop& p) {
    r.Scan("%d", &use);
    SwitchRead(r, use);
    if (r.Next()) name = r.Line();
    LoadSteelProps(r, p);
}

}  // namespace

CCustomJMData::CCustomJMData() {
    for (int i = 0; i < kConSlots; ++i) {
        m_strConName[i] = kDefaultName;
        // The switches decide whether these values are used; until a block is loaded, the slots
        // hold the table properties of concrete grade 25, bar grade 2 and stirrup grade 1.
        get_rc_property(25, &m_ConProp[i]);
    }
    for (int i = 0; i < kZJSlots; ++i) {
        m_strZJName[i] = kDefaultName;
        get_rein_property(2, &m_ZJProp[i]);
    }
    m_strGJName = kDefaultName;
    get_rein_property(1, &m_GJProp);
}

int CCustomJMData::Save(calcframe::TextFile* f) const {
    if (!f) return 0;
    // Clamped so that a bad count neither runs past the arrays nor writes a number that Load would
    // refuse.
    const int nCon = std::clamp(m_nConNum, 0, kConSlots);
    f->Printf("%d,%d\n", nCon, kBlockVersion);
    for (int i = 0; i < nCon; ++i) SaveConcrete(f, m_bCustomCon[i], m_strConName[i], m_ConProp[i]);
    const int nZJ = std::clamp(m_nZJNum, 0, kZJSlots);
    f->Printf("%d\n", nZJ);
    for (int i = 0; i < nZJ; ++i) SaveSteel(f, m_bCustomZJ[i], m_strZJName[i], m_ZJProp[i]);
    SaveSteel(f, m_bCustomGJ, m_strGJName, m_GJProp);
    return 1;
}

int CCustomJMData::Load(calcframe::TextFile* f, Refusal* refusal) {
    if (!f) return 0;
    RecordReader r(f, kCustomLineBuffer);
    int nCon = m_nConNum;
    int version = 0;
    r.Scan("%d,%d", &nCon, &version);
    // Tested before the general range check so that the fault says the block is newer. Refuse
    // keeps the first fault, so the Within call below cannot replace this text.
    if (r.Complete() && version > kBlockVersion) {
        if (refusal) refusal->newer = true;
        r.Refuse("第" + std::to_string(f->LinesRead()) + "行：" + calcframe::NewerVersionText(version, kBlockVersion));
    }
    if (r.Within(version, 2, 0, kBlockVersion) && (nCon < 0 || nCon > kConSlots))
        r.Refuse(calcframe::CountOutOfRangeText(*f, nCon, 0, kConSlots));
    // The count is taken over only after it passed the range check, since it bounds the array
    // index in the loop below.
    if (r.Complete()) m_nConNum = nCon;
    for (int i = 0; i < m_nConNum && r.Complete(); ++i)
        LoadConcrete(r, m_bCustomCon[i], m_strConName[i], m_ConProp[i]);

    if (version >= 2) {
        const int nZJ = r.Count(0, kZJSlots);
        if (r.Complete()) m_nZJNum = nZJ;
        for (int i = 0; i < nZJ && r.Complete(); ++i) LoadSteel(r, m_bCustomZJ[i], m_strZJName[i], m_ZJProp[i]);
        LoadSteel(r, m_bCustomGJ, m_strGJName, m_GJProp);
    } else {
        const int pairs = r.Count(0, kOldPairs);
        for (int i = 0; i < pairs && r.Complete(); ++i) {
            int* use = &m_bCustomGJ;
            std::string* name = &m_strGJName;
            Rein_Prop* prop = &m_GJProp;
            if (i != 1) {
                // Pair 0 is bar slot 0 and pair 1 the stirrup, so later pairs sit one place behind
                // their number: pair 2 fills slot 1 and pair 4 fills slot 3.
                const int slot = i == 0 ? 0 : i - 1;
                use = &m_bCustomZJ[slot], name = &m_strZJName[slot], prop = &m_ZJProp[slot];
            }
            r.Scan("%d,%s", use, name);
            SwitchRead(r, *use);
            LoadSteelProps(r, *prop);
        }
        // Version 0 blocks take concrete slot 2 from slot 1, and the bar slots from 2 up from slot
        // 0. The old layout has no bar count of its own, so m_nZJNum still holds the value from
        // before the load.
        if (version <= 0) {
            m_bCustomCon[2] = m_bCustomCon[1];
            m_strConName[2] = m_strConName[1];
            m_ConProp[2] = m_ConProp[1];
            for (int i = 2; i < m_nZJNum; ++i) {
                m_bCustomZJ[i] = m_bCustomZJ[0];
                m_strZJName[i] = m_strZJName[0];
                m_ZJProp[i] = m_ZJProp[0];
            }
        }
    }
    // The text stays empty when the file simply ended too early, so the return value, not the
    // text, tells whether the load worked.
    if (refusal) refusal->text = r.Fault();

    // Only the switches are cleared; names and properties stay as read. A later Save therefore
    // writes the switches as 0.
    if (G_bCustomRC == 0) {
        std::fill(std::begin(m_bCustomCon), std::end(m_bCustomCon), 0);
        std::fill(std::begin(m_bCustomZJ), std::end(m_bCustomZJ), 0);
        m_bCustomGJ = 0;
    }
    return r.Complete() ? 1 : 0;
}
