#pragma once
// Painting a skin control tree with QPainter.

class QPainter;

namespace skinui {
class CPaintManagerUI;
}

namespace ui::qt {

void PaintSkin(QPainter& painter, const skinui::CPaintManagerUI& manager);

}  // namespace ui::qt
