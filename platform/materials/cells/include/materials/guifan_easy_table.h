#pragma once
// CGuiFanEasyTableWnd: a table with choice cells for grades, bound to the
// caller's ints. The lists are read from the edition G_guifan selects each
// time a cell is added, that is at every fill. A bound value that is not in
// the list shows as its number and stays until the engineer chooses another.
// The notation cell is a text cell checked by the rebar notation.
// Each cell is also offered as a static function for any grid.

#include <string>

#include <drawpens/gang_jin.h>
#include <quaytables/mt_table.h>

#include "materialcells_export.h"

class MATERIALCELLS_EXPORT CGuiFanEasyTableWnd : public CMTTable {
public:
    // Concrete grades "C15", "C20", …; stores the number (30 for "C30").
    CETCell* Add_HunNingTu_JieBie(int row, int column, int* grade);
    static CETCell* Add_HunNingTu_JieBie(CEasyTableWnd* grid, int row, int column, int* grade);

    // Steel codes offered for longitudinal bars, or for stirrups, by name
    // ("HRB400"); stores the code. A change refills the table, so the
    // diameter cells follow the grade.
    CETCell* Add_ZongJin_JiBie(int row, int column, int* code);
    static CETCell* Add_ZongJin_JiBie(CEasyTableWnd* grid, int row, int column, int* code);
    CETCell* Add_GuJin_JieBie(int row, int column, int* code);
    static CETCell* Add_GuJin_JieBie(CEasyTableWnd* grid, int row, int column, int* code);

    // Seismic grades 0 ("非抗震") to 4 ("四级").
    CETCell* Add_KangZhen_DengJi(int row, int column, int* grade);
    static CETCell* Add_KangZhen_DengJi(CEasyTableWnd* grid, int row, int column, int* grade);

    // The diameters the edition offers for the steel code; stores mm.
    CETCell* Add_GangJin_ZhiJin(int row, int column, int* diameter, int code);
    static CETCell* Add_GangJin_ZhiJin(CEasyTableWnd* grid, int row, int column, int* diameter, int code);

    // A bar notation ("4D20+2D18", "D14@100", "d8@200(2)") read with the
    // given kind and steel grade preset: a text that is no notation is
    // refused with the reason; otherwise the notation is stored as printed
    // back ("14@100" in a grade-3 cell is stored "E14@100"). The flag has
    // no effect.
    CETCell* Add_GangJin_String(int row, int column, std::string* notation, GANGJIN_TYPE kind, int code,
                                int flag);
    static CETCell* Add_GangJin_String(CEasyTableWnd* grid, int row, int column, std::string* notation,
                                       GANGJIN_TYPE kind, int code, int flag);
};
