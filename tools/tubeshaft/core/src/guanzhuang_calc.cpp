// The pile tool's check of the forces and its verdict document.

#include <cmath>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <calcframe/globals.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <calcframe/typed_format.h>
#include <dialogshell/run_record.h>
#include <piermodel/pile_database.h>
#include <toolframe/tool_values.h>
#include <ui/requests.h>
#include <winport/message_box.h>

#include "tubeshaft/guanzhuang_tool.h"

namespace tubeshaft {

namespace {

// The document writer's colour marks: a failed check, a passed one.
constexpr const char* kFailMark = "\x01" "06";
constexpr const char* kPassMark = "\x01" "02";
constexpr double kRowTolerance = 1e-5;

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// A calculation's failure: shown in the shell's information column, and
// the shell stops the run.
constexpr int kFailureCode = 300;

// The boxes the database lookups show, kept as the calculation's reason
// and shown as before through the backend that was installed.
class LookupBoxes : public winport::MessageBoxBackend {
public:
    LookupBoxes() : previous_(winport::SetMessageBoxBackend(this)) {}
    ~LookupBoxes() override { winport::SetMessageBoxBackend(previous_); }
    LookupBoxes(const LookupBoxes&) = delete;
    LookupBoxes& operator=(const LookupBoxes&) = delete;

