// The beam calculation grid: dispatch, the beam options, spans, slab
// options and slab panel views.

#include "piercalc/tab_gzjs_liang.h"

#include <algorithm>
#include <string>
#include <vector>

#include <piermodel/option_arrays.h>
#include <ui/messages.h>

namespace {

// In the lists without a value list beside them, the position of a text is the number stored: 0
// for the first, 1 for the next.
constexpr const char* kConstruction[] = {"预制叠合", "现浇叠合"};
constexpr const char* kGrades[] = {"一级", "二级", "三级"};
constexpr const char* kGradeValues[] = {"1", "2", "3"};
// A bent shows the same text for 2 and 3, because it does not tell a hinged end from a fixed one.
constexpr const char* kBentEnds[] = {"悬臂", "外伸简支", "非悬臂", "非悬臂"};
constexpr const char* kFreeEnds[] = {"悬臂", "外伸简支"};
constexpr const char* kHeldEnds[] = {"铰接", "固定"};
// The held ends are stored as 2 and 3, so this list needs its own values; by position they would
// be stored as the free ends 0 and 1.
constexpr const char* kHeldEndValues[] = {"2", "3"};
constexpr const char* kRestraint[] = {"刚接", "铰接"};
constexpr const char* kModels[] = {"简支梁", "连续梁"};
constexpr const char* kSupportTypes[] = {"刚性", "弹性(集中)", "弹性(分布)"};
constexpr const char* kSlabConstruction[] = {"叠合", "现浇"};
constexpr const char* kSlabKinds[] = {"区格板", "外伸板", "区间板", "渡板"};
constexpr const char* kSlabDirections[] = {"纵向", "横向"};
constexpr const char* kOrder[] = {"先浇接头", "先搭板"};
constexpr const char* kYesNo[] = {"是", "否"};

// The names the span view shows, one per span, kept while the library is
// loaded: the cells hold their addresses.
std::vector<std::string>& SpanSectionNames() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

CTab_GzJs_Liang::~CTab_GzJs_Liang() = default;

// Rebuilds the table for the current mode. The views also correct some of the beam data while they
// lay out their cells, so a rebuild is not a pure redraw.
int CTab_GzJs_Liang::ReSetCellData() {
    switch (m_nMode) {
    case 0: return ReSetCellData_Liang();
    case 1: return ReSetCellData_LiangKua();
    case 2: return ReSetCellData_Ban();
    case 3: return ReSetCellData_BanKua();
    case 5: return ReSetCellData_ZM_control();
    case 6: return ReSetCellData_ZhuangMao();
    case 7: return ReSetCellData_Zhuang();
    case 8: return ReSetCellData_LiangJM();
    default:
        ClearEasyTable();
        m_nHangNum = 0;
        return 1;
    }
}

// The widths are taken by value because they are changed here: {80, 60} becomes {0, 80, 60, -1}
// before the conversion to positions. The row count starts at 0, and a view sets it once its rows
// exist, so a view that returns early for lack of data shows none.
void CTab_GzJs_Liang::Begin(std::vector<int> widths, const std::vector<std::string>& titles) {
    ClearEasyTable();
    widths.insert(widths.begin(), 0);
    widths.push_back(-1);
    LieWid2LiePos(widths.data());
    if (titles.empty())
        IniEasyTable(1, 1, widths.data(), static_cast<const char* const*>(nullptr));
    else
        IniEasyTable(1, 1, widths.data(), titles);
    m_nHangNum = 0;
}

// Returns the cell it was given, so calls can be chained. A SetState made afterwards replaces the
// read-only state, which the views use for cells that do not apply.
CETCell* CTab_GzJs_Liang::Model(CETCell* cell) const {
    if (cell && m_pData && m_pData->m_bFromModel == 1) cell->SetState(2);
    return cell;
}

CETCell* CTab_GzJs_Liang::Caption(int row, int column, const std::string& text) {
    // The caption goes in as an argument and not as the format, so a percent sign in it stays
    // plain text.
    CETCell* cell = AddText(row, column, "%s", text);
    if (column > 1) cell->SetTextColor(0);
    return cell;
}

// Nothing is sent if the table has no owner window or that window has no parent.
void CTab_GzJs_Liang::SendToPageHolder(unsigned msg) {
    ui::Window* page = Owner();
    if (ui::Window* holder = page ? page->GetParent() : nullptr) holder->Send(msg);
}

int CTab_GzJs_Liang::ReSetCellData_Liang() {
    Begin({80, 60, 82, 60, 128, 60});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    if (!m_pData) return 1;
    CJsBase_Liang& d = *m_pData;
    const bool bent = d.IsPaiJia();
    const bool transverse = d.IsHengXiangLiang();

    // The left column numbers its rows with this counter, because a bent gets one row more than
    // the other beams.
    int left = 0;
    Caption(++left, 1, "施工类型");
    Model(AddInt(left, 2, &d.m_nConstruction, 2, kConstruction));
    Caption(++left, 1, "结构等级");
    // The grade is stored as 1 to 3, through kGradeValues, and not by position from 0.
    Model(AddInt(left, 2, &d.m_nGrade, 3, kGrades, nullptr, kGradeValues));
    Caption(++left, 1, "γ0");
    Model(AddFloat(left, 2, &d.m_fImportance, "%.2f"));
    Caption(++left, 1, "跨数");
    CETCell* spans = Model(AddInt(left, 2, &d.m_nSpanNum));
    spans->SetLimit(1, CJsBase_Liang::kMaxSpans);
    // This is where an edited span count takes effect: the next layout resizes the spans, with one
    // support more. The clamp keeps a count outside 0 to 30 from sizing the vectors. Data built
    // from the model keeps the sizes it came with.
    if (d.m_bFromModel != 1) {
        const auto n = static_cast<std::size_t>(std::clamp(d.m_nSpanNum, 0, CJsBase_Liang::kMaxSpans));
        d.m_Spans.resize(n);
        d.m_ZMs.resize(n + 1);
    }
    // A bent has no choice of support type in this view, so it is held at 0, rigid.
    if (bent) d.m_nSupportType = 0;
    Caption(++left, 1, transverse ? "下横梁" : "前边梁");
    // One row serves two fields: the lower cross beam for a transverse beam, the front edge for
    // the others.
    Model(AddCheck(left, 2, transverse ? &d.m_bLowerCrossBeam : &d.m_bFrontEdge));
    if (bent) {
        Caption(++left, 1, "考虑桩灌芯重");
        AddCheck(left, 2, &d.m_bCoreFillWeight)->SetState(2);
    }

    const char* s = transverse ? "前" : "左";
    const char* e = transverse ? "后" : "右";
    // A transverse beam has two berthing rows at the top of the middle column, so its end forms
    // start at row 3 instead of row 1.
    const int k = transverse ? 2 : 0;
    if (transverse) {
        Caption(1, 3, std::string(s) + "侧靠船");
        Model(AddCheck(1, 4, &d.m_bLeftBerthing));
        Caption(2, 3, std::string(e) + "侧靠船");
        Model(AddCheck(2, 4, &d.m_bRightBerthing));
    }
    // For beams other than bents the present value picks the list: a free end offers 0 and 1, a
    // held end 2 and 3. An end therefore cannot pass from free to held in this cell.
    auto endForm = [&](int row, const char* side, int* form, bool heldStateFromModel) {
        Caption(row, 3, std::string(side) + "侧端头形式");
        if (bent) {
            Model(AddInt(row, 4, form, 4, kBentEnds));
        } else if (*form >= 2) {
            CETCell* cell = AddInt(row, 4, form, 2, kHeldEnds, nullptr, kHeldEndValues);
            // With the simply supported model the left end cannot be switched between hinged and
            // fixed.
            if (heldStateFromModel && d.m_nModel == 0) cell->SetState(2);
        } else {
            Model(AddInt(row, 4, form, 2, kFreeEnds));
        }
    };
    endForm(k + 1, s, &d.m_nLeftEnd, true);
    // A held end clears BD on its outer support. The tests for empty vectors matter, as a count of
    // 0 leaves no span.
    if (d.m_nLeftEnd >= 2 && !d.m_Spans.empty() && !d.m_ZMs.empty()) d.m_ZMs.front().BD = 0;
    endForm(k + 2, e, &d.m_nRightEnd, false);
    // Support i stands at the left end of span i, so the index equal to the number of spans is the
    // support at the far right end. With 5 spans it is entry 5, which exists only if there are 6
    // supports.
    const std::size_t last = d.m_Spans.size();
    if (d.m_nRightEnd >= 2 && last > 0 && last < d.m_ZMs.size()) d.m_ZMs[last].BD = 0;

    if (bent) {
        Caption(k + 3, 3, "桩底约束");
        AddCheck(k + 3, 4, &d.m_nPileBottom, kRestraint);
    } else {
        Caption(k + 3, 3, "计算模型");
        // These beams can only be continuous: crane rail beams, cast-in-place beams, transverse
        // beams over a lower cross beam and longitudinal beams with m_nStored1 at 0. For them the
        // cell is plain text and the layout itself sets m_nModel to 1.
        const bool continuousOnly = d.m_nKind == 2 || d.m_nConstruction == 1 || (d.m_bLowerCrossBeam && transverse) ||
                                    (d.m_nKind == 1 && d.m_nStored1 == 0);
        if (continuousOnly) {
            AddText(k + 3, 4, " 连续梁");
            d.m_nModel = 1;
        } else {
            AddCheck(k + 3, 4, &d.m_nModel, kModels)->AddReact(4, 0, 0, 0);
            // A fixed left end does not go with the simply supported model, so 3 is turned into 2,
            // hinged.
            if (d.m_nModel == 0 && d.m_nLeftEnd == 3) d.m_nLeftEnd = 2;
        }
        if ((d.m_nKind == 1 || d.m_nKind == 2) && d.m_nModel == 1) {
            Caption(k + 4, 3, "支座类型");
            AddInt(k + 4, 4, &d.m_nSupportType, 3, kSupportTypes)->AddReact(4, 0, 0, 0);
        }
        // Transverse beams already have this check in the left column. That leaves crane rail
        // beams and the longitudinal beams that are not front edge beams.
        if (!(d.m_nKind == 0 || d.IsQianBianLiang())) {
            Caption(k + 5, 3, "下横梁");
            Model(AddCheck(k + 5, 4, &d.m_bLowerCrossBeam));
        }
    }

    Caption(1, 5, "预制截面容重(kN/m^~3)");
    CETCell* precast = AddDouble(1, 6, &d.m_PJ.m_Mat.GAMAYZ, "%.2f");
    if (d.m_nConstruction != 0) precast->SetState(0);
    Caption(2, 5, "现浇截面容重(kN/m^3~)");
    AddDouble(2, 6, &d.m_PJ.m_Mat.GAMA, "%.2f");
    auto springSpacing = [&](int row) {
        Caption(row, 5, "└弹簧间距(m)");
        AddFloat(row, 6, &d.m_fSpringSpacing, "%.3f")->SetLimit(0.01, 100);
    };
    // What stands from row 4 of the right column depends on the beam: two pile options for a bent,
    // the support type for a continuous transverse beam, or just the spring spacing for a
    // longitudinal or rail beam with distributed springs, whose support type is in the middle
    // column.
    if (bent) {
        Caption(4, 5, "桩简化到桩帽中心");
        AddCheck(4, 6, &d.m_bPileAtCapCentre);
        Caption(5, 5, "桩延伸到梁中和轴");
        AddCheck(5, 6, &d.m_bPileToNeutralAxis)->SetTiShi("修改此参数后，需要模型数据才会重新计算桩长和标高。");
    } else if (d.m_nKind == 0 && d.m_nModel >= 1) {
        Caption(4, 5, "支座类型");
        CETCell* type = AddInt(4, 6, &d.m_nSupportType, 3, kSupportTypes);
        type->AddReact(4, 0, 0, 0);
        // A fixed right end locks the support type.
        if (d.m_nRightEnd == 3) type->SetState(2);
        if (d.m_nSupportType == 2) springSpacing(5);
    } else if ((d.m_nKind == 1 || d.m_nKind == 2) && d.m_nModel == 1 && d.m_nSupportType == 2) {
        springSpacing(4);
    }
    // The middle and right columns reach down to row 5, so the table has at least that many; a
    // bent's left column makes it 6.
    m_nHangNum = std::max(5, left);
    return 1;
}

int CTab_GzJs_Liang::ReSetCellData_LiangKua() {
    if (!m_pData) {
        Begin({70, 80, 80, 75, 80, 80});
        return 1;
    }
    CJsBase_Liang& d = *m_pData;
    // The last three columns concern the precast beam. For cast-in-place beams their titles are
    // blank and the loop below leaves their cells out.
    const bool precast = d.m_nConstruction == 0;
    const char* section = (d.m_nKind == 1 || d.m_nKind == 2) ? "纵梁\n截面类型" : "横梁\n截面类型";
    std::vector<std::string> titles{"跨号", "轴线间距\n(m)", section};
    if (precast)
        titles.insert(titles.end(), {"预制梁长\n(m)", "左搁置长\n(mm)", "右搁置长\n(mm)"});
    else
        titles.insert(titles.end(), {"", "", ""});
    Begin({70, 80, 80, 75, 80, 80}, titles);
    m_nTitleHeight = 32;
    AddReact(5, ui::kMsgDataChanged, 0, 0);

    const int n = static_cast<int>(d.m_Spans.size());
    std::vector<std::string>& names = SpanSectionNames();
    // The list gets its full size before the loop takes addresses from it. Growing it row by row
    // could move the strings and leave earlier cells pointing at freed memory.
    names.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        CGzJs_LiangKua& span = d.m_Spans[static_cast<std::size_t>(i)];
        const int row = i + 1;
        AddText(row, 1, "(%d)", i + 1);
        Model(AddFloat(row, 2, &span.m_fZXJJ, "%.3f"))->SetLimit(0.1, 100000);
        if (span.m_bHaveLiang) {
            const int shape = span.GetType();
            // A shape number outside the name table gives an empty name instead of reading past
            // its end.
            names[static_cast<std::size_t>(i)] =
                shape >= 0 && shape < static_cast<int>(pier::G_strLJM.size()) ? pier::G_strLJM[static_cast<std::size_t>(shape)] : "";
            CETCell* cell = AddCString(row, 3, &names[static_cast<std::size_t>(i)]);
            cell->SetButton(1, 1);
            cell->AddReact(4, 0, 0, 0);
        } else {
            AddText(row, 3, "无");
        }
        if (!precast) continue;
        CETCell* length = AddFloat(row, 4, &span.m_fLenYZ, "%.3f");
        length->SetLimit(0.1, 100000);
        // The length is a result of Get_KuaLen_YZ, so it is shown read-only and not meant for
        // typing.
        length->SetState(span.m_bHaveLiang ? 2 : 0);
        const bool first = i == 0, lastSpan = i == n - 1;
        // These cases match the ones where Get_KuaLen_YZ takes no cap part off, so a bearing typed
        // there would change nothing. With m_nLeftEnd at 1, spans 1 and 2 have no left bearing;
        // with m_nRightEnd at 1, the last two have no right bearing.
        const bool noLeftBearing = (first && d.m_nLeftEnd < 2) || (lastSpan && d.m_nRightEnd < 2) ||
                                   (i == 1 && d.m_nLeftEnd == 1);
        const bool noRightBearing = (first && d.m_nLeftEnd < 2) || (lastSpan && d.m_nRightEnd < 2) ||
                                    (i == n - 2 && d.m_nRightEnd == 1);
        CETCell* ls = Model(AddDouble(row, 5, &span.LS, "%.0f"));
        // Bearings are stored in metres and shown in millimetres: 0.2 appears as 200.
        ls->SetDisplayFactor(1000.0);
        ls->SetLimit(0, 100000);
        // Set after Model(), so a bearing that does not apply gets state 0 even when the data
        // comes from the model.
        if (!span.m_bHaveLiang || noLeftBearing) ls->SetState(0);
        CETCell* le = Model(AddDouble(row, 6, &span.LE, "%.0f"));
        le->SetDisplayFactor(1000.0);
        le->SetLimit(0, 1000000);
        if (!span.m_bHaveLiang || noRightBearing) le->SetState(0);
    }
    m_nHangNum = n;
    return 1;
}

