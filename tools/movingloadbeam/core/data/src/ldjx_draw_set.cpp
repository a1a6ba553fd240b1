// The drawing settings record.

#include "movingloadbeam/ldjx_draw_set.h"

#include <algorithm>

// Holds the drawing settings in two layers: general values, and a set for each tab. SetDefault
// fills both, Select copies one tab's set over the general values, and ToStyle turns the general
// values into the style record used for drawing. Select therefore has to run before ToStyle for a
// tab's own settings to show.
void CLdjxDrawSet::SetDefault() {
    m_bBeam = 0;
    m_nBeamColor = 3;
    m_bSupport = 0;
    m_nSupportColor = 3;
    m_bLabel = 0;
    m_nLabelColor = 0;
    m_bSketch = 0;
    m_nSketchWord = 1;
    m_bDead = 0;
    m_nDeadColor = 2;
    m_bLive = 0;
    m_nLiveColor = 1;
    m_bDim = 0;
    m_nDimColor = 5;
    m_nLimitColor = 0;
    m_nLoadStyle[0] = m_nLoadStyle[1] = 1;
    m_fScale = 1000.0f;
    m_fTextHeight = 20.0f;
    m_fLoadHeight = 100.0f;
    m_nLoadStyle3 = 0;
    m_fTitleSize = 150.0f;
    m_nTitleColor = 0;
    m_fOffsetX = m_fOffsetY = 0.0f;
    m_fTitleFactor = 1.0f;
    m_fNoteFactor = 1.0f;
    m_fCurveScale[0] = m_fCurveScale[1] = 1.0f;
    // Clears all the words first, then gives the first two their own values.
    std::fill(std::begin(m_nStyleWord), std::end(m_nStyleWord), 0);
    m_nStyleWord[0] = 3;
    m_nStyleWord[1] = 1;
    // All factors start at 1, so Select on a fresh record gives scales of 1 x 1 = 1. It also turns
    // on the dimension, support and sketch switches that are 0 above.
    for (int t = 0; t < kLdjxDrawTabs; ++t) {
        m_fTabTitleHeight[t] = m_fTabTitleFactor[t] = 1.0f;
        m_bTabDim[t] = m_bTabSupport[t] = m_bTabSketch[t] = 1;
        m_fTabNoteHeight[t] = m_fTabNoteFactor[t] = 1.0f;
        m_fTabCurveScale[0][t] = m_fTabCurveScale[1][t] = 1.0f;
        for (auto& words : m_nTabStyleWord) words[t] = 1;
    }
}

int CLdjxDrawSet::Select(int id) {
    // An id out of range returns 0 and leaves the settings as they were.
    if (id < 0 || id >= kLdjxDrawTabs) return 0;
    // Height and factor are merged into one number: a height of 1.5 with a factor of 2 gives 3.
    m_fTitleFactor = m_fTabTitleHeight[id] * m_fTabTitleFactor[id];
    m_fNoteFactor = m_fTabNoteHeight[id] * m_fTabNoteFactor[id];
    // This and the next two lines overwrite the general switches, so values set there before the
    // call are lost.
    m_bDim = m_bTabDim[id];
    m_bSupport = m_bTabSupport[id];
    m_bSketch = m_bTabSketch[id];
    m_fCurveScale[0] = m_fTabCurveScale[0][id];
    m_fCurveScale[1] = m_fTabCurveScale[1][id];
    for (int w = 0; w < kLdjxStyleWords; ++w) m_nStyleWord[w] = m_nTabStyleWord[w][id];
    return 1;
}

void CLdjxDrawSet::ToStyle(CLdjxDrawStyle& style) const {
    // The two lists run in parallel, one position for each draw item, and must keep the same order
    // and length. The beam fills the first two items with the same switch and colour.
    const int switches[] = {m_bBeam, m_bBeam, m_bSupport, m_bLabel, m_bSketch, m_bDead, m_bLive, m_bDim};
    const int colours[] = {m_nBeamColor, m_nBeamColor, m_nSupportColor, m_nLabelColor,
                           m_nSketchWord, m_nDeadColor, m_nLiveColor, m_nDimColor};
    // The lists cover only the first eight items; clearing first leaves later ones at 0 and not at
    // values from an earlier use.
    std::fill(std::begin(style.m_bDrawItem), std::end(style.m_bDrawItem), 0);
    std::fill(std::begin(style.m_nItemColor), std::end(style.m_nItemColor), 0);
    std::copy(std::begin(switches), std::end(switches), style.m_bDrawItem);
    std::copy(std::begin(colours), std::end(colours), style.m_nItemColor);
    // The ninth item gets its colour after the copy, which stops at the eighth.
    style.m_nItemColor[8] = m_nLimitColor;
    style.m_nReserved1[0] = m_nLoadStyle[0];
    style.m_nReserved1[1] = m_nLoadStyle[1];
    style.m_nReserved1[2] = m_nTitleColor;
    style.m_nReserved1[3] = 0;
    style.m_fScale = m_fScale;
    // The names shift here: the text height becomes the style's base size, and the load height
    // becomes the style's text height.
    style.m_fBaseSize = m_fTextHeight;
    style.m_fTextHeight = m_fLoadHeight;
    style.m_nReserved2 = m_nLoadStyle3;
    style.m_fTitleSize = m_fTitleSize;
    style.m_fOffsetX = m_fOffsetX;
    style.m_fOffsetY = m_fOffsetY;
    style.m_fFactor[0] = m_fTitleFactor;
    style.m_fFactor[1] = m_fNoteFactor;
    style.m_fFactor[2] = m_fCurveScale[0];
    style.m_fFactor[3] = m_fCurveScale[1];
    // The style words are spread by position: word 0 is the kind, words 1 to 4 the switches, words
    // 5 to 7 the reserved fields.
    style.m_nKind = m_nStyleWord[0];
    for (int k = 0; k < 4; ++k) style.m_bSwitch[k] = m_nStyleWord[1 + k];
    style.m_nReserved3 = m_nStyleWord[5];
    style.m_nReserved4[0] = m_nStyleWord[6];
    style.m_nReserved4[1] = m_nStyleWord[7];
}
