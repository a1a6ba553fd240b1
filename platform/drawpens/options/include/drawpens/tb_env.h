#pragma once
// The table environment shared by every pen of the process: the table
// scale, the global layer list and two settings of the bar drawings.

#include <string>
#include <vector>

#include "drawpens_export.h"

struct TB_LAYER {
    std::string name;
    std::string color;  // colour number written "%d"
    std::string ltype;
};

struct DRAWPENS_EXPORT TB_ENV {
    float T = 1.0f;                // table scale
    std::vector<TB_LAYER> Layer;   // layers every pen drawing gives these colours and line types
    int nPolygonBinder = 0;        // first integer: stirrups drawn as polygons when 1
    int dT = 12;                   // second integer: bars thinner than dT are of grade 1

    // The entry of the layer (names compare without case); null when none.
    const TB_LAYER* FindLayer(const std::string& name) const;
    // Sets the colour and line type of the layer, appending it when missing.
    void SetLayer(const std::string& name, int color, const std::string& ltype);
};

DRAWPENS_EXPORT extern TB_ENV G_TbEnv;
