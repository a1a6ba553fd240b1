#pragma once
// The beam tool's drawing settings: an active block that every drawing
// routine reads, and per-figure-tab arrays (index = tab id, nine entries)
// from which Select loads the active block. The data object holds one
// record for the input sketch and one for the figure page.

#include <ldjxkit/ldjx_draw.h>

inline constexpr int kLdjxDrawTabs = 9;
inline constexpr int kLdjxStyleWords = 8;

class CLdjxDrawSet {
public:
    CLdjxDrawSet() { SetDefault(); }
    void SetDefault();
    // Loads tab id's entries into the active block; 0 for an id outside
    // 0 … 8.
    int Select(int id);
    void Copy(const CLdjxDrawSet& other) { *this = other; }
    // The active values into a drawing style.
    void ToStyle(CLdjxDrawStyle& style) const;

    // Active block.
    int m_bBeam, m_nBeamColor;
    int m_bSupport, m_nSupportColor;  // the switch is set by the input sketch
    int m_bLabel, m_nLabelColor;      // span numbers, sections, spring labels
    int m_bSketch, m_nSketchWord;     // the switch is set by the input sketch
    int m_bDead, m_nDeadColor;
    int m_bLive, m_nLiveColor;
    int m_bDim, m_nDimColor;
    int m_nLimitColor;                // machinery limit marks
    int m_nLoadStyle[2];              // handed to the load-drawing style
    float m_fScale;                   // drawing units per metre
    float m_fTextHeight;              // t, the base size in metres
    float m_fLoadHeight;
    int m_nLoadStyle3;
    float m_fTitleSize;
    int m_nTitleColor;
    float m_fOffsetX, m_fOffsetY;
    float m_fTitleFactor;             // title height × the tab's title factor
    float m_fNoteFactor;              // annotation height × the tab's annotation factor
    float m_fCurveScale[2];
    int m_nStyleWord[kLdjxStyleWords];

    // Per-tab arrays.
    float m_fTabTitleHeight[kLdjxDrawTabs];
    float m_fTabTitleFactor[kLdjxDrawTabs];
    int m_bTabDim[kLdjxDrawTabs];
    int m_bTabSupport[kLdjxDrawTabs];
    int m_bTabSketch[kLdjxDrawTabs];
    float m_fTabNoteHeight[kLdjxDrawTabs];
    float m_fTabNoteFactor[kLdjxDrawTabs];
    float m_fTabCurveScale[2][kLdjxDrawTabs];
    int m_nTabStyleWord[kLdjxStyleWords][kLdjxDrawTabs];
};