int CTab_GzJs_Liang::ReSetCellData_Ban() {
    Begin({80, 60, 80, 55, 135, 60});
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    if (!m_pData) return 1;
    CJsBase_Liang& d = *m_pData;
    const bool f = d.IsHengXiangLiang();
    // The cantilever options at the two beam ends are open only while there are slabs on both
    // sides.
    const bool both = d.m_bUpperBan && d.m_bLowerBan;

    Caption(1, 1, "板施工类型");
    Model(AddInt(1, 2, &d.m_nBanConstruction, 2, kSlabConstruction))->AddReact(5, ui::kMsgRefresh, 0, 0);
    // Lays out one side in rows 2 to 4. Its cantilever and width cells depend on the slab flag, so
    // a change of the flag asks for a refresh, which sets their states again.
    auto side = [&](int column, const char* has, const char* cantilever, const char* span, int* flag, int* over,
                    float* width, bool onlySide) {
        Caption(2, column, has);
        CETCell* cell = Model(AddCheck(2, column + 1, flag));
        cell->AddReact(5, ui::kMsgRefresh, 0, 0);
        // The check of the one remaining slab is locked, so the user cannot switch off both: with
        // the upper flag at 1 and the lower at 0, only the lower can be changed.
        if (onlySide) cell->SetState(2);
        Caption(3, column, cantilever);
        CETCell* overCell = AddCheck(3, column + 1, over);
        Caption(4, column, span);
        CETCell* widthCell = AddFloat(4, column + 1, width, "%.3f");
        widthCell->SetLimit(0.1, 100000);
        for (CETCell* c : {overCell, widthCell}) {
            if (*flag)
                Model(c);
            else
                c->SetState(0);
        }
    };
    side(1, "上侧板有无", "上侧板悬臂", "上侧跨宽(m)", &d.m_bUpperBan, &d.m_bUpperCantilever, &d.m_fUpperSpan,
         d.m_bUpperBan && !d.m_bLowerBan);
    side(3, "下侧板有无", "下侧板悬臂", "下侧跨宽(m)", &d.m_bLowerBan, &d.m_bLowerCantilever, &d.m_fLowerSpan,
         d.m_bLowerBan && !d.m_bUpperBan);
    auto ends = [&](int column, const char* caption, int* value) {
        Caption(5, column, caption);
        CETCell* cell = AddCheck(5, column + 1, value);
        if (both)
            Model(cell);
        else
            cell->SetState(0);
    };
    ends(1, f ? "前侧板悬臂" : "左侧板悬臂", &d.m_bStartCantilever);
    ends(3, f ? "后侧板悬臂" : "右侧板悬臂", &d.m_bFarCantilever);
    Caption(1, 3, "板区格数");
    CETCell* grids = Model(AddInt(1, 4, &d.m_nGridNum));
    grids->SetLimit(1, 100000);
    grids->SetTiShi("板区隔总数，对于外伸板、横梁区间板跨2个以上区隔，\n计为一个区隔板");

    Caption(1, 5, "预制板容重(kN/m^3~)");
    CETCell* precast = AddDouble(1, 6, &d.m_MatBan.GAMAYZ, "%.2f");
    precast->SetLimit(0, 10000);
    // The precast unit weight has no use for a slab cast in place.
    if (d.m_nBanConstruction != 0) precast->SetState(0);
    Caption(2, 5, "现浇板容重(kN/m^3~)");
    AddDouble(2, 6, &d.m_MatBan.GAMA, "%.2f")->SetLimit(0, 10000);
    Caption(3, 5, "面层+磨耗层厚(mm)");
    AddFloat(3, 6, &d.m_fSurfaceThickness, "%.f")->SetLimit(0, 10000);
    Caption(4, 5, "面层+磨耗容重(kN/m^3~)");
    AddFloat(4, 6, &d.m_fSurfaceWeight, "%.2f")->SetLimit(0, 10000);
    // Two questions share m_nOrder. For a precast beam it is the order of work, 0 for joints first
    // and 1 for slabs first. For a cast-in-place beam over a lower cross beam it is the
    // half-composite choice, where yes is stored as 0 and no as 1, the numbering GetType_BanDieHe
    // relies on.
    if (d.m_nConstruction == 0) {
        Caption(5, 5, "梁板施工顺序");
        std::string tip = "    先浇接头表示先形成连续梁再放板,再浇梁板的现浇部分，现浇梁\n"
                          "自重和板自重作用在连续梁上；\n"
                          "    先放板表示先放板然后再浇接头和梁板的现浇部，现浇梁自重和\n"
                          "板自重作用在简支梁上。\n";
        if (d.m_bLowerCrossBeam && d.m_nKind == 1)
            tip += "\n纵梁施工顺序中，先浇接头选项需要与横梁半叠合截面互相匹配；\n"
                   "纵梁施工顺序中，先搭板选项需要与现浇截面(半叠合选否)互相匹配；\n"
                   "且只影响荷载分配。\n";
        AddCheck(5, 6, &d.m_nOrder, kOrder)->SetTiShi(tip);
    } else if (d.m_nConstruction == 1 && d.m_bLowerCrossBeam) {
        Caption(5, 5, "考虑半叠合截面");
        std::string tip = "当选择“是”时，表示现浇叠合以上重作用在“现浇叠合下”截面上；\n"
                          "当选择“否”时，表示现浇叠合以上重作用在下横梁截面上。\n";
        // The two notes refer to each other: a transverse beam and the longitudinal beam on it
        // must be given matching choices.
        if (f)
            tip += "\n施工顺序中半叠合截面选项需要与纵梁中先浇接头互相匹配；\n"
                   "施工顺序中现浇截面(半叠合选否)选项需要与纵梁中先搭板互相匹配。\n";
        AddCheck(5, 6, &d.m_nOrder, kYesNo)->SetTiShi(tip);
    }
    m_nHangNum = 5;
    return 1;
}

