#pragma once
// What the library's three exports do, callable in-process: the
// irregular-caisson dialog on a copy of a caisson, and the corbel and
// chamber tables of a calculation document.

class CRTF;

namespace gravitymodel {
class CGRQWChenXiang_JuXing;
class CGRQWNiuTui;
}  // namespace gravitymodel

namespace caissondialogs {

// The dialog on a heap copy (openings shown unless showOpenings is 0); OK
// assigns the copy back and recomputes the cell length. The dialog's
// result: 1 OK, 2 Cancel, -1 when it could not run (or no caisson).
int RunCaissonDialog(gravitymodel::CGRQWChenXiang_JuXing* caisson, int showOpenings);

// The corbel table (with its title line) of the four switches and three
// corbels the caller's arrays hold. 0 for a null writer or item pointer.
int WriteCorbelTable(CRTF* writer, int* corbelSwitches, gravitymodel::CGRQWNiuTui* corbels);

// The chamber table of the two butt joints, the symmetric switch and the
// four sizes; a butt joint with symmetric sizes sets size 4 := size 1 in
// the caller's array. 0 for a null writer or item pointer.
int WriteChamberTable(CRTF* writer, int* buttJoints, int symmetric, double* sizes);

}  // namespace caissondialogs
