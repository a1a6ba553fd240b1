// The 3D views' strings, tool bars and menus.

#include "spacekernel/view_resources.h"

#include <map>

using namespace view3d_res;

namespace {

// Built once, on the first call, and then shared by reference. It is the one source of captions
// for menus, command names and tooltips, so a text changed here changes in all three.
const std::map<int, const char*>& CommandNames() {
    static const std::map<int, const char*> names{
        {kZoomAll, "满屏显示"},        {kParallel, "正交投影"},     {kPerspective, "透视投影"},
        {kTopView, "顶视"},            {kBottomView, "底视"},       {kLeftView, "左视"},
        {kRightView, "右视"},          {kFrontView, "前视"},        {kBackView, "后视"},
        {kIsoFrontView, "前等轴测"},   {kIsoBackView, "后等轴测"},  {kZoomWindow, "开窗放大"},
        {kNoneHand, "取消"},           {kPan, "平移"},              {kZoom, "缩放"},
        {kRotate, "旋转"},             {kOptions, "参数设置"},      {kEnableSelect, "允许鼠标右击拾取图元"},
        {kMoveEyeHand, "移动"},        {kRotateEyeHand, "旋转"},    {kMoveLeft, "左移"},
        {kMoveRight, "右移"},          {kMoveUp, "上移"},           {kMoveDown, "下移"},
        {kRotateX, "绕X轴转动"},       {kRotateY, "绕Y轴转动"},     {kRotateZ, "绕Z轴转动"},
        {kZoomOut, "缩小"},            {kZoomIn, "放大"},
    };
    return names;
}

// A command has an id, its caption from the table and no children.
MenuEntry Command(int id) { return {{id, ViewCommandName(id)}, {}}; }
// A separator is simply an entry with nothing filled in.
MenuEntry Separator() { return {}; }
// A popup carries id 0 and its child entries; the list is taken by value so that it can be moved
// in.
MenuEntry PopupEntry(const char* caption, std::vector<MenuEntry> entries) { return {{0, caption}, std::move(entries)}; }

}  // namespace

// Returns the caption twice with a line break between: ViewCommandName reads the first half and
// ViewTooltip the second. kZoomIn gives "放大\n放大". An id without a table entry gives an empty
// string, which both readers pass on as empty.
std::string ViewString(int id) {
    const auto it = CommandNames().find(id);
    return it == CommandNames().end() ? std::string() : std::string(it->second) + "\n" + it->second;
}

std::string ViewCommandName(int id) {
    const std::string s = ViewString(id);
    return s.substr(0, s.find('\n'));
}

std::string ViewTooltip(int id) {
    const std::string s = ViewString(id);
    const std::size_t cut = s.find('\n');
    // The test for npos is needed because npos + 1 wraps to 0, and substr would then return the
    // whole string as the tooltip.
    return cut == std::string::npos ? std::string() : s.substr(cut + 1);
}

// Returns the command ids in display order, with 0 between groups of buttons. An unknown bar id
// gives an empty list.
std::vector<int> ViewToolBarButtons(int barId) {
    const std::vector<int> views{kPerspective, kParallel, 0,          kTopView,      kBottomView, kLeftView,
                                 kRightView,   kFrontView, kBackView, kIsoFrontView, kIsoBackView};
    std::vector<int> bar;
    switch (barId) {
        case kViewBar: return views;
        case kNavigateBar:
            return {kZoomAll,  kZoomWindow, kZoomIn,  kZoomOut,  0,         kNoneHand, kMoveEyeHand, kRotateEyeHand,
                    kRotateZ,  kRotateX,    kRotateY, kMoveLeft, kMoveRight, kMoveUp,  kMoveDown};
        case kShortBar:
        case kDxfBar:
            // Both bars start with the 11 view entries and add a zero and two zoom commands, 14 in
            // all. The kDxfBar case adds five more and ends at 19.
            bar = views;
            bar.insert(bar.end(), {0, kZoomAll, kZoomWindow});
            if (barId == kDxfBar) bar.insert(bar.end(), {0, kShowLegend, kOptions, kExportDxf, kEnableSelect});
            return bar;
        default: return {};
    }
}

// Ids other than these two, unknown ones included, get 16.
int ViewToolBarButtonSize(int barId) { return barId == kViewBar || barId == kNavigateBar ? 18 : 16; }

// Builds the entry tree afresh on each call; an unknown menu id gives an empty list. The six
// standard views are shared by both menus, so their order changes in both.
std::vector<MenuEntry> ViewMenu(int menuId) {
    const std::vector<MenuEntry> standardViews{Command(kFrontView), Command(kBackView),  Command(kTopView),
                                               Command(kBottomView), Command(kLeftView), Command(kRightView)};
    if (menuId == kViewMenu) {
        // Works on a copy, because the isometric views belong to this menu alone.
        std::vector<MenuEntry> views3d = standardViews;
        views3d.push_back(Command(kIsoFrontView));
        views3d.push_back(Command(kIsoBackView));
        return {PopupEntry("视图(&V)", {Command(kNoneHand), Command(kMoveEyeHand), Command(kRotateEyeHand), Separator(),
                                   Command(kZoomAll), Command(kZoomWindow), Separator(),
                                   PopupEntry("投影方式", {Command(kPerspective), Command(kParallel)}),
                                   PopupEntry("三维视图", views3d)})};
    }
    if (menuId == kDisplayMenu) {
        std::vector<MenuEntry> display{Command(kNoneHand), Separator(), Command(kPerspective), Command(kParallel),
                                       Separator()};
        // The standard views go in flat here, after the second separator, whereas kViewMenu nests
        // them in a popup.
        display.insert(display.end(), standardViews.begin(), standardViews.end());
        display.push_back(Command(kEnableSelect));
        return {PopupEntry("=Display=", display),
                PopupEntry("=TRANSLATE=", {Command(kMoveEyeHand), Command(kRotateEyeHand), Command(kMoveLeft),
                                      Command(kMoveRight), Command(kMoveUp), Command(kMoveDown), Command(kRotateX),
                                      Command(kRotateY), Command(kRotateZ), Command(kZoomIn), Command(kZoomOut)})};
    }
    return {};
}
