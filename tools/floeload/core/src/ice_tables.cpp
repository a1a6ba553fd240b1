// The sea-ice tables by sea area (rows) and return period (columns).

#include "floeload/ice_load.h"

namespace floeload {

// Holds the sea-ice lookup data and copies one entry into a parameter block. The names and the
// three value tables share one order: each area is a row of seven values, one per return period,
// and a single flat index serves all three tables. A row inserted or moved in one table therefore
// has to be changed in the others and in the names as well, or the values would be read for the
// wrong area.
const char* const kSeaAreaText[kSeaAreaCount] = {"鸭绿江口",       "大连", "营口、辽河口", "葫芦岛、锦州湾",
                                                 "秦皇岛",         "南堡", "曹妃甸",       "塘沽",
                                                 "黄骅港、黄河口", "龙口", "烟台、蓬莱",   "威海"};

// The position in this list is the column number in the tables, so index 3 selects the 20-year
// values.
const char* const kReturnPeriodText[kReturnPeriodCount] = {"1", "5", "10", "20", "25", "50", "100"};

// cm
const double kDesignIceThickness[kSeaAreaCount * kReturnPeriodCount] = {
    11.7, 33,   36,   40,   40.8, 46,   49.5,  // 鸭绿江口
    5.2,  18.5, 21,   24.2, 24.7, 31.5, 33.8,  // 大连
    16,   34.2, 39,   43.5, 45,   47.6, 50,    // 营口、辽河口
    13.1, 33,   37.8, 42.7, 44.2, 46.7, 49.2,  // 葫芦岛、锦州湾
    7.6,  22,   25.4, 28.1, 28.9, 35,   38.5,  // 秦皇岛
    6.8,  22.4, 27.5, 31.4, 32,   36.2, 40.4,  // 南堡
    6.2,  20.4, 24.5, 28,   28.5, 37.4, 39.8,  // 曹妃甸
    6.6,  21.4, 25,   29.2, 30,   39.5, 42.2,  // 塘沽
    6.5,  21,   24.8, 28.5, 29.5, 38.2, 41.6,  // 黄骅港、黄河口
    5.3,  18.6, 22,   24.8, 25.7, 32.5, 34.5,  // 龙口
    7,    7,    7,    7,    7.8,  13,   16,    // 烟台、蓬莱
    6.5,  6.5,  6.5,  6.5,  7.2,  13,   16,    // 威海
};

// MPa
const double kCompressiveStrength[kSeaAreaCount * kReturnPeriodCount] = {
    1.93, 2.05, 2.14, 2.20, 2.22, 2.27, 2.28,  // 鸭绿江口
    1.83, 1.84, 1.87, 1.93, 1.96, 1.98, 2.03,  // 大连
    2.05, 2.16, 2.29, 2.32, 2.34, 2.35, 2.37,  // 营口、辽河口
    2.03, 2.10, 2.21, 2.24, 2.26, 2.30, 2.33,  // 葫芦岛、锦州湾
    1.86, 1.90, 1.95, 2.01, 2.02, 2.07, 2.10,  // 秦皇岛
    1.85, 1.90, 1.92, 1.99, 2.01, 2.06, 2.10,  // 南堡
    1.82, 1.85, 1.89, 1.95, 1.97, 2.01, 2.06,  // 曹妃甸
    1.85, 1.86, 1.90, 1.96, 1.98, 2.03, 2.07,  // 塘沽
    1.81, 1.84, 1.87, 1.92, 1.95, 1.99, 2.01,  // 黄骅港、黄河口
    1.80, 1.85, 1.93, 1.96, 1.99, 2.04, 2.07,  // 龙口
    1.80, 1.80, 1.80, 1.80, 1.83, 1.85, 1.87,  // 烟台、蓬莱
    1.81, 1.81, 1.81, 1.81, 1.83, 1.85, 1.88,  // 威海
};

// kPa
const double kFlexuralStrength[kSeaAreaCount * kReturnPeriodCount] = {
    588, 653, 709, 745, 754, 784, 791,  // 鸭绿江口
    534, 537, 573, 588, 601, 615, 647,  // 大连
    657, 718, 791, 814, 821, 835, 840,  // 营口、辽河口
    648, 686, 750, 767, 776, 803, 817,  // 葫芦岛、锦州湾
    548, 565, 596, 640, 642, 664, 687,  // 秦皇岛
    538, 564, 583, 627, 638, 661, 686,  // 南堡
    524, 543, 564, 596, 610, 638, 659,  // 曹妃甸
    538, 545, 569, 602, 617, 645, 667,  // 塘沽
    516, 533, 552, 581, 594, 619, 636,  // 黄骅港、黄河口
    516, 544, 587, 608, 622, 651, 665,  // 龙口
    515, 515, 515, 515, 525, 541, 549,  // 烟台、蓬莱
    519, 519, 519, 519, 526, 542, 555,  // 威海
};

// Both indexes are checked before anything is written, so the block gets all three values or none.
// The structure, port and remaining inputs are left alone, and the forces are not recalculated
// here.
void TakeSeaIceValues(CBingHeZaiParam& param) {
    if (param.nSeaArea < 0 || param.nSeaArea >= kSeaAreaCount) return;
    if (param.nReturnPeriod < 0 || param.nReturnPeriod >= kReturnPeriodCount) return;
    // Area 7 with period 3 gives 7·7 + 3 = 52, which yields H = 29.2 cm = 0.292 m, σc = 1.96 MPa =
    // 1960 kPa and σf = 602 kPa.
    const int at = param.nSeaArea * kReturnPeriodCount + param.nReturnPeriod;
    param.dH = kDesignIceThickness[at] * 0.01;
    param.dSigmaC = kCompressiveStrength[at] * 1000.0;
    // This table is already in kPa, so it needs no factor.
    param.dSigmaF = kFlexuralStrength[at];
}

}  // namespace floeload
