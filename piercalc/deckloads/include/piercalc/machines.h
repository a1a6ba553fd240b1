#pragma once
// A mobile machine on the deck slab and its wheels: the outline, the wheel
// layout relative to the origin, the spacings of two machines acting
// together and the impact factor; mirroring, placing and drawing.

#include <string>
#include <vector>

#include <calcframe/text_file.h>

#include "piercalc_export.h"

class CBase_SGT;

// One wheel: a contact patch with a uniform pressure.
class PIERCALC_EXPORT CLunZai {
public:
    CLunZai() = default;
    CLunZai(const CLunZai&) = default;
    CLunZai& operator=(const CLunZai&) = default;
    virtual ~CLunZai() = default;

    // Two lines; the name ends at a comma.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;
    // The patch and the name at offsets in millimetres. 1.
    int DrawMe(CBase_SGT* canvas, float offsetX, float offsetY, int color) const;

    float m_fx = 0.0f;
    float m_fy = 0.0f;
    std::string m_strName;
    float m_fLen = 0.5f;  // contact along x
    float m_fWid = 0.3f;  // contact along y
    float m_fP = 10.0f;   // kN/m2
};

class PIERCALC_EXPORT CJiXie {
public:
    static constexpr int kMaxWheels = 100;
    static constexpr std::size_t kNameBytes = 299;

    CJiXie();
    explicit CJiXie(int wheelCount);
    CJiXie(const CJiXie& other);
    CJiXie& operator=(const CJiXie& other);
    virtual ~CJiXie() = default;

    // Appends the default layout: wheels A-D for four wheels, otherwise
    // that many unnamed wheels at (0, 0).
    void InitLunZai();
    // 2c − v.
    static float GetMirror(float c, float v);
    static std::string FindLunName(const std::vector<CLunZai>& wheels, float x, float y);
    // The left-bottom wheel; 0 with fewer than two wheels.
    int GetLun_LD() const;
    // Applies the mirror flags, then moves the origin by (a, b), or, with
    // another machine, puts the left-bottom wheel at (a, b) relative to
    // the other's origin. 1.
    int ResetMe(float a, float b, const CJiXie* other);
    // Puts the left-bottom wheel at (a, b), the others keeping their
    // offsets from it. 1.
    int ResetLun(float a, float b);

    // The record with mark 1 and the impact factor; a mark of 0 or less has
    // no impact line (factor 1.2). Load refuses a wheel count outside
    // 0 … kMaxWheels or beyond the lines left (0, unchanged).
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;
    // Outline, name, wheels, optional axes and the sea side. 1.
    int DrawMe(CBase_SGT* canvas, int color, int unused, int axes) const;

    float m_fX0 = 0.0f;
    float m_fY0 = 0.0f;
    std::string m_strName = "轮胎式起重机";
    float m_fL = 3.0f;
    float m_fW = 1.5f;
    float m_fHengJJ = 0.3f;  // transverse spacing
    float m_fZongJJ = 0.3f;  // longitudinal spacing
    int m_nLunNum = 4;
    std::vector<CLunZai> m_aLun;
    int m_bMirrorW = 0;  // reflect y about half the width
    int m_bMirrorL = 0;  // reflect x about half the length
    float m_fChongJi = 1.2f;
};
