// The mobile-machinery input: texts to machine records, checks and block.

#include "movingloadbeam/ldjx_ji_xie.h"

#include <algorithm>

#include <calcframe/field_scan.h>
#include <calcframe/line_reader.h>
#include <calcframe/load_fault.h>
#include <calcframe/typed_format.h>

#include "movingloadbeam/ldjx_number_list.h"

namespace {

// Keeps the machinery input as typed texts and turns them into wheel records. ParseOne is the
// common step: BuildOne uses it to lay out the wheels of one machine and CheckAll uses it to
// report what is wrong, so both accept the same texts. BuildMachines then hands the limits, the
// step and the gap to the machine set. SaveData and LoadData store the texts as typed, so
// repetitions such as 4*100 survive a round trip.
constexpr int kJiXieLineBytes = 290;

// Parses one text of machine b: characters, repetitions, numbers.
int ParseMachineText(const std::string& text, const std::string& prefix, const char* what,
                     std::vector<float>& values, std::string& message) {
    std::string charMessage;
    // Characters are checked first, because the later number conversion would stop at a foreign
    // character without reporting it.
    if (!CheckNumberChars(text, charMessage)) {
        message = calcframe::FormatTyped("%s\n%s\n%s", prefix, what, charMessage);
        return 0;
    }
    std::vector<std::string> items;
    // An empty text is not expanded, since the expansion reports it as a wrong repetition; it goes
    // on with no items and gets the no-data message below.
    if (!text.empty() && !ExpandNumberCString(text, items)) {
        message = calcframe::FormatTyped("%s\n%s\n重复项(k*v)书写有误或数据项超过%d个!", prefix, what,
                                         static_cast<int>(kLdjxMaxNumberItems));
        return 0;
    }
    // The range check is switched off by the 0, so the two bounds have no effect. An empty list
    // fails here, so a spacing text needs at least one number and a machine therefore at least two
    // forces.
    return StringsToFloats(items, values, message, 0, 0.0f, 1e8f);
}

}  // namespace

CLdjxJiXie::CLdjxJiXie() { SetDefault(); }

void CLdjxJiXie::SetDefault() {
    m_nCount = 1;
    // Together with the spacing of 5 this is a machine of two wheels, 100 each, 5 apart.
    m_strForce[0] = m_strForceSpare[0] = "100 100";
    m_strForce[1] = m_strForceSpare[1] = "200 200";
    m_strSpacing[0] = m_strSpacingSpare[0] = "5";
    m_strSpacing[1] = m_strSpacingSpare[1] = "2.5";
    m_bLeft = m_bRight = 0;
    m_fLeft = m_fRight = 0.0f;
    m_fMinGap = 2.0f;
    m_fReserved = 1000.0f;
    m_fFactor = 1.0f;
    m_fMinStep = 0.2f;
    m_fDivLen = 0.5f;
    m_bActive = 0;
    m_nCase = -1;
    // Comes last so that it works on the complete set of defaults.
    Update();
}

int CLdjxJiXie::BuildMachines() {
    m_zu.SetMachineCount(m_nCount);
    m_zu.m_bLeft = m_bLeft;
    m_zu.m_bRight = m_bRight;
    m_zu.m_fLeft = m_fLeft;
    m_zu.m_fRight = m_fRight;
    m_zu.m_fStep = m_fMinStep;
    // Runs over the count the set holds after SetMachineCount, which is the number of records
    // there are to fill.
    for (int b = 0; b < m_zu.m_nMachines; ++b) {
        CLdjxJiXieItem& m = m_zu.m_machines[static_cast<std::size_t>(b)];
        // The result is not looked at: texts that do not parse leave the wheels as they are, and
        // CheckAll reports the fault from the same parsing.
        BuildOne(b, m);
        m.m_bLeft = m_bLeft;
        m.m_bRight = m_bRight;
        m.m_fLeft = m_fLeft;
        m.m_fRight = m_fRight;
    }
    if (m_zu.m_nMachines >= 1) {
        // Only the first record carries the minimum gap, also when it is the only machine.
        m_zu.m_machines[0].m_bCoupled = 1;
        m_zu.m_machines[0].m_fMinGap = m_fMinGap;
    }
    return 1;
}

int CLdjxJiXie::BuildOne(int b, CLdjxJiXieItem& record) const {
    std::string message;
    std::vector<float> forces;
    std::vector<float> spacings;
    // ParseOne returns 1 with nothing parsed for an index other than 0 and 1, so the empty list
    // has to be caught as well.
    if (!ParseOne(b, message, forces, spacings) || forces.empty()) return 0;
    record.SetWheelCount(static_cast<int>(forces.size()));
    float x = 0.0f;
    for (std::size_t k = 0; k < forces.size(); ++k) {
        // Offsets are running sums from the first wheel: spacings of 2 and 3 put three wheels at
        // 0, 2 and 5. The index holds because ParseOne has ensured one spacing fewer than forces.
        if (k > 0) x += spacings[k - 1];
        CLdjxLunZai& wheel = record.m_lun[k];
        // Resets the whole wheel, so no field keeps a value from an earlier build.
        wheel = CLdjxLunZai{};
        wheel.m_fOffset = x;
        wheel.m_fForce = forces[k];
    }
    record.m_fFirst = 0.0f;
    record.m_fLast = x;
    return 1;
}

