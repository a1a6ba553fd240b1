#include <cmath>

#include <ui/messages.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/beam_tables.h"

namespace {
const char* const kShapes[] = {"矩形", "工字形", "T形", "倒T形", "花篮形1", "花篮形2"};
constexpr double kMaxSize = 10000;

template <class T>
void Truncate(T& value) {
    value = static_cast<T>(std::trunc(value));
}
}  // namespace

CETCell* CTabJiHeLiang::AddSize(int& row, const char* caption, float* value, const std::string& list, const char* tip,
                                double low, bool truncate) {
    ++row;
    if (truncate) Truncate(*value);
    AddText(row, 1, "%s", caption);
    CETCell* cell = AddFloat(row, 2, value, "%.0f", 0, nullptr, 0);
    cell->SetSelectList(list);
    cell->SetTiShi(tip);
    cell->SetLimit(low, kMaxSize);
    return cell;
}

int CTabJiHeLiang::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 12, {0, 70, 129}, {ui::kMsgDataChanged, ui::kMsgRefresh}))
        return 1;
    CLiangJMData& d = *m_pData;
    int row = 1;
    if (d.m_nKind == 0 && d.m_nBeamType == 0) {
        AddText(row, 1, "截面形式");
        AddInt(row, 2, &d.m_nShape, 6, kShapes, nullptr, nullptr, 0);
    } else if (d.m_nKind == 1) {
        AddText(row, 1, "预制截面");
        AddInt(row, 2, &d.m_nShape, 3, kShapes, nullptr, nullptr, 0);
    } else if (d.m_nKind == 3) {
        AddText(row, 1, "预制截面");
        AddText(row, 2, "矩形");
    } else {
        AddText(row, 1, "截面形式");
        AddText(row, 2, "矩形");
        d.m_nShape = 0;
    }
    CheckDataValue();

    const std::string w = kWidthList, h = kHeightList;
    switch (d.m_nShape) {
    case 0: ReSetCellData_JX(row, nullptr, w, h); break;
    case 1:
        ReSetCellData_JX(row, nullptr, w, h);
        ReSetCellData_DTX(row, nullptr, w, h);
        ReSetCellData_GZX(row, nullptr, w, h);
        break;
    case 2: ReSetCellData_TX(row, nullptr, w, h); break;
    case 3:
        ReSetCellData_JX(row, nullptr, w, h);
        ReSetCellData_DTX(row, nullptr, w, h);
        break;
    case 4:
        ReSetCellData_TX(row, nullptr, w, h);
        ReSetCellData_HLX1(row, nullptr, w, h);
        break;
    case 5:
        ReSetCellData_JX(row, nullptr, w, h);
        ReSetCellData_DTX(row, nullptr, w, h);
        ReSetCellData_GZX(row, nullptr, w, h);
        ReSetCellData_HLX2(row, nullptr, w, h);
        break;
    default: break;
    }

    if (d.m_nKind == 1 || d.m_nKind == 3) {
        ++row;
        AddText(row, 1, "现浇截面");
        AddText(row, 2, "矩形");
        ++row;
        AddText(row, 1, "  bf''(mm)");
        if (d.m_nKind == 1) {
            Truncate(d.m_dLayerB[0]);
            CETCell* cell = AddDouble(row, 2, &d.m_dLayerB[0], "%.0f", 0, nullptr, 0);
            cell->SetSelectList(w);
            cell->SetTiShi("现浇截面宽度选择 bf''(mm)            ");
            cell->SetLimit(40, kMaxSize);
        } else {
            AddText(row, 2, "1000");
            d.m_dLayerB[0] = 1000;
        }
        ++row;
        AddText(row, 1, "  hf''(mm)");
        Truncate(d.m_dLayerH[0]);
        CETCell* cell = AddDouble(row, 2, &d.m_dLayerH[0], "%.0f", 0, nullptr, 0);
        cell->SetSelectList(h);
        cell->SetTiShi(d.m_nKind == 1 ? "现浇截面高度选择 hf''(mm)            " : "现浇截面高度选择 hf''(mm)             ");
        cell->SetLimit(40, kMaxSize);
    }
    m_nHangNum = row;
    return 1;
}

void CTabJiHeLiang::AfterDataChange(int, int) {}

int CTabJiHeLiang::ReSetCellData_JX(int& row, CETCell*, std::string widths, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    if (d.m_nKind == 2 || d.m_nKind == 3) {
        ++row;
        AddText(row, 1, "  b(mm)");
        AddText(row, 2, "1000");
    } else {
        AddSize(row, "  b(mm)", &d.m_fb, widths, "宽度尺寸选择 b(mm)             ", 40, true);
    }
    AddSize(row, "  h(mm)", &d.m_fh, heights, "高度尺寸选择 h(mm)              ", 40, true);
    return 1;
}