    int Show(const winport::MessageBoxRequest& request) override {
        texts_.push_back(request.text);
        return previous_ ? previous_->Show(request) : winport::DefaultAnswer(request.flags);
    }
    std::string Joined() const {
        std::string all;
        for (const std::string& text : texts_) all += (all.empty() ? "" : "\n") + text;
        return all;
    }

private:
    winport::MessageBoxBackend* previous_;
    std::vector<std::string> texts_;
};

struct CheckPlan {
    const char* label;
    const char* valueKind;
    // What the database row's moment is: the bending or the cracking capacity.
    const char* capacityLabel;
    double n;
    double m;
    const std::vector<CValueData>* capacity;
};

}  // namespace

CGuanZhuangJiSuan::CGuanZhuangJiSuan() : m_Clock(LocalTimeNow) {}

int CGuanZhuangJiSuan::CheckData() {
    const CGuanZhuangData& d = Data();
    // The load table holds the moments at 0 or more and every force finite;
    // a data file may carry anything.
    const struct {
        const char* label;
        double value;
        bool moment;
    } rows[] = {{"轴力设计值(kN)", d.m_dNd, false},
                {"弯矩设计值(kN.m)", d.m_dMd, true},
                {"轴力标准值(kN)", d.m_dNk, false},
                {"弯矩标准值(kN.m)", d.m_dMk, true}};
    for (const auto& row : rows) {
        if (!toolframe::IsToolValue(row.value)) {
            ui::MessageBox(nullptr, std::string(row.label) + "的值无效，不验算!");
            return 0;
        }
        if (row.moment && row.value < 0) {
            ui::MessageBox(nullptr, std::string(row.label) + "不能小于零，不验算!");
            return 0;
        }
    }
    return 1;
}

int CGuanZhuangJiSuan::JiSuan() {
    const CGuanZhuangData& d = Data();
    m_rows = PileRows{};
    LookupBoxes boxes;
    PileRows rows;
    const int read = GetCylinderPilePro(m_strDatabase, d.m_nKind, d.m_strType, &rows.nu, &rows.mu, &rows.mcr,
                                        &rows.mcrftk);
    if (read != 1) {
        // The database could not answer: no verdict can be given, and an
        // unknown pile would be a wrong one.
        const std::string why = boxes.Joined();
        tell_error(kFailureCode, (why.empty() ? std::string("桩数据库无法读取") : why) + "，未能验算桩型" + d.m_strType);
        return 0;
    }
    if (rows.nu.empty() && dialogshell::IsBatchMode()) {
        // No one is there to pick another type: the data file is not taken.
        tell_error(kFailureCode, "数据文件中的桩型“" + d.m_strType + "”不在桩数据库中，未能验算");
        return 0;
    }
    m_rows = std::move(rows);
    return 1;
}

int CGuanZhuangJiSuan::CreatePrompt() {
    CRTF rtf;
    if (rtf.Open(G_strWorkPath + kPromptFile) != 1) return 0;
    WriteVerdict(rtf);
    return rtf.Close();
}

void CGuanZhuangJiSuan::WriteVerdict(CRTF& rtf) const {
    const CGuanZhuangData& d = Data();
    const std::tm now = m_Clock ? m_Clock() : LocalTimeNow();
    rtf.SetCurTextStyle(0, 21, 1, 1, 0, 0);
    rtf.InsertText("计算结果(%s):\n", calcframe::FormatTyped("%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec));
    rtf.SetCurTextStyle(0, 21, 1, 0, 0, 0);

    const std::vector<CValueData>& nu = m_rows.nu;
    if (nu.empty()) {
        // The type name is the user's text: written as it stands, never as markup.
        rtf.InsertMarkedText(std::string(kFailMark) + "名称为");
        rtf.InsertPlainText(d.m_strType);
        rtf.InsertMarkedText("的桩不存在!\n");
        return;
    }
    std::vector<double> forces;
    forces.reserve(nu.size());
    for (const CValueData& value : nu) forces.push_back(value.value);

    const CheckPlan checks[] = {
        {"承载力验算", "设计值", "抗弯强度设计值", d.m_dNd, d.m_dMd, &m_rows.mu},
        {"抗裂验算", "标准值", "抗裂弯矩设计值", d.m_dNk, d.m_dMk, d.m_bTensile == 1 ? &m_rows.mcrftk : &m_rows.mcr},
    };
    bool allPassed = true;
    for (int i = 0; i < 2; ++i) {
        const CheckPlan& check = checks[i];
        rtf.InsertText("%d.%s:\n", i + 1, check.label);
        if (i == 1) rtf.InsertText("  %s混凝土抗拉强度\n", d.m_bTensile == 1 ? "考虑" : "不考虑");
        double rowForce = 0;
        const int row = FindNextItem(forces.data(), static_cast<int>(forces.size()), 0, check.n, &rowForce,
                                     kRowTolerance);
        if (row < 0) {
            rtf.InsertText("  %s输入的轴力太大,超出范围！\n~", kFailMark);
            allPassed = false;
            continue;
        }
        rtf.InsertText("  轴力值%s%.2fkN ≤ 桩型", check.valueKind, check.n);
        rtf.InsertPlainText(d.m_strType);
        rtf.InsertText("%s%.2fkN\n", rowForce < 0 ? "轴向拉力值" : "轴向压力值", std::fabs(rowForce));
        const std::size_t at = static_cast<std::size_t>(row);
        if (at >= check.capacity->size() || (*check.capacity)[at].has == 0) {
            rtf.InsertText("  %s弯矩设计值超限!\n", kFailMark);
            allPassed = false;
            continue;
        }
        const double capacity = (*check.capacity)[at].value;
        const bool passed = check.m <= capacity;
        // Each number after its own label: the moment of the input, then the row's capacity.
        rtf.InsertText("  弯矩%s%.2fkN.m %s %s%.2fkN.m\n", check.valueKind, check.m, passed ? "≤" : ">",
                       check.capacityLabel, capacity);
        rtf.InsertText("  %s%s\n", std::string(passed ? kPassMark : kFailMark) + (passed ? "满足" : "不满足"),
                       check.label);
        allPassed = allPassed && passed;
    }
    rtf.InsertText("  %s\n", std::string(allPassed ? kPassMark : kFailMark) +
                                 (allPassed ? "此桩型满足要求" : "此桩型不满足要求"));
}

}  // namespace tubeshaft
