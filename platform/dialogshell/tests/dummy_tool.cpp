// A dummy calculation tool for the shell tests: a data object with one
// limited real and one choice, a calculation that logs each slot the shell
// calls with the files present at that moment, a result, an input page with
// a table, and the entry ZADEZUZ_Dummy in the order of the real tools.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <calcframe/chang.h>
#include <calcframe/field_scan.h>
#include <calcframe/globals.h>
#include <calcframe/ji_suan_base.h>
#include <calcframe/js_result_base.h>
#include <calcframe/line_reader.h>
#include <calcframe/messages.h>
#include <calcframe/rtf.h>
#include <calcframe/text_file.h>
#include <dialogshell/dlg_ji_suan.h>
#include <dialogshell/run_record.h>
#include <quaytables/mt_table.h>
#include <quaytables/quay_tables_base.h>
#include <ui/messages.h>

#include "dummy_tool.h"

namespace {

std::string g_log;
int g_checkResult = 1;
int g_jiSuanResult = 1;
int g_standAlone = 1;
int g_documentInJiSuan = 0;
// The jiSuan value of DummyTool_Reset that makes JiSuan throw std::bad_alloc.
constexpr int kJiSuanOutOfMemory = -9;
// The checkData or jiSuan value that makes CheckData or JiSuan throw, as a
// tool's code reaching past an array does.
constexpr int kThrows = -10;
bool g_resultPages = false;
bool g_noResult = false;  // the tool keeps no result object
std::string g_figureCaption;
bool g_emptyTablePage = false;  // the table page shows no control

void Log(const std::string& line) { g_log += line + "\n"; }

std::string FilesPresent() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(G_strWorkPath, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return "[" + text + "]";
}

class CDummyData : public CQuayTablesBase {
public:
    CDummyData() {
        m_strCode = "DUMMY";
        m_strCaption = "示例工具";
        m_strFileStem = "Dummy";
        m_strFullName = "示例工具计算";
        m_nFlag[0] = 1;
        AddJtTitle("计算简图");
        AddJssTitle("计算书");
    }
    int LoadData(const std::string& path) override {
        Log("LoadData " + FilesPresent());
        auto f = calcframe::TextFile::Open(path, "rt");
        if (!f) return 0;
        std::string line;
        double readA = 0;
        int readK = 0;
        if (!CheckBiaoShi(f.get(), "DummyData1") || !LoadBaseData(f.get()) ||
            fgets_skip_comment(line, 290, f.get()) != 1 || calcframe::vsscanf(line, "%lf,%d", &readA, &readK) != 2) {
            NoteReadStop(*f);
            return -1;
        }
        a = readA;
        k = readK;
        return 1;
    }
    int SaveData(const std::string& path) override {
        Log("SaveData " + path.substr(path.find_last_of('/') + 1));
        auto f = calcframe::TextFile::Open(path, "wt");
        if (!f) return 0;
        SetBiaoShi(f.get(), "DummyData1");
        SaveBaseData(f.get());
        f->Printf("%f,%d\n", a, k);
        return f->Close() ? 1 : 0;
    }
    double a = 30;
    int k = 0;
};

class CDummyResult : public CJsResultBase {
public:
    int LoadData(const std::string& path) override {
        auto f = calcframe::TextFile::Open(path, "rt");
        if (!f || !CheckBiaoShi(f.get(), "DummyRes1")) return 0;
        std::string line;
        return fgets_skip_comment(line, 290, f.get()) == 1 && calcframe::vsscanf(line, "%lf", &value) == 1 ? 1 : 0;
    }
    int SaveData(const std::string& path) override {
        Log("SaveData " + path.substr(path.find_last_of('/') + 1));
        auto f = calcframe::TextFile::Open(path, "wt");
        if (!f) return 0;
        SetBiaoShi(f.get(), "DummyRes1");
        f->Printf("%f\n", value);
        return f->Close() ? 1 : 0;
    }
    double value = 0;
};

class CDummyCalc : public CJiSuanBase {
public:
    CDummyData& Data() const { return *static_cast<CDummyData*>(m_pData); }
    CDummyResult& Result() const { return *static_cast<CDummyResult*>(m_pResult); }