int CTabJiHeLiang::ReSetCellData_TX(int& row, CETCell*, std::string widths, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    if (d.m_nKind == 2 || d.m_nKind == 3) d.m_fb = 1000;
    CETCell* b = AddSize(row, "  b(mm)", &d.m_fb, widths, "宽度尺寸选择 b(mm)              ", 40, true);
    if (d.m_nKind == 2 || d.m_nKind == 3) b->SetState(2);
    AddSize(row, "  h(mm)", &d.m_fh, heights, "高度尺寸选择 h(mm)              ", 40, true);
    return ReSetCellData_GZX(row, nullptr, widths, heights);
}

int CTabJiHeLiang::ReSetCellData_GZX(int& row, CETCell*, std::string widths, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    AddSize(row, "  bf'(mm)", &d.m_fbf1, widths, "上翼缘宽度选择 bf'(mm)             ", 40, false);
    AddSize(row, "  hf'(mm)", &d.m_fhf1, heights, "上翼缘高度选择 hf'(mm)            ", 0, true);
    AddSize(row, "  dh'(mm)", &d.m_fdh1, heights, "上翼缘高度选择 dh'(mm)             ", 0, true);
    return 1;
}

int CTabJiHeLiang::ReSetCellData_DTX(int& row, CETCell*, std::string widths, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    AddSize(row, "  bf(mm)", &d.m_fbf, widths, "下翼缘宽度选择 bf(mm)              ", 40, true);
    AddSize(row, "  hf(mm)", &d.m_fhf, heights, "下翼缘高度选择 hf(mm)             ", 0, true);
    AddSize(row, "  dh(mm)", &d.m_fdh, heights, "下翼缘高度选择 dh(mm)             ", 0, true);
    return 1;
}

int CTabJiHeLiang::ReSetCellData_HLX1(int& row, CETCell*, std::string widths, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    AddSize(row, "  bf''(mm)", &d.m_fbf2, widths, "花篮顶宽度选择 bf''(mm)             ", 40, true);
    AddSize(row, "  hf''(mm)", &d.m_fhf2, heights, "花篮顶高度选择 hf''(mm)             ", 0, true);
    return 1;
}

int CTabJiHeLiang::ReSetCellData_HLX2(int& row, CETCell*, std::string, std::string heights) {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    // The second ledger form offers the height list for its top width too.
    AddSize(row, "  bf''(mm)", &d.m_fbf2, heights, "花篮顶宽度选择 bf''(mm)             ", 40, true);
    AddSize(row, "  hf''(mm)", &d.m_fhf2, heights, "花篮顶高度选择 hf''(mm)             ", 0, true);
    return 1;
}

int CTabJiHeLiang::ReSetCellData_LX(int&, CETCell*, std::string, std::string) { return 1; }
int CTabJiHeLiang::ReSetCellData_DLX(int&, CETCell*, std::string, std::string) { return 1; }

int CTabJiHeLiang::CheckDataValue() {
    if (!m_pData) return 1;
    CLiangJMData& d = *m_pData;
    const int s = d.m_nShape;
    float &b = d.m_fb, &h = d.m_fh, &bf1 = d.m_fbf1, &hf1 = d.m_fhf1, &dh1 = d.m_fdh1;
    float &bf = d.m_fbf, &hf = d.m_fhf, &dh = d.m_fdh, &bf2 = d.m_fbf2;
    if ((s == 1 || s == 3 || s == 5) && b > bf) b = bf;
    if ((s == 2 || s == 4 || s == 5 || s == 7) && b > bf1) b = bf1;
    if (bf2 > bf1 && (s == 4 || s == 5 || (d.IsComposite() && (s == 1 || s == 2)))) bf2 = bf1;
    if (hf1 == 0) bf1 = b;
    if (bf1 < b) bf1 = b;
    if (bf < b) bf = b;
    if (hf == 0) bf = b;
    switch (s) {
    case 0:
        if (d.IsComposite() && bf2 > b) bf2 = b;
        break;
    case 1:
        if (hf + hf1 + dh + dh1 > h) h = hf + dh + hf1 + dh1;
        if (h - hf - dh - dh1 < hf1) hf1 = h - hf - dh - dh1;
        if (h - hf - dh - hf1 < dh1) dh1 = h - hf - dh - hf1;
        if (h - hf1 - dh - dh1 < hf) hf = h - hf1 - dh - dh1;
        if (h - hf - dh1 - hf1 < dh) dh = h - hf - dh1 - hf1;
        break;
    case 2:
        if (hf1 + dh1 > h) h = hf1 + dh1;
        if (h - dh1 < hf1) hf1 = h - dh1;
        if (h - hf1 < dh1) dh1 = h - hf1;
        break;
    case 3:
        if (hf + dh > h) h = hf + dh;
        if (h - dh < hf) hf = h - dh;
        if (h - hf < dh) dh = h - hf;
        break;
    case 4:
    case 5:
        if (bf2 > bf1) bf2 = bf1;
        break;
    default: break;
    }
    return 1;
}
