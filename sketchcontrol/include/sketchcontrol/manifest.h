#pragma once
// What the control's registration would publish, as a text manifest made
// from the dispatch table: the type library (SketchControlLib 1.0, locale
// 0x409), its five type descriptions, the class and page ProgIDs and the
// product's fixed GUIDs. The control is made only through
// CreateSketchControl; nothing is registered anywhere.

#include <memory>
#include <string>
#include <string_view>

#include "sketchcontrol_export.h"

class CSketchControlCtrl;

namespace sketch {
inline constexpr const char* kControlProgId = "SketchControl.SketchControlCtrl.1";
inline constexpr const char* kPropPageProgId = "SketchControl.SketchControlPropPage.1";
inline constexpr const char* kTypeLibGuid = "{5E3B7A10-2C4D-4E8F-9A61-3D2F1B0C7E01}";
inline constexpr const char* kControlGuid = "{5E3B7A11-2C4D-4E8F-9A61-3D2F1B0C7E01}";
inline constexpr const char* kPropPageGuid = "{5E3B7A12-2C4D-4E8F-9A61-3D2F1B0C7E01}";
inline constexpr const char* kDispatchGuid = "{5E3B7A13-2C4D-4E8F-9A61-3D2F1B0C7E01}";
inline constexpr const char* kEventsGuid = "{5E3B7A14-2C4D-4E8F-9A61-3D2F1B0C7E01}";
inline constexpr const char* kKeyStateFlagGuid = "{5E3B7A15-2C4D-4E8F-9A61-3D2F1B0C7E01}";
inline constexpr const char* kLpstrGuid = "{5E3B7A16-2C4D-4E8F-9A61-3D2F1B0C7E01}";
}  // namespace sketch

SKETCHCONTROL_EXPORT std::string SketchControlManifest();

// A new control for the control's ProgID; null for any other.
SKETCHCONTROL_EXPORT std::unique_ptr<CSketchControlCtrl> CreateSketchControl(std::string_view progId);
