#pragma once
// Bent-up bars of a beam section.

class CAsbSteel {
public:
    CAsbSteel() = default;
    CAsbSteel(const CAsbSteel&) = default;
    CAsbSteel& operator=(const CAsbSteel&) = default;
    virtual ~CAsbSteel() = default;

    int m_nGrade = 2;        // 弯起钢筋等级
    int m_nNum = 2;          // 弯起钢筋根数
    int m_nD = 10;           // 弯起钢筋直径, mm
    double m_dAngle = 60;    // between bar and member axis, degrees (0 to 180)
    double m_dFactor = 0.8;  // 弯起钢筋应力系数 of composite beams
};
