#pragma once
// The wharf project seen as a gravity wharf: the project of the design data
// model with nothing added, handed to the gravity-wharf tools beside the
// design scheme.

#include "gravitymodel/gongcheng.h"

#include "gravitymodel_export.h"

namespace gravitymodel {

class GRAVITYMODEL_EXPORT CGRQWGongCheng : public CMTGongCheng {
public:
    // The project file; the project's own result (0 for a null file or a
    // failed read).
    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) const override;
};

}  // namespace gravitymodel
