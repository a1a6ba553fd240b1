// Axis offsets and labels of the column section sketch.

#include <string>

#include <ui/messages.h>
#include <winport/encoding.h>

#include "sectiondesign/beam_table_fill.h"
#include "sectiondesign/column_tables.h"

namespace {
const char* const kOffsetList = "0,50,100,120,125,150,175,200,225,250,275,300,325,350,375,400,500";
const char* const kAxisLabelList = "0,1,2,3,4,5,6,A,B,C,D,E,F,G";
const char* const kAxisLabelTip = "绘图参数，0:画圈不标号，空:不画圈也不标号";

// Upper case of the ASCII letters only; GBK bytes stay as they are.
void AsciiToUpper(std::string& text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}
}  // namespace

int CTabDingWei::ReSetCellData() {
    if (!sectiondesign::BeginBeamTableFill(*this, m_pData, 4, {0, 60, 120}, {ui::kMsgRefresh})) return 1;
    CZhuJMData& d = *m_pData;
    const int maxBytes = static_cast<int>(CZhuJMData::kAxisLabelBytes);
    // Labels set elsewhere are held to what the cells accept, cut on a
    // character boundary.
    d.szAxisX = winport::CutToGbkBytes(d.szAxisX, CZhuJMData::kAxisLabelBytes);
    d.szAxisY = winport::CutToGbkBytes(d.szAxisY, CZhuJMData::kAxisLabelBytes);
    int row = 0;
    const struct {
        const char* caption;
        float* value;
        const char* tip;
    } offsets[] = {{"b1(mm)", &d.fAxisYPos, "绘图参数，Y轴定位"}, {"h1(mm)", &d.fAxisXPos, "绘图参数，X轴定位"}};
    for (const auto& offset : offsets) {
        ++row;
        AddText(row, 1, "%s", offset.caption);
        CETCell* cell = AddFloat(row, 2, offset.value, "%.0f", 0, nullptr, 0);
        cell->SetTiShi(offset.tip);
        cell->SetSelectList(kOffsetList);
        if (d.nAxisLock == 1) cell->SetState(2);
    }
    ++row;
    AddText(row, 1, "X轴号");
    CETCell* x = AddChar(row, 2, &d.szAxisX, maxBytes);
    x->SetTiShi(kAxisLabelTip);
    x->SetSelectList(kAxisLabelList);
    AsciiToUpper(d.szAxisX);
    ++row;
    AddText(row, 1, "Y轴号");
    CETCell* y = AddChar(row, 2, &d.szAxisY, maxBytes);
    y->SetTiShi(kAxisLabelTip);
    y->SetSelectList(kAxisLabelList);
    m_nHangNum = row;
    return 1;
}
