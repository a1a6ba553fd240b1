#pragma once
// User-defined concrete and steel grades of one member, and the process-wide
// switch that enables them.

#include <string>

#include <calcframe/text_file.h>
#include <materials/material_props.h>

#include "sectiondesign_export.h"

// Non-zero enables user-defined grades: the grade tables offer them and
// loaded switches are kept. 0 at start; nothing in the system sets it, a
// host that loads the library may.
SECTIONDESIGN_EXPORT extern int G_bCustomRC;

class SECTIONDESIGN_EXPORT CCustomJMData {
public:
    // Why Load refused a block, naming the line; newer when the block was
    // written by a newer program.
    struct Refusal {
        std::string text;
        bool newer = false;
    };

    static constexpr int kConSlots = 3;  // concrete parts
    static constexpr int kZJSlots = 4;   // longitudinal bar groups

    // Every slot off, named "自定义", with the code properties of C25
    // (concrete), steel code 2 (bars) and steel code 1 (stirrups).
    CCustomJMData();

    // The grades block at the file's position: 1, or 0 for a null file.
    int Save(calcframe::TextFile* f) const;
    // Reads the block (current and older versions); 0 for a null file, when
    // the file ends inside the block, or for a version, slot count or use
    // switch outside the format's values (said in `refusal` when given).
    // Clears every use switch while G_bCustomRC is 0.
    int Load(calcframe::TextFile* f, Refusal* refusal = nullptr);

    int m_bCustomCon[kConSlots] = {};
    std::string m_strConName[kConSlots];
    Con_Prop m_ConProp[kConSlots];

    int m_bCustomZJ[kZJSlots] = {};
    std::string m_strZJName[kZJSlots];
    Rein_Prop m_ZJProp[kZJSlots];

    int m_bCustomGJ = 0;
    std::string m_strGJName;
    Rein_Prop m_GJProp;

    int m_nConNum = kConSlots;  // concrete slots in use
    int m_nZJNum = kZJSlots;    // bar slots in use
};
