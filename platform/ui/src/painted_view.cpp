// ui::PaintedView: painting and size changes through installed handlers.

#include "ui/painter.h"

namespace ui {

void PaintedView::OnPaint(Painter& painter) {
    if (!paintHandler_) return;
    Rect client = ClientRect();
    paintHandler_(painter, {client.right, client.bottom});
}

void PaintedView::OnSize(Size client) {
    if (sizeHandler_) sizeHandler_(client);
}

}  // namespace ui
