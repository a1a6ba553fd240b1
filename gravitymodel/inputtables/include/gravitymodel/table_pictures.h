#pragma once
// The pictures the structure tables show: the breast-wall shapes beside
// the shape choice (18000–18003), the breast-wall sizes (18015–18018), the
// cell fill heights (18011), the hole (18013), the trench (18014) and the
// embedding depth (18019). Drawn on a canvas (labels are symbols, so no
// Chinese font is needed) and registered as PNG images "bmp<id>", the
// names the tables' cells look up.

namespace gravitymodel {

// Registers every picture once (later calls do nothing).
void RegisterTablePictures();

}  // namespace gravitymodel
