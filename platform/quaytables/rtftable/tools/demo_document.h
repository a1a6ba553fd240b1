#pragma once
// The developer demo document: every writer call once, with Chinese text,
// markup, a grid table, a merged CRTFTable, drawings, a metafile, a formula
// and a bitmap (resource 101 of the running module). Scratch files (a DXF,
// a WMF) go into `scratchFolder` (ending with '/').

#include <string>

class CRTF;

void WriteDemoDocument(CRTF& rtf, const std::string& scratchFolder);
