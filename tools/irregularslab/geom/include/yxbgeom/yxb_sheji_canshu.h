#pragma once
// CYxbSheJiCanShu: the slab's material (concrete by grade or elastic
// constants), reinforcement settings and mid-span reinforcement direction.

#include <string>

namespace calcframe {
class TextFile;
}

// Material types (index = stored value).
inline constexpr const char* kYxbCaiLiaoTexts[2] = {"混凝土", "非混凝土"};

class CYxbSheJiCanShu {
public:
    int m_nCaiLiao;           // 0 concrete, 1 other material
    int m_nReserved1;         // stored, not used
    int m_nReserved2;         // stored, not used
    int m_nConGrade;          // concrete grade ("混凝土等级")
    int m_nBarGrade;          // longitudinal bar grade ("纵筋级别")
    int m_nDiaMin;            // bar diameters, mm
    int m_nDiaOpt;
    int m_nDiaMax;
    int m_nSpaceMin;          // bar spacings, mm
    int m_nSpaceOpt;          // stored, not shown
    int m_nSpaceMax;
    int m_nCover;             // mm
    int m_nReserved3;         // stored, not used
    float m_fSupportFactor;   // "支座配筋调整系数"
    float m_fMidFactor;       // "跨中配筋调整系数"
    float m_fMidAngle;        // degrees from the x axis, 0 to 90
    float m_fE;               // MPa
    float m_fPoisson;
    float m_fG;               // MPa; derived for concrete
    int m_nModeFlag = 0;      // neither saved nor copied; stays 0

    CYxbSheJiCanShu() { SetDefault(); }
    CYxbSheJiCanShu(const CYxbSheJiCanShu& other) { *this = other; }
    // Copies every saved field (all but the mode flag).
    CYxbSheJiCanShu& operator=(const CYxbSheJiCanShu& other);

    void SetDefault();
    // The parameter block. A failed read leaves the record as it was. The
    // bar line's layout version (its sixth field, after which the spacings
    // follow) is 1: another refuses the block, `fault` (when given) naming
    // the line and `newer` set for a version above 1.
    int LoadData(calcframe::TextFile* file, std::string* fault = nullptr, bool* newer = nullptr);
    int SaveData(calcframe::TextFile* file) const;
    // Concrete: E and ν of the grade and G from them (kept when the grade is
    // unknown); other materials unchanged. Returns 1.
    int Prepare();
    // 1 for −0.499 ≤ ν < 0.5; else 0 with the message.
    int CheckPoisson(std::string& message) const;
    // E / (2(1 + ν)), or E when |2(1 + ν)| ≤ 0.00001.
    static float ShearModulusOf(float e, float poisson);
};
