// Material records as XML elements.

#include <string>

#include <markupio/xml_load_save.h>
#include <winport/encoding.h>

#include "piermodel/pdqw_material.h"

namespace {
// Writes material records as XML elements and reads them back. SaveData and LoadData handle the
// element itself and call the virtual attribute and custom methods, through which pile and beam
// add their fields. Scalars become attributes, and each concrete's properties an "RC" child.
// Loading depends on the global G_nFileVersion, which must be set beforehand: below 5 the
// attribute lists are shorter and no "RC" child is read.
void CutXmlName(std::string& name) { name = winport::CutToGbkBytes(name, kMaterialNameBytes); }
}  // namespace

void CPDQWMaterial::SaveAttributeRC(const Con_Prop& p, CYqXMLLoadAndSave* xml) {
    xml->NewChild("RC");
    xml->SetAttribute("fcuk", "%d", p.fcuk);
    // The casts give "%lf" a double whatever the type of the member.
    xml->SetAttribute("fc", "%lf", static_cast<double>(p.fc));
    xml->SetAttribute("fcm", "%lf", static_cast<double>(p.fcm));
    xml->SetAttribute("ft", "%lf", static_cast<double>(p.ft));
    xml->SetAttribute("fck", "%lf", static_cast<double>(p.fck));
    xml->SetAttribute("fcmk", "%lf", static_cast<double>(p.fcmk));
    xml->SetAttribute("ftk", "%lf", static_cast<double>(p.ftk));
    xml->SetAttribute("Ec", "%lf", static_cast<double>(p.Ec));
    xml->SetAttribute("Ecc", "%lf", static_cast<double>(p.Ecc));
    xml->SetAttribute("Vc", "%lf", static_cast<double>(p.Vc));
    xml->SetAttribute("at", "%lf", static_cast<double>(p.at));
    xml->EndNode();
}

void CPDQWMaterial::LoadAttributeRC(Con_Prop& p, CYqXMLLoadAndSave* xml) {
    // Each call takes the next "RC", so successive calls fill successive concretes; when none
    // follows, p keeps its values.
    if (!xml->ReadNext("RC")) return;
    xml->GetAttribute("%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &p.fcuk, &p.fc, &p.fcm, &p.ft, &p.fck, &p.fcmk, &p.ftk,
                      &p.Ec, &p.Ecc, &p.Vc, &p.at);
}

int CPDQWMaterial::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) {
    xml->NewChild(name.c_str());
    // Attributes belong to the element just opened, so they are written before SaveCustom opens
    // its "RC" children.
    SaveAttribute(xml);
    SaveCustom(xml);
    xml->EndNode();
    return 1;
}

int CPDQWMaterial::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    if (!xml->ReadNext(name.c_str())) return 1;
    LoadAttribute(xml);
    // The same boundary as the "< 5" tests in the LoadAttribute methods; they have to move
    // together. With an older file the properties stay as they were, for a new record those of its
    // default class.
    if (G_nFileVersion > 4) LoadCustom(xml);
    return 1;
}

void CPDQWMaterial::SaveAttribute(CYqXMLLoadAndSave* xml) {
    xml->SetAttribute("HNT", "%d", HNT);
    xml->SetAttribute("GAMA", "%lf", GAMA);
    xml->SetAttribute("CS", "%d", CS);
    xml->SetAttribute("N", "%s", N.c_str());
}

void CPDQWMaterial::LoadAttribute(CYqXMLLoadAndSave* xml) {
    // Older elements carry just these two values, so CS and N are not touched.
    if (G_nFileVersion < 5) {
        xml->GetAttribute("%d,%g", &HNT, &GAMA);
        return;
    }
    xml->GetAttribute("%d,%g,%d,%s", &HNT, &GAMA, &CS, &N);
    CutXmlName(N);
}

void CPDQWMaterial::SaveCustom(CYqXMLLoadAndSave* xml) { SaveAttributeRC(prop, xml); }

void CPDQWMaterial::LoadCustom(CYqXMLLoadAndSave* xml) { LoadAttributeRC(prop, xml); }

void CPDQWMat_Zhuang::SaveAttribute(CYqXMLLoadAndSave* xml) {
    CPDQWMaterial::SaveAttribute(xml);
    xml->SetAttribute("GANG", "%d", GANG);
    xml->SetAttribute("GGAMA", "%lf", GGAMA);
    xml->SetAttribute("HNTGX", "%d", HNTGX);
    xml->SetAttribute("CSGX", "%d", CSGX);
    xml->SetAttribute("NGX", "%s", NGX.c_str());
}

void CPDQWMat_Zhuang::LoadAttribute(CYqXMLLoadAndSave* xml) {
    if (G_nFileVersion < 5) {
        xml->GetAttribute("%d,%g,%d,%g,%d", &HNT, &GAMA, &GANG, &GGAMA, &HNTGX);
        return;
    }
    // The base loader is not called: one list covers the base fields and the pile's own, in the
    // order SaveAttribute writes them. An attribute added to the base therefore has to be added
    // here and in the beam's loader as well.
    xml->GetAttribute("%d,%g,%d,%s,%d,%g,%d,%d,%s", &HNT, &GAMA, &CS, &N, &GANG, &GGAMA, &HNTGX, &CSGX, &NGX);
    CutXmlName(N);
    CutXmlName(NGX);
}

void CPDQWMat_Zhuang::SaveCustom(CYqXMLLoadAndSave* xml) {
    // Both children are named "RC", so only their order tells the pile concrete from the core
    // filling; LoadCustom reads them in the same order.
    SaveAttributeRC(prop, xml);
    SaveAttributeRC(propGX, xml);
}

void CPDQWMat_Zhuang::LoadCustom(CYqXMLLoadAndSave* xml) {
    LoadAttributeRC(prop, xml);
    LoadAttributeRC(propGX, xml);
}

void CPDQWMat_Liang::SaveAttribute(CYqXMLLoadAndSave* xml) {
    CPDQWMaterial::SaveAttribute(xml);
    xml->SetAttribute("HNTYZ", "%d", HNTYZ);
    xml->SetAttribute("GAMAYZ", "%lf", GAMAYZ);
    xml->SetAttribute("DCH", "%lf", DCH);
    xml->SetAttribute("CSYZ", "%d", CSYZ);
    xml->SetAttribute("NYZ", "%s", NYZ.c_str());
}

void CPDQWMat_Liang::LoadAttribute(CYqXMLLoadAndSave* xml) {
    if (G_nFileVersion < 5) {
        // The old layout goes straight from GAMA to HNTYZ and ends with DCH; the custom flags and
        // names keep their values.
        xml->GetAttribute("%d,%g,%d,%g,%g", &HNT, &GAMA, &HNTYZ, &GAMAYZ, &DCH);
        return;
    }
    xml->GetAttribute("%d,%g,%d,%s,%d,%g,%g,%d,%s", &HNT, &GAMA, &CS, &N, &HNTYZ, &GAMAYZ, &DCH, &CSYZ, &NYZ);
    CutXmlName(N);
    CutXmlName(NYZ);
}

void CPDQWMat_Liang::SaveCustom(CYqXMLLoadAndSave* xml) {
    SaveAttributeRC(prop, xml);
    SaveAttributeRC(propYZ, xml);
}

void CPDQWMat_Liang::LoadCustom(CYqXMLLoadAndSave* xml) {
    // Cast-in-place first, precast second, as SaveCustom writes them; the slab inherits this
    // order.
    LoadAttributeRC(prop, xml);
    LoadAttributeRC(propYZ, xml);
}
