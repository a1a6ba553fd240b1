#pragma once
// What a member needs from its view when it draws for display. Without a
// view a member draws unhighlighted in the default colours.

#include "spacekernel/gou_jian3d.h"
#include "spacekernel/view_port.h"

namespace members {

inline CYqViewColours ViewColoursOf(const CGouJian3D& member) {
    return member.m_pViewPort ? member.m_pViewPort->GetViewColours() : CYqViewColours{};
}

// The colour and size of a display drawing: highlighted (the view's
// highlighted member or the highlighted argument), selected (status 1) or
// plain.
struct DisplayLook {
    float colour[3];
    float size;
};

inline DisplayLook LookOf(const CGouJian3D& member, int highlighted, float highlightSize, float selectedSize,
                          float plainSize, const float plainColour[3]) {
    const CYqViewColours view = ViewColoursOf(member);
    const float* colour = plainColour;
    float size = plainSize;
    if (view.highlighted == &member || highlighted != 0) {
        colour = view.highlight;
        size = highlightSize;
    } else if (member.m_byteStatus == 1) {
        colour = view.selection;
        size = selectedSize;
    }
    return {{colour[0], colour[1], colour[2]}, size};
}

}  // namespace members
