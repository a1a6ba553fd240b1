#pragma once
// What the result operations of the 3D driver share: the element kinds
// they read, a shell's corners, the projection on a frame's rows and the
// point forces over a cache of the shells' rows.

#include <string>
#include <vector>

class CDXF_3D;
class CFemEasy3D;
class CFemElement;
class CJsLine3D;
class CJsMianGouJian3D;

namespace elemsolver::results3d {

class ShellRowCache;

inline constexpr int kTriangle = 160;
inline constexpr int kQuadrilateral = 164;
inline constexpr int kBeam = 70;

// The corner count of a shell (0 for another element) with its corners.
int ShellCorners(CFemElement& element, double* x, double* y, double* z);
// out[i] = row i of the 3 x 3 frame · (x, y, z).
void Project(const double* lamda, double x, double y, double z, double* out);

// The driver's GetNodeNeiLiEven and GetMidNeiLi with the shells' rows
// taken from `shellRows`, which the samples of one line share.
int NodeAveragedForces(CFemEasy3D& driver, CFemElement* element, CJsMianGouJian3D* member, double* out, double x,
                       double y, double z, ShellRowCache& shellRows);
int MidForces(CFemEasy3D& driver, std::vector<CFemElement*>* elements, CJsMianGouJian3D* member, double* out,
              double x, double y, double z, double* reaction, ShellRowCache& shellRows);

inline float F(double v) { return static_cast<float>(v); }
// Drawn coordinates are thousandths of the model's metres.
inline float D(double v) { return static_cast<float>(v) * 1000.0f; }
void Line(CDXF_3D* dxf, const double* a, const double* b);
std::string Format(const char* format, double v);

inline constexpr const char* kNoForceMember = "没有找到制定线上的构件,请核对输入";
inline constexpr const char* kNoDispMember = "没有找到相关的构件，请检查线的输入";
// The area members the section lines cross (each line appends its own),
// or empty after the box `none`.
std::vector<CJsMianGouJian3D*> SectionMembers(CFemEasy3D& driver, std::vector<CJsLine3D*>* lines, const char* none);

}  // namespace elemsolver::results3d
