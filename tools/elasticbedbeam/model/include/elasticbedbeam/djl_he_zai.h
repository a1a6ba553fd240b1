#pragma once
// One load (a local load on a span, or one crane wheel) and one portal
// crane with its wheels, as the input tables edit them and the data file
// carries them line by line.

#include <string>
#include <vector>

#include <calcframe/text_file.h>

// Longest data line of the tool's file.
inline constexpr int kDjlLineBytes = 290;

// The number of lines from the reader's position to the end of its file.
int DjlLinesLeft(const calcframe::TextFile& f);

class CDJLHeZai {
public:
    // Forms: 0 force P1 at X1, 1 moment P1 at X1, 2 uniform P1, 3 triangle
    // with peak P1 at mid-span, 4 trapezoid with ramps X1 and plateau P1,
    // 5 partial load from X1 over X2, linear P1 → P2.
    static constexpr int kForceForm = 0;
    static constexpr int kMomentForm = 1;
    static constexpr int kUniformForm = 2;
    static constexpr int kTriangleForm = 3;
    static constexpr int kTrapezoidForm = 4;
    static constexpr int kPartialForm = 5;

    // One line; 0 (a null file or a missing line reads nothing).
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;
    // The six values of a line; the count of values taken.
    int ParseLine(const std::string& line);
    // X1 (and for form 5 X2) brought inside a span of length L.
    void ClampToSpan(float L);

    int m_nType = 0;
    int m_nFlag = 1;        // carried in the file, not edited
    float m_fP1 = 100.0f;   // kN, kN·m or kN/m by form; a wheel's load
    float m_fP2 = 0.0f;     // kN/m, form 5
    float m_fX1 = 1.0f;     // m; a wheel's distance to the previous wheel
    float m_fX2 = 2.0f;     // m, form 5
};

class CDJLMenJi {
public:
    CDJLMenJi() = default;
    CDJLMenJi(const CDJLMenJi& o) { *this = o; }
    // The five values and the wheels (resized to m_nLunShu, then copied).
    CDJLMenJi& operator=(const CDJLMenJi& o);

    // The crane line and its wheel lines; 0 (as the file format's readers
    // do). A negative wheel count reads no wheels.
    int LoadData(calcframe::TextFile* f);
    int SaveData(calcframe::TextFile* f) const;
    // The same read telling whether the crane was whole: the crane line
    // there, its wheel count between 0 and the lines left, every wheel line
    // there. On false the crane may be partly read, and a wheel count out
    // of range is told in `fault` (the line named).
    bool ReadWhole(calcframe::TextFile* f, std::string* fault = nullptr);
    // m_aLun to n wheels (new ones with the defaults; nothing below 0).
    void ResizeWheels(int n);

    int m_bLeft = 0;        // travel limited on the left
    int m_bRight = 0;       // travel limited on the right
    float m_fLeft = 0.0f;   // crane's left end to the beam's left end, m, + right
    float m_fRight = 0.0f;  // crane's left end to the beam's right end, m, + left
    int m_nLunShu = 0;      // wheels on one side taken into the calculation
    std::vector<CDJLHeZai> m_aLun;
};