int CLdjxJiXie::ParseOne(int b, std::string& message, std::vector<float>& forces, std::vector<float>& spacings) const {
    if (b != 0 && b != 1) return 1;
    const std::string prefix = calcframe::FormatTyped("第%d个机械荷载的输入数据有误!", b + 1);
    if (!ParseMachineText(m_strForce[b], prefix, "集中力字符串输入有误", forces, message)) return 0;
    if (!ParseMachineText(m_strSpacing[b], prefix, "集中力间距字符串输入有误", spacings, message)) return 0;
    // Compared after expansion: 4*100 with 3*1.5 gives four forces and three spacings and passes.
    if (forces.size() != spacings.size() + 1) {
        message = calcframe::FormatTyped("%s\n力的数目与间距数目不匹配!", prefix);
        return 0;
    }
    return 1;
}

int CLdjxJiXie::CheckAll(std::string& message) const {
    std::vector<float> forces;
    std::vector<float> spacings;
    // Only the machines in use must parse fully; the lists produced here are thrown away.
    for (int b = 0; b < m_nCount; ++b) {
        std::string one;
        if (!ParseOne(b, one, forces, spacings)) {
            message = one;
            return 0;
        }
    }
    // The texts a run does not parse are number lists all the same: one
    // that is none holds no value a later run could take.
    struct Unparsed {
        // A reference to the member text, valid because the list lives only inside this const
        // method.
        const std::string& text;
        std::string prefix;
        const char* what;
    };
    const std::string spare = "备用机械荷载的输入数据有误!";
    std::vector<Unparsed> unparsed;
    // With one machine in use this starts at the second. The maximum with 0 keeps a negative count
    // from indexing before the array.
    for (int b = std::max(m_nCount, 0); b < kMaxMachines; ++b) {
        const std::string prefix = calcframe::FormatTyped("第%d个机械荷载的输入数据有误!", b + 1);
        unparsed.push_back({m_strForce[b], prefix, "集中力字符串输入有误"});
        unparsed.push_back({m_strSpacing[b], prefix, "集中力间距字符串输入有误"});
    }
    for (int b = 0; b < kMaxMachines; ++b) {
        unparsed.push_back({m_strForceSpare[b], spare, "集中力字符串输入有误"});
        unparsed.push_back({m_strSpacingSpare[b], spare, "集中力间距字符串输入有误"});
    }
    for (const Unparsed& u : unparsed) {
        std::string charMessage;
        // Only the characters are checked, so an empty text or forces and spacings that do not
        // match in number pass while they are not in use.
        if (!CheckNumberChars(u.text, charMessage)) {
            message = calcframe::FormatTyped("%s\n%s\n%s", u.prefix, u.what, charMessage);
            return 0;
        }
    }
    return 1;
}

int CLdjxJiXie::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    // LoadData asks for the count straight away, so this heading has to stay a line that
    // fgets_skip_comment passes over.
    f->Printf("##QBVR_YXX_YDJX\n");
    f->Printf("%d\n", m_nCount);
    // The texts carry no labels and are told apart by order alone, which must match the list in
    // LoadData.
    for (const std::string* text : {&m_strForce[0], &m_strForce[1], &m_strSpacing[0], &m_strSpacing[1],
                                    &m_strForceSpare[0], &m_strForceSpare[1], &m_strSpacingSpare[0],
                                    &m_strSpacingSpare[1]})
        f->Printf("%s\n", calcframe::EscapeLineStart(*text));
    f->Printf("%d,%d,%f,%f\n", m_bLeft, m_bRight, m_fLeft, m_fRight);
    f->Printf("%f,%f,%f,%f,%f\n", m_fMinGap, m_fReserved, m_fFactor, m_fMinStep, m_fDivLen);
    return 1;
}

int CLdjxJiXie::LoadData(calcframe::TextFile* f, std::string* fault) {
    if (!f) return 0;
    std::string line;
    if (!fgets_skip_comment(line, kJiXieLineBytes, f)) return 0;
    // Kept apart until it passes the range check, so a bad count never reaches the member.
    int count = m_nCount;
    calcframe::vsscanf(line, "%d", &count);
    // The stored count sizes the machine set.
    if (count < 0 || count > kMaxMachines) {
        if (fault) *fault = calcframe::CountOutOfRangeText(*f, count, 0, kMaxMachines);
        return 0;
    }
    m_nCount = count;
    for (std::string* text : {&m_strForce[0], &m_strForce[1], &m_strSpacing[0], &m_strSpacing[1],
                              &m_strForceSpare[0], &m_strForceSpare[1], &m_strSpacingSpare[0],
                              &m_strSpacingSpare[1]}) {
        if (!fgets_skip_comment(line, kJiXieLineBytes, f)) return 0;
        // A line end left in the text would fail the character check, which allows neither return
        // nor newline.
        TrimLineEnd(line);
        *text = line;
    }
    if (!fgets_skip_comment(line, kJiXieLineBytes, f)) return 0;
    calcframe::vsscanf(line, "%d,%d,%f,%f", &m_bLeft, &m_bRight, &m_fLeft, &m_fRight);
    if (!fgets_skip_comment(line, kJiXieLineBytes, f)) return 0;
    calcframe::vsscanf(line, "%f,%f,%f,%f,%f", &m_fMinGap, &m_fReserved, &m_fFactor, &m_fMinStep, &m_fDivLen);
    // Reached only when the whole block was read; an early return leaves the texts read so far
    // without this step.
    Update();
    return 1;
}
