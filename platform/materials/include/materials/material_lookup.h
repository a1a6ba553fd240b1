#pragma once
// Material properties by grade. Every lookup reads the tables of the edition
// G_guifan selects (see materials::EditionOf) or of the edition given.
// Unknown grades give 0 and a zeroed record, so the callers' own fallbacks
// and messages take over.

#include <string>

#include <materials/code_edition.h>
#include <materials/material_props.h>

#include "materials_export.h"

// The record of a tabulated concrete grade (30 for C30): 1, else 0 with the
// record zeroed (nothing is written through a null pointer).
MATERIALS_EXPORT int get_rc_property(int grade, Con_Prop* prop);
MATERIALS_EXPORT int get_rc_property(int grade, Con_Prop* prop, materials::CodeEdition edition);

// The record of a steel code (1 to 5): 1 with prop->n = code, else 0 with
// the record zeroed.
MATERIALS_EXPORT int get_rein_property(int code, Rein_Prop* prop);
MATERIALS_EXPORT int get_rein_property(int code, Rein_Prop* prop, materials::CodeEdition edition);

// The record of a grade given as a number: within 1e-6 of a tabulated grade
// its record; between two tabulated grades every float interpolated
// linearly and fcuk = (int)grade; outside the table a zeroed record.
MATERIALS_EXPORT Con_Prop GetConProp(double grade);
MATERIALS_EXPORT Con_Prop GetConProp(double grade, materials::CodeEdition edition);

// One field of GetConProp (0 outside the table).
MATERIALS_EXPORT float Getfc(double grade);
MATERIALS_EXPORT float Getft(double grade);
MATERIALS_EXPORT float Getfck(double grade);
MATERIALS_EXPORT float Getftk(double grade);
MATERIALS_EXPORT float GetEc(double grade);
MATERIALS_EXPORT float Getfc(double grade, materials::CodeEdition edition);
MATERIALS_EXPORT float Getft(double grade, materials::CodeEdition edition);
MATERIALS_EXPORT float Getfck(double grade, materials::CodeEdition edition);
MATERIALS_EXPORT float Getftk(double grade, materials::CodeEdition edition);
MATERIALS_EXPORT float GetEc(double grade, materials::CodeEdition edition);

// The diameters (mm) offered for a steel code, "8,10,12,…"; "" for an
// unknown code.
MATERIALS_EXPORT std::string Get_GJZJ_String(int code);
MATERIALS_EXPORT std::string Get_GJZJ_String(int code, materials::CodeEdition edition);