    int CheckData() override {
        Log("CheckData " + FilesPresent());
        if (g_checkResult == kThrows) throw std::out_of_range("vector::at");
        if (g_checkResult != 1) tell_error(301, "a 超出范围");
        return g_checkResult;
    }
    int JiSuan() override {
        Log("JiSuan " + FilesPresent());
        // As a calculation whose arrays the memory cannot hold.
        if (g_jiSuanResult == kJiSuanOutOfMemory) throw std::bad_alloc();
        if (g_jiSuanResult == kThrows) throw std::runtime_error("calculation fault");
        // As a tool whose run the engineer may end in a dialog, which a
        // quiet run (a reopening) does not show: a trace line, a message
        // for the engineer, then the end.
        if (g_jiSuanResult == kDummyCancelled && calcframe::QuietDepth() == 0) {
            tell_error(6, "迭代 1: 0.25");
            tell_error(100, "计算已中止");
            dialogshell::MarkRunCancelled();
            return 0;
        }
        if (g_jiSuanResult != 1 && g_jiSuanResult != kDummyCancelled) return g_jiSuanResult;
        // As the tools do: a code set by a helper fails the calculation.
        if (JS_ERROR_CODE != 0) return 0;
        if (m_pResult) Result().value = Data().a;
        if (g_documentInJiSuan) {
            CRTF writer;
            if (writer.Open(G_strWorkPath + Data().GetJssFileName(0)) != 1) return 0;
            writer.InsertText("由计算写出的计算书\n");
            return writer.Close();
        }
        return 1;
    }
    int JiSuan_AfterModify() override {
        Log("JiSuan_AfterModify");
        return 1;
    }
    // Figure 0: a beam with a circle of radius a over a one-triangle field.
    int CreateJt(int tab, CBase_SGT* canvas, CChang* fill) override {
        Log("CreateJt(" + std::to_string(tab) + ") " + FilesPresent());
        if (!canvas || tab != 0) return 0;
        canvas->Draw_Line(0, 0, 1000, 0);
        canvas->Draw_Circle(500, 0, static_cast<float>(Data().a));
        if (fill) {
            fill->m_aNode = {CChangNode(0, 0, 1), CChangNode(1, 0, 2), CChangNode(0, 1, 3)};
            fill->m_aTri = {CChangTri(1, 2, 3)};
        }
        return 1;
    }
    // Report 0: the value and figure 0's drawing.
    int CreateJss(int tab, CRTF* writer) override {
        Log("CreateJss(" + std::to_string(tab) + ") " + FilesPresent());
        if (g_documentInJiSuan) return -1;
        if (!writer || tab != 0) return 0;
        writer->InsertText("示例计算书\n");
        writer->InsertText("a = %.1f\n", Data().a);
        writer->InsertDXF(G_strWorkPath + Data().GetJtFileName(0), 80, 40);
        return 1;
    }
    int CreatePrompt() override {
        Log("CreatePrompt " + FilesPresent());
        auto f = calcframe::TextFile::Open(G_strWorkPath + "Prompt.txt", "wt");
        if (!f) return 0;
        f->Printf("计算结果: %.1f\n", m_pResult ? Result().value : Data().a);
        return f->Close() ? 1 : 0;
    }
};

class CDummyTable : public CMTTable {
public:
    int ReSetCellData() override {
        if (!m_pData) return 0;
        static const char* kinds[] = {"甲", "乙", "丙"};
        int widths[] = {0, 80, 80, 60, -1};
        LieWid2LiePos(widths);
        const char* titles[] = {"项目", "数值", "拾取"};
        IniEasyTable(1, 0, widths, titles);
        AddText(1, 1, "a(°)");
        CETCell* a = AddDouble(1, 2, &m_pData->a, "%.1f");
        a->SetLimit(0, 89);
        a->AddReact(4, 0, 0, 0);
        AddText(1, 3, "...")->SetButton(1, 20140114);
        AddText(2, 1, "k");
        AddInt(2, 2, &m_pData->k, 3, kinds);
        AddReact(5, ui::kMsgRowSelected, 0, 0);
        AddReact(5, ui::kMsgDataChanged, 0, 0);
        AddReact(5, ui::kMsgRefresh, 0, 0);
        m_nHangNum = 2;
        SetIfInvalidate(1);
        return 1;
    }
    void AfterDataChange(int row, int column) override {
        Log("AfterDataChange(" + std::to_string(row) + "," + std::to_string(column) +
            ") a=" + std::to_string(static_cast<int>(m_pData->a)));
    }
    CDummyData* m_pData = nullptr;
};

const ui::DialogTemplate kDlgDummyInput{
    kDummyInputTemplate, "", {300, 200}, {"宋体", 9}, ui::style::Child,
    {{kDummyTableId, ui::Kind::Static, "TABLE", {5, 5, 290, 150}}}};

class CDlgDummyInput : public CDlgBase {
public:
    CDlgDummyInput() : CDlgBase(kDlgDummyInput) {
        for (unsigned msg : {ui::kMsgRowSelected, ui::kMsgDataChanged, ui::kMsgRefresh, ui::kMsgCellButton})
            OnMessage(msg, [this, msg](ui::WPARAM w, ui::LPARAM l) -> ui::LRESULT {
                char line[64];
                if (msg == ui::kMsgRowSelected)
                    std::snprintf(line, sizeof line, "page 0x%x %lu %s", msg, static_cast<unsigned long>(w),
                                  l != 0 ? "table" : "null");
                else
                    std::snprintf(line, sizeof line, "page 0x%x %lu %ld", msg, static_cast<unsigned long>(w),
                                  static_cast<long>(l));
                Log(line);
                // As real input pages do, a data change also asks the shell
                // to redraw the shown figure.
                if (msg == ui::kMsgDataChanged && GetParent()) GetParent()->Send(msg, w, l);
                return 0;
            });
    }
    int PostCreate() override {
        m_table.m_pData = m_pData;
        CreateEasyTable(this, &m_table, kDummyTableId, 5);
        m_table.UpdateTable();
        return 1;
    }
    void RefreshAll() override { m_table.UpdateTable(); }
    CJsDataBase* GetDataObject() override { return m_pData; }
    CJsResultBase* GetResultObject() override { return m_pResult; }
    CJiSuanBase* GetJiSuanObject() override { return m_pCalc; }

