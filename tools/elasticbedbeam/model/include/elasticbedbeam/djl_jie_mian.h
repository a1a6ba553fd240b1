#pragma once
// The cross-section of one span: none, a rectangle, or an inverted T (a
// bottom flange with haunches and a web). Dimensions in mm; area and second
// moment from the stacked rectangles (the haunches are not counted).

#include <array>
#include <string>
#include <vector>

#include <calcframe/text_file.h>

class CBase_SGT;

// Shape names by section kind: "无", "矩形", "倒T形", "无".
extern const std::array<std::string, 4> G_strJieMianName;

// Rectangles stacked from the bottom in array order: total area and second
// moment about the common centroid (own parts with 1/12 in float). 1.
int CalZuHeJM(const float* widths, const float* heights, int m, float* A, float* I);

class CDJLJieMian {
public:
    static constexpr int kRectangle = 1;
    static constexpr int kInvertedT = 2;

    CDJLJieMian();
    virtual ~CDJLJieMian() = default;
    CDJLJieMian(const CDJLJieMian&) = default;
    CDJLJieMian& operator=(const CDJLJieMian&) = default;

    // A and I of the kind (0 for other kinds). 1.
    int CalAI();
    // Negative sizes to 0; widths and the rectangle's height at least 1;
    // the inverted T's height at least hf + dh. 1.
    int CheckData();
    // The width on the soil (b, or bf for the inverted T), at least 1; other
    // kinds keep the caller's value (still raised to 1). 1.
    int GetDiKuan(float* w) const;
    // The kind handed to the section design: 0 rectangle, 2 inverted T,
    // 100 otherwise. 1.
    int GetJMType(int* code) const;
    // The kinds the section table offers: ids "1", "2" with their names. 2.
    int GetTypeList(std::vector<std::string>& ids, std::vector<std::string>& names) const;

    // Two lines: the kind, then the ten sizes "%.f," each. 1.
    int SaveData(calcframe::TextFile* f) const;
    // The kind line and the size line (sizes up to the first value not
    // followed by a comma), then CalAI. 1; 0 when a line is missing (the
    // lines read so far are taken).
    int LoadData(calcframe::TextFile* f);

    // The dimensioned outline with its bottom-left corner at (x, y). 1.
    int DrawJianTu(float x, float y, CBase_SGT* canvas) const;

    float B() const { return m_fDim[1]; }
    float Bf() const { return m_fDim[2]; }
    float H() const { return m_fDim[3]; }
    float Hf() const { return m_fDim[4]; }
    float Dh() const { return m_fDim[5]; }

    int m_nType = kInvertedT;  // 0 none, 1 rectangle, 2 inverted T
    // [1] b web width, [2] bf bottom flange, [3] h total height, [4] hf
    // flange thickness, [5] dh haunch height; the others unused.
    float m_fDim[10] = {0, 1000, 1200, 1000, 200, 100, 0, 0, 0, 0};
    float m_fXiShu[2] = {1.0f, 1.0f};  // carried with the section, not edited
    float m_fA = 0.0f;                 // mm²
    float m_fI = 0.0f;                 // mm⁴
};
