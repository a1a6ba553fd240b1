#pragma once
// Where a model finds the stiffness file of a super element: a soil matrix
// in the model's own work folder ("Yq_TempFStiff.stf", written there by the
// caller through TempFilePath), a condensed substructure at the path it
// recorded when it was condensed (by default "yq_tempsub<n>.stf" of the
// model's work folder).

#include <string>

class CFemBase;
class CFemElement;
class CEleSuper3D;

// The element as a super element of this library, or null.
CEleSuper3D* AsSuperElement(CFemElement* element);

// Records the file the model reads the element from in the element and in
// the model's third temporary name, and returns its path.
std::string ResolveSuperStiffFile(CFemBase& model, CEleSuper3D& element);

// Resolves and opens the element's stiffness file; 0 when it cannot be.
int OpenSuperStiffFile(CFemBase& model, CEleSuper3D& element);

// The element's stiffness in global axes: K, then lambda^T K lambda when
// the element has a lambda and T^T K T when its nodes have a
// transformation; work holds as many doubles as K. A super element gives
// its matrix from its stiffness file (resolved first). 0 when a super
// element's matrix cannot be read whole.
int FormGlobalElementStiffness(CFemBase& model, CFemElement& element, double* K, double* work);