    CDummyData* m_pData = nullptr;
    CDummyCalc* m_pCalc = nullptr;
    CDummyResult* m_pResult = nullptr;
    CDummyTable m_table;
};

// A result page that logs the refreshes the shell sends it with the data's
// current figure.
class CDlgDummyResultPage : public CDlgBase {
public:
    CDlgDummyResultPage(const ui::DialogTemplate& tmpl, const char* name) : CDlgBase(tmpl) {
        OnMessage(ui::kMsgRefresh, [this, name](ui::WPARAM, ui::LPARAM) -> ui::LRESULT {
            Log(std::string(name) + " 0x1601 m_nCurJt=" + std::to_string(m_pData ? m_pData->m_nCurJt : -1));
            return 0;
        });
    }
    CJsDataBase* GetDataObject() override { return m_pData; }
    CDummyData* m_pData = nullptr;
};

ui::DialogTemplate DummyFigureTemplate() {
    return {kDummyFigureTemplate, g_figureCaption, {280, 180}, {"宋体", 9}, ui::style::Child,
            {{1000, ui::Kind::Static, "DXF", {5, 5, 270, 170}}}};
}

// Taller than the shell's figure panel by default; `empty`: its one control
// is a hidden placeholder.
ui::DialogTemplate DummyTablePageTemplate(bool empty) {
    return {kDummyTablePageTemplate, "", {110, kDummyTablePageHeight}, {"宋体", 9}, ui::style::Child,
            {{1103, ui::Kind::Static, "TABLE", {5, 5, 100, kDummyTablePageHeight - 10},
              empty ? ui::style::Hidden : 0u}}};
}

}  // namespace

extern "C" int ZADEZUZ_Dummy(ui::Window*, const char* workPath, const char* title) {
    const std::string savedWorkPath = G_strWorkPath;
    calcframe::SetWorkPath(workPath ? workPath : "");
    Set_DialogShell_ForOcxUse(1);
    auto data = std::make_unique<CDummyData>();
    if (title && *title) data->m_strFullName = title;
    CDlgDummyInput page;
    CDummyCalc calc;
    CDummyResult result;
    page.m_pData = data.get();
    page.m_pCalc = &calc;
    page.m_pResult = g_noResult ? nullptr : &result;
    calc.m_pData = data.get();
    calc.m_pResult = page.m_pResult;
    const ui::DialogTemplate figureTemplate = DummyFigureTemplate();
    CDlgDummyResultPage figure(figureTemplate, "figure");
    const ui::DialogTemplate tableTemplate = DummyTablePageTemplate(g_emptyTablePage);
    CDlgDummyResultPage table(tableTemplate, "table");
    figure.m_pData = table.m_pData = data.get();
    CDlgJiSuan shell(nullptr);
    shell.m_pInputPage = &page;
    if (g_resultPages) {
        shell.m_pFigurePage = &figure;
        shell.m_pTablePage = &table;
    }
    shell.m_bStandAlone = g_standAlone;
    const int answer = shell.DoModal();
    Log("result " + std::to_string(static_cast<int>(result.value)));
    data.reset();
    G_strWorkPath = savedWorkPath;
    return answer;
}

extern "C" const char* DummyTool_Log() { return g_log.c_str(); }
extern "C" void DummyTool_Reset(int checkData, int jiSuan, int standAlone) {
    g_log.clear();
    g_checkResult = checkData;
    g_jiSuanResult = jiSuan;
    g_standAlone = standAlone;
    g_documentInJiSuan = 0;
    g_resultPages = false;
    g_noResult = false;
    g_figureCaption.clear();
    g_emptyTablePage = false;
}
// After a reset: 1 runs the shell without a result object.
extern "C" void DummyTool_NoResult(int on) { g_noResult = on != 0; }
// 1: JiSuan writes report 0 itself and CreateJss answers −1.
extern "C" void DummyTool_DocumentInJiSuan(int on) { g_documentInJiSuan = on; }
extern "C" void DummyTool_ResultPages(const char* figureCaption) {
    g_resultPages = figureCaption != nullptr;
    g_figureCaption = figureCaption ? figureCaption : "";
}
extern "C" void DummyTool_EmptyTablePage(int on) { g_emptyTablePage = on != 0; }
