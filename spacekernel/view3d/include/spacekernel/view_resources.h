#pragma once
// The resources of the 3D views: the command strings 1155–1188 (each the
// command's name, a line break and the name again as its tool tip), the
// tool bars 4395 and 4397 (18-pixel buttons) and 4398 and 20136 (16-pixel
// buttons), and the menus 4392 and 4399.

#include <string>
#include <vector>

#include <ui/requests.h>

#include "spacekernel_export.h"

namespace view3d_res {

inline constexpr int kZoomAll = 1155;
inline constexpr int kParallel = 1158;
inline constexpr int kPerspective = 1159;
inline constexpr int kTopView = 1160;
inline constexpr int kBottomView = 1161;
inline constexpr int kLeftView = 1162;
inline constexpr int kRightView = 1163;
inline constexpr int kFrontView = 1164;
inline constexpr int kBackView = 1165;
inline constexpr int kExportDxf = 1166;
inline constexpr int kIsoFrontView = 1167;
inline constexpr int kShowLegend = 1168;
inline constexpr int kIsoBackView = 1169;
inline constexpr int kZoomWindow = 1170;
inline constexpr int kNoneHand = 1171;
inline constexpr int kPan = 1172;
inline constexpr int kZoom = 1173;
inline constexpr int kRotate = 1174;
inline constexpr int kOptions = 1175;
inline constexpr int kEnableSelect = 1176;
inline constexpr int kMoveEyeHand = 1177;
inline constexpr int kRotateEyeHand = 1178;
inline constexpr int kMoveLeft = 1179;
inline constexpr int kMoveRight = 1180;
inline constexpr int kMoveUp = 1181;
inline constexpr int kMoveDown = 1182;
inline constexpr int kRotateX = 1183;
inline constexpr int kRotateY = 1184;
inline constexpr int kRotateZ = 1185;
inline constexpr int kZoomOut = 1187;
inline constexpr int kZoomIn = 1188;

inline constexpr int kViewBar = 4395;      // projections and standard views
inline constexpr int kNavigateBar = 4397;  // zoom, hand actions, steps
inline constexpr int kShortBar = 4398;
inline constexpr int kDxfBar = 20136;
inline constexpr int kDisplayMenu = 4392;
inline constexpr int kViewMenu = 4399;

// An entry of a menu: a command, a separator (id 0, no text) or a popup
// (id 0, its caption as text, its entries).
struct MenuEntry {
    ui::MenuItem item;
    std::vector<MenuEntry> popup;

    bool IsSeparator() const { return item.id == 0 && item.text.empty(); }
};

}  // namespace view3d_res

// The stored string ("name\nname"), "" for an id without one.
SPACEKERNEL_EXPORT std::string ViewString(int id);
// The command's name and its tool tip (the parts of the string).
SPACEKERNEL_EXPORT std::string ViewCommandName(int id);
SPACEKERNEL_EXPORT std::string ViewTooltip(int id);
// The bar's buttons in order (0 = separator); empty for an unknown bar.
SPACEKERNEL_EXPORT std::vector<int> ViewToolBarButtons(int barId);
// 18 for bars 4395 and 4397, 16 for the others.
SPACEKERNEL_EXPORT int ViewToolBarButtonSize(int barId);
// The menu's top-level popups; empty for an unknown menu.
SPACEKERNEL_EXPORT std::vector<view3d_res::MenuEntry> ViewMenu(int menuId);
// The name of a button's image ("view3d-tool-<size>-<id>"), registered with
// the ui by RegisterViewToolIcons.
SPACEKERNEL_EXPORT std::string ViewToolIconName(int id, int size);
// Registers the images of every button of every bar (once per process).
SPACEKERNEL_EXPORT void RegisterViewToolIcons();
