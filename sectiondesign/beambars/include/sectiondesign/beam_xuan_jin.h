#pragma once
// The beam bar-selection object: clear spacing between bars, how many bars
// fit a width, the width bars need, the largest area one row holds over
// the parts between stirrup legs, and a short list of layout schemes
// ranked by their row-1 area.

#include <vector>

#include <sectiondesign/fang_an.h>
#include <sectiondesign/liang_jm_data.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT CBeamXuanJin {
public:
    // Clear spacing: bottom bars max(d, 25), others max(trunc(1.5·d), 30).
    static int JinJu(int d, int bottom);
    // Index of d in the candidate diameters, −1 when absent.
    int FindD(int d) const;
    int GenShu(float As, int d, int ceiling) const;
    // Width n bars of d need for As with `side` at both ends.
    float LiangKuan(float As, int d, float side, int bottom, int ceiling) const;
    // Diameter of n equal bars of total area As.
    float ZhiJin(float As, int n) const;
    // Bars of d that fit between two outer bars of d1 in the width; −1 when
    // none fit.
    int GetMaxNum(int d1, int d, float width, int bottom) const;
    // Largest area one row can hold over the parts (widths[0] the left part,
    // 0 when there is none), from the last candidate diameter down.
    float GetMaxAsOnePai(float widths[3], int bottom) const;
    // A copy of the scheme into the attached list, before the first scheme
    // of larger row-1 area, when its row-1 count is at most maxCount; the
    // list is cut back to the limit. 0 when no list is attached.
    int AddOneFangAn(const CFangAn* scheme, int maxCount);

    CLiangJMData m_JMData;
    int m_nValue1 = 10;
    std::vector<int> m_DList;  // candidate diameters
    std::vector<int> m_Ary1;
    std::vector<int> m_Ary2;
    int m_nFangAnMax = 10;                       // schemes kept
    std::vector<CFangAn>* m_pFangAn = nullptr;  // attached by the owner, not owned
    std::vector<int> m_Ary3;
    std::vector<int> m_Ary4;
    std::vector<int> m_Ary5;
    std::vector<int> m_Ary6;
    int m_nLegs = 1;  // stirrup legs of GetMaxAsOnePai
    int m_nValue2 = 1;
    int m_nValue3 = 14;
    int m_nValue4 = 14;
};
