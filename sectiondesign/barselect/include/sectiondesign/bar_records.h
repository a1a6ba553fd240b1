#pragma once
// The reinforcement of one member section as the designer reads it: bar
// texts in the rebar notation with the counts, areas and ratios derived from
// them. Each record writes and reads itself as one comma-separated line of a
// result file (an edge: one line and a line per row).
//
// Text fields hold at most kBarTextBytes GBK bytes; a longer text from a file
// or from the notation formatter is cut on a character boundary.

#include <string>
#include <string_view>
#include <vector>

#include "sectiondesign_export.h"

namespace calcframe {
class TextFile;
}
class CGangJin;

namespace sectiondesign {

inline constexpr std::size_t kBarTextBytes = 49;

// The text cut to kBarTextBytes GBK bytes.
std::string FitBarText(std::string_view text);

// The notation of a whole edge from its three row notations: every
// diameter of the rows with its bars summed, in first-seen order (at most
// six diameters; a seventh is dropped), each written alone and joined
// with "+". Parsed and written with the given steel grade as preset.
SECTIONDESIGN_EXPORT std::string MergeEdgeRows(int grade, std::string_view row1, std::string_view row2, std::string_view row3);

// Parses a notation after clearing both groups' counts, diameters and
// spacings (not the grade), so text the notation cannot read counts as no
// bars; FromString's result.
int ParseCleared(CGangJin& gj, const std::string& text);

// "<count><mark><diameter>" of counted tendons; false when the text does not
// start with that form.
SECTIONDESIGN_EXPORT bool ParseCountedTendons(std::string_view text, char mark, double& count, double& d);

}  // namespace sectiondesign

// One bar of a row: its diameter and its position along the face.
class SECTIONDESIGN_EXPORT CDianGanJin {
public:
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int m_nD = 0;
    float m_fX = 0.0f;
};

// One row of longitudinal bars: up to two groups of one diameter each.
class SECTIONDESIGN_EXPORT CZongJinPai {
public:
    CZongJinPai() = default;
    CZongJinPai(const CZongJinPai&) = default;
    int operator=(const CZongJinPai& other);

    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int m_nNum = 0;          // bars of both groups, set by CZongJinOneEdge::Reset
    float m_fValue = 0.0f;   // stored and copied
    std::vector<CDianGanJin> m_Bars;  // copied, not stored
    std::string m_szPJ1;     // first group
    std::string m_szPJ2;     // second group, may be empty
    int m_nMark1 = 0;        // bar marks of the two groups
    int m_nMark2 = 0;
    int m_nFlag3 = 0;        // stored
    int m_nFlag4 = 0;
};

// The longitudinal bars of one section edge, up to three rows.
class SECTIONDESIGN_EXPORT CZongJinOneEdge {
public:
    CZongJinOneEdge() = default;
    CZongJinOneEdge(const CZongJinOneEdge&) = default;
    int operator=(const CZongJinOneEdge& other);
    // 1 when a group text or one of the first two flags (the marks) of a row
    // differs; row texts, edge text and totals are not compared.
    int operator!=(const CZongJinOneEdge& other) const;

    // Row texts from the rows' group texts.
    int CombineszPJ();
    // The rows' group texts from the row texts; 0 (and every group text and
    // mark cleared) when the edge is empty.
    int SplitszPJ();
    // Combine (non-zero) or split, then counts, area and edge text anew.
    int Reset(int combine);
    // 0 when the edge text's first group has more than 100 bars.
    int bSelectOk() const;

    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    static constexpr int kRows = 3;

    std::string m_szPJ[kRows];   // row notations, each up to two groups
    float m_fas = 35.0f;         // edge to the bars' centroid, mm
    float m_fRatio = 0.0f;       // reinforcement ratio of the edge
    double m_dArea = 0.0;        // steel area, mm² (slabs: per metre)
    std::string m_szOneEdgePJ;   // notation of the whole edge
    int m_nPaiNum = 0;           // rows with a first group; rows stored
    float m_fCover = 0.0f;       // set by the provided-steel getters; not stored
    CZongJinPai m_Pai[kRows];
    int m_nActive = 1;           // copied only
};

// The side bars of a web (of deep beams: the horizontal distributed bars).
class SECTIONDESIGN_EXPORT CYaoJin {
public:
    CYaoJin() = default;
    CYaoJin(const CYaoJin&) = default;
    int operator=(const CYaoJin& other);

    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    std::string m_szPJ;
    int m_nValue1 = 0;
    int m_nValue2 = 250;
    int m_nNum = 0;        // bars of the notation
    int m_nValue3 = 8;     // compared with the count by the selection result
    double m_dArea = 0.0;  // mm²
    float m_fRatio = 0.0f;
    int m_nValue4 = 0;
    int m_nValue5 = 0;
};

// The stirrups.
class SECTIONDESIGN_EXPORT CGuJin {
public:
    CGuJin() = default;
    CGuJin(const CGuJin&) = default;
    int operator=(const CGuJin& other);

    // Diameter, spacing and area per metre from the notation; the area is
    // 0 when the notation gives no positive diameter and spacing.
    int Reset();

    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int m_nLegs = 2;
    std::string m_szPJ;
    float m_fRatio = 0.0f;
    double m_dArea = 0.0;  // legs × π·d²/4 × 1000 / s, mm² per metre
    int m_nD = 6;
    int m_nS = 200;
    int m_nValue[3] = {0, 0, 0};  // copied only
    int m_nMark = 0;
};

// A single-kind bar record (of column results: one flange's corner bars
// and ties).
class SECTIONDESIGN_EXPORT CYiYuanJin {
public:
    CYiYuanJin() = default;
    CYiYuanJin(const CYiYuanJin&) = default;
    int operator=(const CYiYuanJin& other);

    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    int m_nValue1 = 0;
    std::string m_szPJ1;   // corner bars
    std::string m_szPJ2;   // ties; the text of the reinforcement sketch
    int m_nTieD = 0;       // copied only
    int m_nTieS = 0;
    int m_nValue3 = 0;
    float m_fArea = 0.0f;  // drawn halved by the reinforcement sketch
    int m_nValue5 = 0;
    std::vector<CDianGanJin> m_Bars;  // copied, not stored
    int m_nMark1 = 0;
    int m_nMark2 = 0;
};
