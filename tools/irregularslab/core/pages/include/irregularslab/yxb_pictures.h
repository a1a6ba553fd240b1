#pragma once
// The tool's pictures (icon 141, input page 142, coordinate input 160 and
// 161) handed from the module's resources to the toolkit's images, under
// their numbers, so that statics and buttons can show them.

// The pictures found among the current module's bitmaps; the count.
int RegisterYxbPictures();
