#pragma once
// A dialog that places its controls by a tree of panes. A pane stacks its
// entries along its direction (vertical: top to bottom, horizontal: left to
// right) and stretches each across it. Along the direction an absolute
// entry keeps its size, and the greedy entries share what is left, each no
// smaller than its minimum. A pane keeps `border` pixels free on every side
// and `extraBorder` pixels between its entries; its secondary size is its
// minimum across its direction.

#include <memory>
#include <optional>
#include <vector>

#include <ui/dialog.h>

#include "dialogshell_export.h"

enum class LayOrientation { Horizontal, Vertical };

// How an entry takes space along its pane's direction.
enum class LayMode {
    Greedy,          // shares the space left
    AbsoluteHorz,    // keeps its width
    AbsoluteVert,    // keeps its height
};

class DIALOGSHELL_EXPORT LayoutPane {
public:
    LayoutPane(LayOrientation orientation, LayMode mode = LayMode::Greedy, int border = 0,
               int extraBorder = 0, int secondarySize = 0);

    // A control of the dialog by id; `size` is used by an absolute entry,
    // `minimum` (-1: none) bounds a greedy one.
    LayoutPane& Item(int controlId, LayMode mode, ui::Size size = {0, 0}, ui::Size minimum = {-1, -1});
    // Empty room: `pixels` along `orientation`, stretching across.
    LayoutPane& Space(LayOrientation orientation, int pixels);
    LayoutPane& Pane(LayoutPane pane);

    // Places the entries' controls (found in `dialog`) in `rect`.
    void Place(ui::Dialog& dialog, const ui::Rect& rect) const;

    // The fixed extent along `orientation`, or none when it stretches.
    std::optional<int> FixedExtent(LayOrientation orientation) const;
    // The least extent along `orientation`.
    int MinExtent(LayOrientation orientation) const;

private:
    struct Entry {
        int controlId = 0;   // 0: empty room or a pane
        LayMode mode = LayMode::Greedy;
        ui::Size size;
        ui::Size minimum{-1, -1};
        std::shared_ptr<LayoutPane> pane;

        std::optional<int> FixedExtent(LayOrientation orientation) const;
        int MinExtent(LayOrientation orientation) const;
    };

    LayOrientation orientation_;
    LayMode mode_;
    int border_;
    int extraBorder_;
    int secondarySize_;
    std::vector<Entry> entries_;
};

class DIALOGSHELL_EXPORT ETSLayoutDialog : public ui::Dialog {
public:
    using ui::Dialog::Dialog;

    // Starts a new layout tree; its root pane is returned for filling.
    LayoutPane& CreateRoot(LayOrientation orientation, int border = 0, int extraBorder = 0);
    // Places the controls in the client area.
    void UpdateLayout();
    // Resizes the root pane to `rect`; nothing for an empty rectangle or
    // without a root pane.
    void Layout(const ui::Rect& rect);

protected:
    void OnSize(ui::Size client) override;

private:
    std::unique_ptr<LayoutPane> root_;
};
