#pragma once
// The small value objects a deck slab's loads are built from: an
// additional-force record with its member code, a local uniform load, a
// user-defined load, the corner loads of stacked containers or hatch-cover
// plates and the action point of a mobile machine. Each has its text
// record; the drawable ones sketch themselves in millimetres.

#include <string>

#include <calcframe/text_file.h>

#include "piercalc_export.h"

class CBase_SGT;

// An additional force with its three-number member code ("1-2-3").
class PIERCALC_EXPORT CFuJiaDZL {
public:
    CFuJiaDZL() = default;
    CFuJiaDZL(const CFuJiaDZL&) = default;
    CFuJiaDZL& operator=(const CFuJiaDZL&) = default;
    virtual ~CFuJiaDZL() = default;

    // One line; 1, or 0 for a null file (load also 0 for a missing line or
    // a number that is not finite, the record unchanged).
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    // Displacement = compliance × base value.
    void Cal_WeiYi();
    // The reduced value of the displacement beyond the allowed one: 1 when
    // computed, 0 when it is set to 0.
    int Cal_DZL_FUJia_JS();
    // Additional force = reduced value × factor (stored and returned).
    float Cal_DZL_FUJia();

    // "a+1-b+1-c".
    static std::string GenString(int a, int b, int c);
    // 1 for three runs of digits joined by single hyphens; otherwise the
    // message of the first rule broken in a box, and 0.
    static int CheckString(const std::string& text);
    // The code into (first − 1, second − 1, third): 1, or 0 with the
    // outputs untouched for a code that fails the check or holds a number
    // beyond the int range.
    static int ParseString(const std::string& text, int& a, int& b, int& c);
    std::string GenStringfromMember() const;
    int ParseStringtoMember(const std::string& text);

    int m_nCode1 = 0;  // zero-based
    int m_nCode2 = 0;  // zero-based
    int m_nCode3 = 1;
    float m_fBase = 0.0f;
    float m_fRatio = 0.0f;  // compliance
    float m_fWeiYi = 0.0f;
    float m_fWeiYiAllow = 0.0f;
    float m_fFactor = 1.0f;
    float m_fReduced = 0.0f;
    float m_fFuJia = 0.0f;
    int m_nFlagA = 0;
    int m_nFlagB = 1;
};

// A local uniform load on a rectangle centred at (x, y).
class PIERCALC_EXPORT CJuBuJunZai {
public:
    CJuBuJunZai() = default;
    CJuBuJunZai(const CJuBuJunZai&) = default;
    CJuBuJunZai& operator=(const CJuBuJunZai&) = default;
    virtual ~CJuBuJunZai() = default;

    // 1 when every value differs by no more than 0.0001f.
    int operator==(const CJuBuJunZai& other) const;
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;
    // The rectangle in the stored units and the truncated intensity at its
    // centre.
    void DrawMe(CBase_SGT* canvas) const;

    float m_fx = 0.0f;
    float m_fy = 0.0f;
    float m_fa = 1.0f;  // along x
    float m_fb = 1.0f;  // along y
    float m_fq = 10.0f;
};

// A user-defined load: concentrated (kind 0) or a rectangular area load.
class PIERCALC_EXPORT CHeZai_ZDY {
public:
    // Names hold at most this many GBK bytes; longer ones are cut on a
    // character when read or written.
    static constexpr std::size_t kNameBytes = 299;

    CHeZai_ZDY() = default;
    // "自定义荷载<number>" of the kind with the kind's default values.
    CHeZai_ZDY(int kind, int number);
    CHeZai_ZDY(const CHeZai_ZDY&) = default;
    CHeZai_ZDY& operator=(const CHeZai_ZDY&) = default;
    virtual ~CHeZai_ZDY() = default;

    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;
    void DrawMe(CBase_SGT* canvas) const;

    std::string m_strName;
    int m_nKind = 0;
    float m_fx = 0.0f;
    float m_fy = 0.0f;
    float m_fValue1 = 10.0f;  // the load, or the size along x
    float m_fValue2 = 0.0f;   // the size along y
    float m_fValue3 = 0.0f;   // the intensity
};

// Corner loads of stacked containers (or hatch-cover plates).
class PIERCALC_EXPORT CXiangJiaoHZ {
public:
    CXiangJiaoHZ() = default;
    CXiangJiaoHZ(const CXiangJiaoHZ&) = default;
    CXiangJiaoHZ& operator=(const CXiangJiaoHZ&) = default;
    virtual ~CXiangJiaoHZ() = default;

    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;
    // Four corner fittings in a frame of width × height below the origin;
    // the pair that takes the load in the given colour (lower pair with
    // mode 1, right pair otherwise). 1.
    int DrawMe(CBase_SGT* canvas, float width, float height, int color, int mode) const;

    float m_fL = 12.192f;
    float m_fB = 2.438f;
    float m_fP = 10.0f;
    float m_fDx = 0.2f;
    float m_fDy = 0.2f;
    float m_fA = 0.178f;
    float m_fC = 0.165f;
    int m_nCeng = 1;
    float m_fZheJian = 1.0f;
};

// The action point of a mobile machine in a machinery case.
class PIERCALC_EXPORT CLJPt {
public:
    CLJPt() = default;
    CLJPt(int index, float x, float y, int direction);
    void SetValue(int index, float x, float y, int direction);

    // 1 when X or Y differs by 0.0001f or more or a flag differs; the
    // index is not compared.
    int operator!=(const CLJPt& other) const;
    // "index,X,Y,direction": the swap flags are not stored.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;

    int m_nIndex = 0;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    int m_nDir = 1;    // 0 transverse, 1 longitudinal
    int m_bSwapX = 0;  // wheel pairs exchanged about the machine's X axis
    int m_bSwapY = 0;  // about its Y axis
};
