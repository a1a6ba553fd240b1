#pragma once
// IViewPort: what the 3D view offers the members and the document that it
// shows. Both hold a pointer to it and never own it.

#include "spacekernel_export.h"

class CGouJian3D;

// What members read from the view when they draw for display.
struct SPACEKERNEL_EXPORT CYqViewColours {
    const CGouJian3D* highlighted = nullptr;  // the member shown highlighted
    float highlight[3] = {1.0f, 0.0f, 0.0f};
    float selection[3] = {0.0f, 1.0f, 0.0f};
};

class SPACEKERNEL_EXPORT IViewPort {
public:
    virtual ~IViewPort();
    // The highlighted member (null at first) and the highlight and selection
    // colours (red and green at first).
    virtual CYqViewColours GetViewColours() const = 0;
    // Asks the view to repaint.
    virtual void InvalidateViewPort() = 0;
};
