#pragma once
// CTabCustomRC: base of every grade table that offers user-defined grades.
// Derived tables lay out the grid and call the row operations below for each
// material; each operation raises the row counter before every row it adds,
// puts captions in the caption column of its kind and values in the next.

#include <string>

#include <materials/guifan_easy_table.h>
#include <materials/material_props.h>

#include "sectiondesign_export.h"

class SECTIONDESIGN_EXPORT CTabCustomRC : public CGuiFanEasyTableWnd {
public:
    // Button codes sent to the owner by the "材料号" cells.
    static constexpr int kConButtonBase = 20120518;  // + index
    static constexpr int kZJButtonBase = 20120619;   // + index
    static constexpr int kGJButton = 20141014;

    CTabCustomRC() = default;

    // 1: a user-defined material shows as a material number with a library
    // button; 0: its properties are edited row by row.
    int m_nConFromLib = 1;
    int m_nZJFromLib = 1;
    int m_nGJFromLib = 1;
    // Grid columns of the captions (values go in the next column). The bar
    // column also takes the property rows of any steel.
    int m_nConCaptionCol = 1;
    int m_nZJCaptionCol = 1;
    int m_nGJCaptionCol = 1;

protected:
    void SetConDengJi(int& row, const std::string& caption, int& grade, int& custom, std::string& name,
                      Con_Prop* prop, int index);
    void SetZJGrade(int& row, const std::string& caption, int& grade, int& custom, std::string& name,
                    Rein_Prop* prop, int index);
    void SetGJGrade(int& row, const std::string& caption, int& grade, int& custom, std::string& name,
                    Rein_Prop* prop);
    void SetCustomConData(int& row, Con_Prop& prop);
    void SetCustomReinData(int& row, Rein_Prop& prop);

private:
    // The "自定义%s" check row (only while G_bCustomRC is on).
    void AddCustomSwitchRow(int& row, int column, const std::string& caption, int& custom);
    // The "材料号" row: the name with a library button and the tip.
    void AddLibraryRow(int& row, int column, std::string& name, int buttonCode, const std::string& tip);
    // A float property row: caption, "%.3f" cell shown × factor, tip.
    void AddPropertyRow(int& row, int column, const char* caption, float* value, const char* tip, double factor);
};
