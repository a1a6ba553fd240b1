// The input checks before a calculation: supports, span loads, span count,
// machinery. Each failure is shown with code 301.

#include <algorithm>
#include <cmath>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/typed_format.h>
#include <toolframe/tool_values.h>

#include "movingloadbeam/ldjx_data.h"

namespace {

// Decides whether the beam data can go into a calculation. CheckInput runs the checks in turn and
// stops at the first one that returns 0, showing the text that check left in message. Field values
// come first, then supports, span loads, the span count and the machinery, so the later checks
// compare positions and distances with span lengths already found positive. The loops clamp the
// span and load counts to the array limits themselves, because they run on counts not yet checked.
constexpr float kBelowZero = -0.0001f;
// Slack for comparing stored float distances with lengths worked out in double, so that rounding
// alone does not refuse a limit equal to the beam length.
constexpr double kLimitTol = 0.00001;
// The most result sections a run takes: with three unit loads a section the
// model's load cases stay within the numbers the element loads hold.
constexpr int kMostSections = 10000;

std::string LoadMessage(const char* format, int span, int load) { return calcframe::FormatTyped(format, span, load); }

// The message of the first fault of one span load, or "".
std::string SpanLoadFault(const CLdjxKuaLoad& q, float L, int span, int load) {
    // The third parameter is a position for types 0 and 1 and a distance along the span for types
    // 4 and 5. The fourth is only looked at for type 5.
    const float a = q.m_fP[2];
    const float c = q.m_fP[3];
    switch (q.m_nType) {
        // Both ends of the span are allowed: with L = 6 a force at 0 or at 6 passes and one at
        // 6.01 is refused.
        case 0:
            if (a < kBelowZero || a > L) return LoadMessage("第%d跨的第%d个荷载是集中力，\n作用位置超出梁跨范围!", span, load);
            break;
        case 1:
            if (a < kBelowZero || a > L)
                return LoadMessage("第%d跨的第%d个荷载是集中弯矩，\n作用位置超出梁跨范围!", span, load);
            break;
        case 4:
            if (a < kBelowZero) return LoadMessage("第%d跨的第%d个荷载是满跨等腰梯形荷载,\n荷载参数3不能小于0!", span, load);
            // The load is symmetric, so the distance is used from both ends and may reach the
            // middle at most: with L = 6 a value of 3 passes and 3.5 is refused.
            if (a > 0.5f * L)
                return LoadMessage("第%d跨的第%d个荷载是满跨等腰梯形荷载,\n荷载参数3大于梁跨长度的一半!", span, load);
            break;
        case 5:
            if (a < kBelowZero) return LoadMessage("第%d跨的第%d个荷载是局部梯形荷载,\n荷载参数3不能小于0!", span, load);
            if (a > L) return LoadMessage("第%d跨的第%d个荷载是局部梯形荷载,\n荷载参数3大于梁跨长度!", span, load);
            if (c < kBelowZero) return LoadMessage("第%d跨的第%d个荷载是局部梯形荷载,\n荷载参数4不能小于0!", span, load);
            // Added in double with a small slack, since the floats nearest 0.1 and 5.9 add up to
            // slightly more than 6 and would otherwise be refused on a span of 6.
            if (static_cast<double>(a) + c > static_cast<double>(L) + 1e-6)
                return LoadMessage("第%d跨的第%d个荷载是局部梯形荷载,\n荷载参数3加荷载参数4不能大于梁跨长度!", span, load);
            break;
        // A type without a case here passes with its parameters unchecked.
        default: break;
    }
    return {};
}

}  // namespace

int CLdjxData::CheckZhiZuo(std::string& message) const {
    // Counts restraints over all supports: code 2 gives two, codes 3 and 4 give one, other codes
    // none. At least two are needed, so a single support of code 2 is enough, as are two of code
    // 3, while one of code 3 alone fails.
    int restraint = 0;
    // A beam of n spans has n + 1 supports, hence the <= in the loop.
    for (int j = 0; j <= std::clamp(m_nKua, 0, kLdjxMaxSpans); ++j) {
        const int code = GetZhiZuoCode(j);
        if (code == 2) restraint += 2;
        if (code == 3 || code == 4) restraint += 1;
    }
    if (restraint <= 1) {
        message = "支座约束不足!";
        return 0;
    }
    return 1;
}

int CLdjxData::CheckHeZai(std::string& message) const {
    // CheckInput looks at the span count only after this, so the clamp keeps the index inside the
    // array, and a count of 0 passes with nothing checked.
    for (int i = 0; i < std::clamp(m_nKua, 0, kLdjxMaxSpans); ++i) {
        const CLdjxKua& kua = m_kua[static_cast<std::size_t>(i)];
        for (int j = 0; j < std::clamp(kua.m_nLoads, 0, kLdjxMaxSpanLoads); ++j) {
            std::string fault = SpanLoadFault(kua.m_loads[static_cast<std::size_t>(j)], kua.m_fL, i + 1, j + 1);
            if (!fault.empty()) {
                message = std::move(fault);
                return 0;
            }
        }
    }
    return 1;
}

