// The editing table of one material record.

#include <vector>

#include <ui/messages.h>

#include "piermodel/option_arrays.h"
#include "piermodel/pdqw_material.h"

// Fills the grid for one material record, choosing the rows by the class name the record carries:
// pile, beam or slab, otherwise plain concrete. AddUnitWeight takes the last used row by reference
// and steps on before writing, so rows follow the order of the calls and the final value becomes
// the row count. The cells are given addresses inside the record, which must outlive them.
void CPDQWMatTable::AddUnitWeight(int& row, const char* caption, double* value) {
    ++row;
    AddText(row, 1, "%s", caption);
    AddDouble(row, 2, value, "%.3f")->SetLimit(0, 100000);
}

int CPDQWMatTable::ReSetCellData() {
    ClearEasyTable();
    int positions[] = {0, 120, 70, -1};
    LieWid2LiePos(positions);
    IniEasyTable(1, 0, positions, static_cast<const char* const*>(nullptr));
    m_nHangNum = 0;
    AddReact(5, ui::kMsgDataChanged, 0, 0);
    if (!pMaterial) return 1;
    CPDQWMaterial& m = *pMaterial;
    const std::string kind = m.GetClassNameA();
    // A null flag counts as not cast in place, so a beam or slab then shows both unit weights.
    const bool castInPlace = pXianJiao && *pXianJiao != 0;
    int row = 0;
    if (kind == "CPDQWMat_Zhuang") {
        // The cast relies on className alone, so that string must match the object's real type.
        auto& pile = static_cast<CPDQWMat_Zhuang&>(m);
        SetConDengJi(row, "混凝土", pile.HNT, pile.CS, pile.N, &pile.prop, 0);
        AddUnitWeight(row, "混凝土容重(kN/m3)", &pile.GAMA);
        ++row;
        AddText(row, 1, "钢材号");
        std::vector<const char*> steels;
        for (const std::string& s : pier::G_strGang) steels.push_back(s.c_str());
        AddInt(row, 2, &pile.GANG, static_cast<int>(steels.size()), steels.data());
        AddUnitWeight(row, "钢容重(kN/m3)", &pile.GGAMA);
        SetConDengJi(row, "灌芯混凝土", pile.HNTGX, pile.CSGX, pile.NGX, &pile.propGX, 1);
    } else if (kind == "CPDQWMat_Liang" || kind == "CPDQWMat_Ban") {
        // The slab class derives from the beam class, so one cast serves both.
        auto& beam = static_cast<CPDQWMat_Liang&>(m);
        const bool slab = kind == "CPDQWMat_Ban";
        SetConDengJi(row, slab ? "板砼" : "梁砼", beam.HNT, beam.CS, beam.N, &beam.prop, 0);
        if (!castInPlace) {
            AddUnitWeight(row, slab ? "预制板砼容重(kN/m^3~)" : "预制梁砼容重(kN/m3)", &beam.GAMAYZ);
            AddUnitWeight(row, slab ? "现浇层砼容重(kN/m^3~)" : "现浇层砼容重(kN/m3)", &beam.GAMA);
        } else {
            AddUnitWeight(row, slab ? "现浇板砼容重(kN/m3)" : "现浇梁砼容重(kN/m3)", &beam.GAMA);
        }
    } else {
        SetConDengJi(row, "混凝土", m.HNT, m.CS, m.N, &m.prop, 0);
        AddUnitWeight(row, "混凝土容重(kN/m3)", &m.GAMA);
    }
    m_nHangNum = row;
    return 1;
}
