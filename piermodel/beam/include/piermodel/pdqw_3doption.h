#pragma once
// The switches of the segment's 3D view: which member groups are drawn
// and exported, and the display flags handed to every member drawn.

#include "piermodel_export.h"

class PIERMODEL_EXPORT CPDQW3DOption {
public:
    int bShowZhuang = 1;     // piles
    int bShowZhuangMao = 1;  // pile caps
    int bShowHengLiang = 1;  // transverse beams
    int bShowZongLiang = 1;  // longitudinal beams
    int bShowBan = 1;        // deck slabs
    int bShowKCGJ = 1;       // berthing members
    int bShowXCZ = 1;        // bollards
    int show1 = 1;           // handed on as each member's show1 …
    int show2 = 1;
    int show3 = 0;
};
