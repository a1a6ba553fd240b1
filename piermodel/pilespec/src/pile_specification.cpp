// The records' key functions, so their type information lives here.

#include "piermodel/pile_specification.h"

CValueData::~CValueData() = default;

CPileSpecification::~CPileSpecification() = default;
