#pragma once
// The events of the drawing control, as a C++ sink and in dispatch form
// (dispid and arguments) for script sinks.

#include <functional>
#include <vector>

#include "sketchcontrol/automation.h"

namespace sketch {

class ISketchControlEvents {
public:
    virtual ~ISketchControlEvents() = default;
    virtual void LButtonDown(int keyStateFlags, int x, int y) = 0;           // dispid 1
    virtual void AfterEndSelect(int selectedCount, int cmdId) = 0;           // 2
    virtual void AfterStartSelect(int selectedCount, int cmdId) = 0;         // 3
    virtual void AfterSelectChanged(int selectedCount, int lastGroupId) = 0; // 4
    virtual void LButtonDblClick(int keyStateFlags, int x, int y) = 0;       // 5
    virtual void EntityHited(int entityId) = 0;                              // 6
};

// A sink in dispatch form: the event's dispid and its I4 arguments.
using DispatchSink = std::function<void(int dispid, const std::vector<Variant>& args)>;

namespace event {
inline constexpr int kLButtonDown = 1;
inline constexpr int kAfterEndSelect = 2;
inline constexpr int kAfterStartSelect = 3;
inline constexpr int kAfterSelectChanged = 4;
inline constexpr int kLButtonDblClick = 5;
inline constexpr int kEntityHited = 6;
}  // namespace event

}  // namespace sketch
