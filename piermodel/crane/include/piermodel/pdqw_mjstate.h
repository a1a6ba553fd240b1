#pragma once
// The state of one quay crane in a scheme: whether it takes part and the
// longitudinal axes (from 0) of its front and rear rails.

#include <string>

#include "piermodel/pdqw_base.h"
#include "piermodel_export.h"

class CYqXMLLoadAndSave;

class PIERMODEL_EXPORT CPDQWMJState : public CPDQWBase {
public:
    CPDQWMJState() = default;
    CPDQWMJState(const CPDQWMJState&) = default;
    CPDQWMJState& operator=(const CPDQWMJState&) = default;
    ~CPDQWMJState() override = default;

    // 1 when both rails lie on one of n axes.
    int IsGuiDaoValid(int n) const;
    // An empty element `name` with State, GDHQ, GDHH. 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const;
    // The next element `name`, its first three attributes. 1.
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);

    int State = 1;  // 1 takes part
    int GDHQ = 1;   // front rail axis
    int GDHH = 3;   // rear rail axis
};
