#pragma once
// A drawing with every mark and diagram, for review and the DXF audit.

class CBase_SGT;

void DrawMarksFixture(CBase_SGT& canvas);
