#pragma once
// The drawing settings of a work drawing: twelve named layers with colour,
// line type and width, the pen options of the drawing pens and a few
// numeric settings, stored in the settings file "MT_DrawSet.dat".
//
// Pen-option defaults: every text style 3.5 high ("YQ_TITLE" 5.0), width
// factor 0.7; of the 24 sizes DrawNameTxtHight is 5.0, DimLimitLen 566,
// GapTextToLine keeps the option set's default and the other 21 are 3.5;
// the dot-bar diameter is 0.6, the width of layer 11.

#include <string>

#include <drawpens/opt_item.h>

#include "quaydraw_export.h"

namespace calcframe {
class TextFile;
}

namespace quaydraw {

struct DrawSetTestAccess;

class QUAYDRAW_EXPORT CMTDrawLayer {
public:
    CMTDrawLayer() = default;
    CMTDrawLayer(const std::string& name, int index, int color, const std::string& ltype, double width, int flagA,
                 int flagB);
    virtual ~CMTDrawLayer();
    CMTDrawLayer(const CMTDrawLayer&) = default;
    CMTDrawLayer& operator=(const CMTDrawLayer&) = default;

    // One layer record; 1, or 0 for a null file, a version ≤ 0 or (reading)
    // a record cut short. Names are whole lines of any length; a name holding
    // a line end is written up to it.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);

    std::string m_strDispName;  // UTF-8 (GBK on disk)
    int m_nIndex = 0;
    std::string m_strLayerName;
    int m_nColor = 0;
    std::string m_strLType = "CONTINUOUS";
    double m_fWidth = 0.0;  // for the dot-bar layer: the dot diameter
    int m_nFlagA = 1;       // not stored
    int m_nFlagB = 0;       // not stored
};

class QUAYDRAW_EXPORT CMTDrawSet {
public:
    static constexpr int kLayerCount = 12;

    CMTDrawSet();
    virtual ~CMTDrawSet();
    CMTDrawSet(const CMTDrawSet&) = default;
    CMTDrawSet& operator=(const CMTDrawSet&) = default;

    // Writes the settings record atomically; 0 when the file cannot be
    // written, else the record's result.
    int SaveData(const std::string& path) const;
    // Reads the settings record and then takes layer 11's width as the
    // options' dot-bar diameter. 0 when the file is missing or refused: a
    // count outside 0…12 or more than the bytes left can hold, a record cut
    // short or a number that is not finite refuse the whole file (a warning
    // naming it goes to the message sink) and leave every setting as it was.
    int LoadData(const std::string& path);

    double m_fRealSet = 20.0;
    int m_nGroup1[4] = {1, 1, 1, 1};
    int m_nGroup2[4] = {12, 12, 12, 12};
    int m_nTable1[5][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    int m_nTable2[5][3] = {{16, 16, 16}, {16, 16, 16}, {16, 16, 16}, {16, 16, 16}, {16, 16, 16}};
    int m_nInt1 = 1;
    int m_nInt2 = 12;
    CMTDrawLayer m_aLayer[kLayerCount];
    COptItem m_Opt;
    // Not stored.
    double m_fReserve = 400.0;
    double m_fBiasLineLen = 100.0;
    double m_fBiasLineAngle = 45.0;  // degrees

private:
    friend struct DrawSetTestAccess;
    // The record: version 2 written; versions ≥ 2 read the count, that many
    // layers and (count > 1) the options; version 1 one layer only.
    int SaveData(calcframe::TextFile* f) const;
    int LoadData(calcframe::TextFile* f);
};

}  // namespace quaydraw