int CLdjxData::CheckJiXie(std::string& message) const {
    std::string parse;
    // CheckAll parses into temporaries only. Its text becomes the second line of the message.
    if (!m_jiXie.CheckAll(parse)) {
        message = calcframe::FormatTyped("流动机械输入数据有误!\n%s", parse);
        return 0;
    }
    const double L = BeamLength();
    // A limit distance matters only while its switch is on; a stale value behind a switch that is
    // off is ignored.
    if (m_jiXie.m_bLeft && m_jiXie.m_fLeft > L + kLimitTol) {
        message = "流动机械输入数据有误!\n梁左限制移动距离超过梁长!";
        return 0;
    }
    if (m_jiXie.m_bRight && m_jiXie.m_fRight > L + kLimitTol) {
        message = "流动机械输入数据有误!\n梁右限制移动距离超过梁长!";
        return 0;
    }
    // Only with both limits on is the room closed at both ends. For L = 20 with limits of 2 and 3
    // there are 15 left, so a train 15 long passes and one of 16 is refused.
    if (m_jiXie.m_bLeft && m_jiXie.m_bRight) {
        // The whole train as the search places it, first to last wheel.
        std::vector<CLdjxHeZai> wheels;
        // Reads the machine set as BuildMachines last filled it, not the texts CheckAll has just
        // parsed, so the set must be up to date before this check.
        m_jiXie.m_zu.LoadsAt(0.0f, 0, wheels, 0);
        float first = 0.0f;
        float last = 0.0f;
        LoadListExtent(wheels, &first, &last);
        if (static_cast<double>(last) - first >
            L - static_cast<double>(m_jiXie.m_fLeft) - static_cast<double>(m_jiXie.m_fRight) + kLimitTol) {
            message = "流动机械输入数据有误!\n机械太长，无法摆放!\n建议去除梁两端移动限制或减少机械间最小间距";
            return 0;
        }
    }
    return 1;
}

int CLdjxData::CheckValues(std::string& message) const {
    using toolframe::ToolRange;
    constexpr ToolRange kPositive = ToolRange::Positive;
    constexpr ToolRange kNonNegative = ToolRange::NonNegative;
    // An empty message means no fault, and the rest of the method tests for that. The unit weight
    // has to be positive only when self weight is counted; otherwise 0 will do.
    message = toolframe::FirstFieldFault({
        {"恒载分项系数", m_fGammaG, kPositive},
        {"活载分项系数", m_fGammaQ, kPositive},
        {"所有跨均布恒载(kN/m)", m_fDeadAll},
        {"所有跨均布活载(kN/m)", m_fLiveAll},
        {"梁弹性模量E(MPa)", m_fE, kPositive},
        {"梁容重(kN/m³)", m_fUnitWeight, m_bSelfWeight ? kPositive : kNonNegative},
        {"准永久值系数", m_fPsiQ, kNonNegative},
        {"弯矩调幅系数", m_fRedistribution, kNonNegative},
    });
    for (int i = 0; message.empty() && i < std::clamp(m_nKua, 0, kLdjxMaxSpans); ++i) {
        const CLdjxKua& k = m_kua[static_cast<std::size_t>(i)];
        // The section is given by its width and height or by A and I.
        const ToolRange bySize = k.m_nSection == 0 ? kPositive : kNonNegative;
        // The pair of values that is not in use may be 0 but not negative.
        const ToolRange byStiffness = k.m_nSection == 0 ? kNonNegative : kPositive;
        message = toolframe::FirstFieldFault({
            {"跨长(m)", k.m_fL, kPositive},
            {"截面宽度(mm)", k.m_fB, bySize},
            {"截面高度(mm)", k.m_fH, bySize},
            {"截面面积", k.m_fA, byStiffness},
            {"截面惯性矩", k.m_fI, byStiffness},
            {"支座刚度(MN/m)", k.m_fK, k.m_nRightSupport == 1 ? kPositive : kNonNegative},
        });
        // Tested only when the fields passed, so that the first fault found is the one shown.
        if (message.empty() && k.m_fL > kLdjxLongestSpan)
            message = calcframe::FormatTyped("跨长(m)不能大于%g", kLdjxLongestSpan);
        if (!message.empty()) message = calcframe::FormatTyped("第%d跨", i + 1) + message;
    }
    // The sections the division gives (each span's points, its ends and
    // one to make the count even), as the calculation lays them.
    const float division = m_jiXie.m_fDivLen;
    double sections = 0.0;
    // The lower bound on the division keeps the quotient from dividing by zero; at or below it no
    // sections are counted. A span of 10 with a division of 0.5 counts 20 + 2 = 22, while two such
    // spans at 0.002 count 10004 and are refused.
    for (int i = 0; message.empty() && division > 0.001f && i < std::clamp(m_nKua, 0, kLdjxMaxSpans); ++i)
        sections += m_kua[static_cast<std::size_t>(i)].m_fL / division + 2.0;
    if (message.empty() && sections > kMostSections)
        message = calcframe::FormatTyped("单元划分长度(m)过小：截面超过%d个", kMostSections);
    if (message.empty()) return 1;
    // The closing mark is added once here, for whichever of the faults above was found.
    message += "!";
    return 0;
}

int CLdjxData::CheckInput(std::string& message) {
    if (!CheckValues(message)) {
        JS_ERROR_CODE = 301;
        tell_error1(301, "%s", message);
        return 0;
    }
    if (!CheckZhiZuo(message)) {
        JS_ERROR_CODE = 301;
        tell_error1(301, "%s", message);
        return 0;
    }
    if (!CheckHeZai(message)) {
        JS_ERROR_CODE = 301;
        tell_error1(301, "%s", message);
        return 0;
    }
    // A count of 0 can reach this line, because the load loop had nothing to do and the support
    // check passes if support 0 alone has code 2.
    if (m_nKua <= 0) {
        message = "梁跨数目不能小于1!";
        JS_ERROR_CODE = 301;
        tell_error1(301, "%s", message);
        return 0;
    }
    if (!CheckJiXie(message)) {
        tell_error1(301, "%s", message);
        return 0;
    }
    return 1;
}
