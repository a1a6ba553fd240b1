#pragma once
// Material records: CPDQWMaterial (a concrete grade or a custom concrete
// with its unit weight and properties), CPDQWMat_Zhuang (pile: also steel
// and core-filling concrete), CPDQWMat_Liang (beam: the base fields are the
// cast-in-place concrete, the added ones the precast) and CPDQWMat_Ban
// (slab, as the beam). Each is an XML element of the project file and a
// text record. Names read back keep at most 31 GBK bytes, cut on a
// character boundary. Changing HNT alone does not refresh prop.

#include <string>

#include <calcframe/text_file.h>
#include <materials/material_props.h>
#include <sectiondesign/tab_custom_rc.h>

#include "piermodel/pdqw_base.h"

#include "piermodel_export.h"

class CYqXMLLoadAndSave;

// Longest stored material name, in GBK bytes.
inline constexpr std::size_t kMaterialNameBytes = 31;

class PIERMODEL_EXPORT CPDQWMaterial : public CPDQWBase {
public:
    CPDQWMaterial();
    ~CPDQWMaterial() override = default;

    // 0 for a null file, else 1.
    virtual int Load_Data(calcframe::TextFile* f);
    virtual int Save_Data(calcframe::TextFile* f);
    virtual void SaveAttribute(CYqXMLLoadAndSave* xml);
    virtual void LoadAttribute(CYqXMLLoadAndSave* xml);
    virtual void SaveCustom(CYqXMLLoadAndSave* xml);
    virtual void LoadCustom(CYqXMLLoadAndSave* xml);

    std::string GetClassNameA() const { return className; }
    // A child element `name`: attributes, then the "RC" children. 1.
    int SaveData(CYqXMLLoadAndSave* xml, const std::string& name);
    // The next element `name` (the "RC" children from version 5 on); the
    // record keeps its values when none follows. 1.
    int LoadData(CYqXMLLoadAndSave* xml, const std::string& name);

    static void SaveAttributeRC(const Con_Prop& prop, CYqXMLLoadAndSave* xml);
    static void LoadAttributeRC(Con_Prop& prop, CYqXMLLoadAndSave* xml);
    static void SaveAttributeRC(const Con_Prop& prop, calcframe::TextFile* f);
    static void LoadAttributeRC(Con_Prop& prop, calcframe::TextFile* f);

    int HNT = 45;       // concrete strength class
    double GAMA = 25.0; // unit weight, kN/m³
    int CS = 0;         // custom concrete from the material database
    std::string N = "自定义混凝土";
    Con_Prop prop;
    std::string className = "CPDQWMaterial";
};

class PIERMODEL_EXPORT CPDQWMat_Zhuang : public CPDQWMaterial {
public:
    CPDQWMat_Zhuang();

    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) override;
    void SaveAttribute(CYqXMLLoadAndSave* xml) override;
    void LoadAttribute(CYqXMLLoadAndSave* xml) override;
    void SaveCustom(CYqXMLLoadAndSave* xml) override;
    void LoadCustom(CYqXMLLoadAndSave* xml) override;

    int GANG = 0;          // steel grade, index into G_strGang
    double GGAMA = 78.0;   // steel unit weight, kN/m³
    int HNTGX = 40;        // core-filling concrete class
    int CSGX = 0;
    std::string NGX = "自定义";
    Con_Prop propGX;
};

class PIERMODEL_EXPORT CPDQWMat_Liang : public CPDQWMaterial {
public:
    CPDQWMat_Liang();

    int Load_Data(calcframe::TextFile* f) override;
    int Save_Data(calcframe::TextFile* f) override;
    void SaveAttribute(CYqXMLLoadAndSave* xml) override;
    void LoadAttribute(CYqXMLLoadAndSave* xml) override;
    void SaveCustom(CYqXMLLoadAndSave* xml) override;
    void LoadCustom(CYqXMLLoadAndSave* xml) override;

    int HNTYZ = 45;         // precast concrete class
    double GAMAYZ = 25.0;   // precast unit weight, kN/m³
    double DCH = 20.0;      // stored and copied only
    int CSYZ = 0;
    std::string NYZ = "自定义";
    Con_Prop propYZ;
};

class PIERMODEL_EXPORT CPDQWMat_Ban : public CPDQWMat_Liang {
public:
    CPDQWMat_Ban();
};

// The editing table of one material record; pXianJiao non-zero when the
// member is cast in place. Both pointers are set by the owner.
class PIERMODEL_EXPORT CPDQWMatTable : public CTabCustomRC {
public:
    int ReSetCellData() override;

    CPDQWMaterial* pMaterial = nullptr;
    int* pXianJiao = nullptr;

private:
    void AddUnitWeight(int& row, const char* caption, double* value);
};
