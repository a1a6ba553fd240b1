#pragma once
// A 1:50 work drawing using every operation of the toolkit once, for review
// and the DXF audit.

namespace quaydraw {
class CMTWorkDraw;
}

void DrawWorkDrawFixture(quaydraw::CMTWorkDraw& drawing);