int CTab_GzJs_Liang::ReSetCellData_BanKua() {
    // The pointer is tested here because the titles are built even without data.
    const bool castInPlace = m_pData && m_pData->m_nBanConstruction == 1;
    std::vector<std::string> titles{"编号", "板类型", "搁置方向", "板跨长", "现浇板厚\n(mm)"};
    // Both layouts keep seven columns. Without precast slabs the lap column moves up to the sixth
    // place and the seventh stays blank.
    if (castInPlace)
        titles.insert(titles.end(), {"非布板\n方向搭接", ""});
    else
        titles.insert(titles.end(), {"预制板\n单板厚(mm)", "非布板\n方向搭接"});
    Begin({60, 60, 70, 70, 70, 70, 70}, titles);
    m_nTitleHeight = 32;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    AddReact(5, ui::kMsgRefresh, 0, 0);
    m_nSpare = 0;
    if (!m_pData) return 1;
    CJsBase_Liang& d = *m_pData;
    // A transverse beam is offered the first three slab kinds; the fourth is for the other beams.
    const int kinds = d.IsHengXiangLiang() ? 3 : 4;
    int row = 0;
    // Panels without a slab take no row, so the row number can fall behind the index. If entry 0
    // has none, entry 1 stands in row 1.
    for (std::size_t j = 0; j < d.m_Grids.size(); ++j) {
        CGzJs_Grid_of_Liang& grid = d.m_Grids[j];
        if (!grid.m_bHaveBan) continue;
        ++row;
        // The suffix names the side: even entries are upper and odd ones lower, while kind 1
        // covers both. Entry 3 with m_nGridNo 1 and kind 0 reads "2-下".
        AddText(row, 1, "%d%s", grid.m_nGridNo + 1, grid.m_nKind == 1 ? "-上下" : (j % 2 == 0 ? "-上" : "-下"));
        AddInt(row, 2, &grid.m_nKind, kinds, kSlabKinds);
        AddInt(row, 3, &grid.FX, 2, kSlabDirections);
        AddDouble(row, 4, &grid.L, "%.3f");
        AddDouble(row, 5, &grid.HXJ, "%.f");
        // The counter gives the lap check column 6 or 7, in step with the titles above.
        int column = 6;
        if (!castInPlace) AddDouble(row, column++, &grid.HYZ, "%.f");
        AddCheck(row, column, &grid.DJ);
    }
    // The whole table is made read-only for data from the model, which is why the cells above are
    // added without Model().
    SetTableState(d.m_bFromModel == 1 ? 2 : 1);
    m_nHangNum = row;
    return 1;
}
