// The crane state of a scheme.

#include "piermodel/pdqw_mjstate.h"

#include <markupio/xml_load_save.h>

#include "piermodel/read_check.h"

// Checks a crane's rail axes and moves its state to and from XML. Axes count from 0, so a rear
// rail on axis 3 needs n of at least 4.
int CPDQWMJState::IsGuiDaoValid(int n) const { return GDHQ >= 0 && GDHQ < n && GDHH >= 0 && GDHH < n ? 1 : 0; }

int CPDQWMJState::SaveData(CYqXMLLoadAndSave* xml, const std::string& name) const {
    xml->NewChild(name.c_str());
    xml->SetAttribute("State", "%d", State);
    xml->SetAttribute("GDHQ", "%d", GDHQ);
    xml->SetAttribute("GDHH", "%d", GDHH);
    xml->EndNode();
    return 1;
}

int CPDQWMJState::LoadData(CYqXMLLoadAndSave* xml, const std::string& name) {
    // Without the element the present values stay.
    if (pier::SeekElement(xml, name)) xml->GetAttribute("%d,%d,%d", &State, &GDHQ, &GDHH);
    return 1;
}
