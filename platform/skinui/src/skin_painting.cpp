// Painting skin controls through ui::Painter.

#include "skinui/skin_painting.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <ui/painter.h>
#include <ui/requests.h>

#include "skinui/image.h"
#include "skinui/markup.h"
#include "skinui/paint_manager.h"
#include "skinui/resources.h"

namespace skinui {
namespace {

// Draws a control tree through ui::Painter from back to front. PaintSkin starts at the root, and
// PaintControl draws the background, images and text, then the children, and last the border,
// which therefore lies over the children. Button and option states select the colours and images
// at each step. The steps set the pen, brush or font they need and do not restore the previous
// one, so a new step must set its own.
ui::RectF ToRectF(const RECT& rc) {
    return {static_cast<double>(rc.left), static_cast<double>(rc.top), static_cast<double>(rc.right),
            static_cast<double>(rc.bottom)};
}

// Skin colours are 0xAARRGGBB; the painter's hold red in the low byte.
ui::Colour RgbOf(ARGB colour) { return ui::RGB((colour >> 16) & 0xFFu, (colour >> 8) & 0xFFu, colour & 0xFFu); }
// The top byte is the alpha: 0x80FF0000 is red at alpha 128.
std::uint8_t AlphaOf(ARGB colour) { return static_cast<std::uint8_t>(colour >> 24); }

// The painter's name of a skin resource image, registered on first use;
// empty when the skin has no such resource.
std::string SkinImageName(const std::string& file) {
    // Remembers misses as well as hits, so a file is looked up once and not again at each repaint.
    // The map is shared by all managers and lasts as long as the process.
    static std::map<std::string, bool> found;
    const std::string name = "skin:" + file;
    auto it = found.find(file);
    if (it == found.end()) {
        auto bytes = LoadResource(file);
        if (bytes) ui::RegisterImage(name, std::move(*bytes));
        // Moving the vector out leaves the optional engaged, so has_value() still tells whether
        // the resource was found.
        it = found.emplace(file, bytes.has_value()).first;
    }
    return it->second ? name : std::string();
}

void DrawImage(ui::Painter& painter, const std::string& description, const RECT& pos) {
    if (description.empty()) return;
    const ImageDesc desc = ParseImageDesc(description);
    const std::string name = SkinImageName(desc.file);
    if (name.empty()) return;
    ui::RectF target = ToRectF(pos);
    // dest is relative to the control's top left corner and replaces the full rectangle: 2,2,10,10
    // in a control at 100,50 is drawn at 102,52,110,60.
    if (desc.dest) {
        target = ToRectF(*desc.dest);
        target.left += pos.left, target.right += pos.left;
        target.top += pos.top, target.bottom += pos.top;
    }
    if (desc.source)
        painter.ImagePart(target, name, ToRectF(*desc.source));
    else
        painter.Image(target, name);
}

// The control's rectangle, rounded when the skin gives a corner size.
void Outline(ui::Painter& painter, const ui::RectF& rect, SIZE round) {
    // The skin gives the full width and height of the corner, the painter takes radii: 8 becomes
    // 4. One positive side is enough to select the rounded form.
    if (round.cx > 0 || round.cy > 0)
        painter.RoundRect(rect, round.cx / 2.0, round.cy / 2.0);
    else
        painter.Rectangle(rect);
}

// Text colours ignore the alpha byte.
ui::Font FontOf(const CPaintManagerUI& manager, int index, ARGB colour) {
    const FontInfo info = manager.GetFont(index);
    ui::Font font;
    font.face = info.face;
    // Keeps the height positive even for a font entry whose size is 0 or less.
    font.pixelHeight = std::max(1, info.size);
    font.weight = info.bold ? 700 : 400;
    font.italic = info.italic;
    font.underline = info.underline;
    font.colour = RgbOf(colour);
    return font;
}

void PaintBackground(ui::Painter& painter, const CControlUI& control, const ui::RectF& rect) {
    ARGB colour = control.GetBkColor();
    ARGB colour2 = control.GetBkColor2();
    if (const auto* button = dynamic_cast<const CButtonUI*>(&control)) {
        const auto* option = dynamic_cast<const COptionUI*>(&control);
        // Selected comes before hot or pushed, and both before the plain colours. A state colour
        // of 0 counts as not set and lets the next choice apply.
        if (option != nullptr && option->IsSelected() && option->GetSelectedBkColor() != 0) {
            colour = option->GetSelectedBkColor();
            // The selected background is flat; without this the plain second colour would turn it
            // into a gradient.
            colour2 = 0;
        } else if ((button->IsHot() || button->IsPushed()) && button->GetHotBkColor() != 0) {
            colour = button->GetHotBkColor();
            colour2 = button->GetHotBkColor2();
        }
    }
    if (AlphaOf(colour) == 0 && AlphaOf(colour2) == 0) return;  // alpha 0 paints nothing
    ui::Brush brush{ui::BrushStyle::Solid, RgbOf(colour)};
    brush.alpha = AlphaOf(colour);
    // A second colour of 0, or one equal to the first, leaves the solid brush in place.
    if (colour2 != 0 && colour2 != colour) {
        brush.style = ui::BrushStyle::VerticalGradient;
        brush.colour2 = RgbOf(colour2);
        brush.alpha2 = AlphaOf(colour2);
    }
    // No pen here: the edge belongs to PaintBorder, which runs after the children.
    painter.SetPen({0, 1, ui::PenStyle::None});
    painter.SetBrush(brush);
    Outline(painter, rect, control.GetBorderRound());
}

void PaintBorder(ui::Painter& painter, const CControlUI& control, const ui::RectF& rect) {
    if (control.GetBorderSize() <= 0) return;
    ARGB colour = control.GetBorderColor();
    if (const auto* button = dynamic_cast<const CButtonUI*>(&control)) {
        const auto* option = dynamic_cast<const COptionUI*>(&control);
        if (option != nullptr && option->IsSelected() && option->GetSelectedBorderColor() != 0)
            colour = option->GetSelectedBorderColor();
        else if (button->IsHot() && button->GetHotBorderColor() != 0)
            colour = button->GetHotBorderColor();
    }
    if (AlphaOf(colour) == 0) return;
    // The path is moved in by half the pen width to keep the stroke inside the control: a 2-pixel
    // border on 0 to 100 runs along 1 to 99.
    const double half = control.GetBorderSize() / 2.0;
    ui::Pen pen{RgbOf(colour), static_cast<double>(control.GetBorderSize()), ui::PenStyle::Solid};
    pen.alpha = AlphaOf(colour);
    pen.join = ui::PenJoin::Miter;
    painter.SetPen(pen);
    // Replaces the background's brush, which would otherwise fill over the text and children
    // already drawn.
    painter.SetBrush({});
    Outline(painter, {rect.left + half, rect.top + half, rect.right - half, rect.bottom - half},
            control.GetBorderRound());
}

void PaintImages(ui::Painter& painter, const CControlUI& control) {
    const RECT pos = control.GetPos();
    DrawImage(painter, control.GetBkImage(), pos);
    const auto* button = dynamic_cast<const CButtonUI*>(&control);
    if (button == nullptr) return;
    const auto* option = dynamic_cast<const COptionUI*>(&control);
    // One state image is drawn, between the background and the foreground image. Selected beats
    // pushed and pushed beats hot; a state without an image of its own falls through to the next,
    // and finally to the normal one.
    std::string state = button->GetNormalImage();
    if (option != nullptr && option->IsSelected() && !option->GetSelectedImage().empty())
        state = option->GetSelectedImage();
    else if (button->IsPushed() && !button->GetPushedImage().empty())
        state = button->GetPushedImage();
    else if (button->IsHot() && !button->GetHotImage().empty())
        state = button->GetHotImage();
    DrawImage(painter, state, pos);
    DrawImage(painter, button->GetForeImage(), pos);
}

unsigned AlignmentOf(unsigned style) {
    unsigned alignment = ui::align::Left;
    if (style & DT_CENTER) alignment = ui::align::HCenter;
    // Tested after DT_CENTER, so right wins when both are set. Likewise DT_BOTTOM wins over
    // DT_VCENTER below.
    if (style & DT_RIGHT) alignment = ui::align::Right;
    if (style & DT_BOTTOM)
        alignment |= ui::align::Bottom;
    else if (style & DT_VCENTER)
        alignment |= ui::align::VCenter;
    return alignment;
}

void PaintText(ui::Painter& painter, const CPaintManagerUI& manager, const CLabelUI& label) {
    if (dynamic_cast<const CEditUI*>(&label) != nullptr) return;  // the overlay shows it
    const std::vector<TextRun> runs = label.GetTextRuns();
    if (runs.empty()) return;
    const RECT pos = label.GetPos();
    const RECT pad = label.GetTextPadding();
    const ui::RectF box{static_cast<double>(pos.left + pad.left), static_cast<double>(pos.top + pad.top),
                        static_cast<double>(pos.right - pad.right), static_cast<double>(pos.bottom - pad.bottom)};
    // Later choices override earlier ones: the label's own colour or the manager's default, then
    // the hot colour, then the disabled colour.
    ARGB base = label.GetTextColor() != 0 ? label.GetTextColor() : manager.GetDefaultTextColor();
    if (const auto* button = dynamic_cast<const CButtonUI*>(&label);
        button && button->IsHot() && button->GetHotTextColor() != 0)
        base = button->GetHotTextColor();
    if (!label.IsEnabled()) base = manager.GetDefaultDisabledColor();
    const unsigned alignment = AlignmentOf(label.GetTextStyle());

    // Without markup the text is a single run, and the painter wraps and aligns it within the box.
    if (!label.IsShowHtml()) {
        painter.SetFont(FontOf(manager, label.GetFont(), base));
        painter.Text(box, runs.front().text, alignment | ui::align::WordWrap);
        return;
    }
    // Styled runs on one line, placed as a whole by the alignment.
    double width = 0;
    // Alignment needs the size of the whole line, so the runs are measured first and drawn in a
    // second loop. fonts and metrics keep the results at the same index as the run.
    double height = 0;
    std::vector<ui::Font> fonts;
    std::vector<ui::TextMetrics> metrics;
    for (const TextRun& run : runs) {
        // A run without a font takes the label's. A colour set in the markup wins over base, even
        // when the label is hot or disabled.
        fonts.push_back(FontOf(manager, run.font >= 0 ? run.font : label.GetFont(), run.colour ? *run.colour : base));
        painter.SetFont(fonts.back());
        metrics.push_back(painter.MeasureText(run.text));
        width += run.indent + metrics.back().width;
        height = std::max(height, metrics.back().height);
    }
    double x = box.left;
    // The line is placed by its total width, indents included: 60 wide in a box from 0 to 100
    // starts at x = 20.
    if (alignment & ui::align::HCenter)
        x = box.left + (box.right - box.left - width) / 2;
    else if (alignment & ui::align::Right)
        x = box.right - width;
    double y = box.top;
    if (alignment & ui::align::VCenter)
        y = box.top + (box.bottom - box.top - height) / 2;
    else if (alignment & ui::align::Bottom)
        y = box.bottom - height;
    for (size_t i = 0; i < runs.size(); ++i) {
        // The indent is added before the run is drawn, in step with the sum made while measuring.
        x += runs[i].indent;
        painter.SetFont(fonts[i]);
        // Runs share the top y, and each adds its own ascent: ascents of 12 and 8 put the text
        // points at y + 12 and y + 8.
        painter.TextAt({x, y + metrics[i].ascent}, runs[i].text);
        x += metrics[i].width;
    }
}

void PaintControl(ui::Painter& painter, const CPaintManagerUI& manager, const CControlUI& control) {
    // Returning here leaves out the whole subtree, since children are painted only from below.
    if (!control.IsVisible()) return;
    const RECT pos = control.GetPos();
    if (pos.IsEmpty()) return;
    const ui::RectF rect = ToRectF(pos);
    PaintBackground(painter, control, rect);
    PaintImages(painter, control);
    if (const auto* label = dynamic_cast<const CLabelUI*>(&control)) PaintText(painter, manager, *label);
    // The cast is there only to call AsContainer; the children are read, not changed.
    if (auto* container = const_cast<CControlUI&>(control).AsContainer()) {
        // Children cannot draw outside their container. They go from first to last, so later ones
        // cover earlier ones, matching the reverse order in HitTest. PopClip must follow on each
        // path before the border is drawn.
        painter.PushClip(rect);
        for (int i = 0; i < container->GetCount(); ++i)
            if (container->ShowsItem(i)) PaintControl(painter, manager, *container->GetItemAt(i));
        painter.PopClip();
    }
    PaintBorder(painter, control, rect);
}

}  // namespace

// Nothing is laid out here: positions are used as they stand, so UpdateLayout has to run first.
// Without a root nothing is drawn.
void PaintSkin(ui::Painter& painter, const CPaintManagerUI& manager) {
    if (const CControlUI* root = manager.GetRoot()) PaintControl(painter, manager, *root);
}

}  // namespace skinui
