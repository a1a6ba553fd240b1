#pragma once
// Material properties by grade. Every lookup reads the tables of the edition
// G_guifan selects (see materials::EditionOf) or of the edition given.
// Unknown grades give 0 and a zeroed record, so the callers' own fallbacks
// and messages take over.

#include <string>

#include <materials/code_edition.h>
#include <materials/material_props.h>

// The record of a tabulated concrete grade (30 for C30): 1, else 0 with the
// record zeroed (nothing is written through a null pointer).
int get_rc_property(int grade, Con_Prop* prop);
int get_rc_property(int grade, Con_Prop* prop, materials::CodeEdition edition);

// The record of a steel code (1 to 5): 1 with prop->n = code, else 0 with
// the record zeroed.
int get_rein_property(int code, Rein_Prop* prop);
int get_rein_property(int code, Rein_Prop* prop, materials::CodeEdition edition);

// The record of a grade given as a number: within 1e-6 of a tabulated grade
// its record; between two tabulated grades every float interpolated
// linearly and fcuk = (int)grade; outside the table a zeroed record.
Con_Prop GetConProp(double grade);
Con_Prop GetConProp(double grade, materials::CodeEdition edition);

// One field of GetConProp (0 outside the table).
float Getfc(double grade);
float Getft(double grade);
float Getfck(double grade);
float Getftk(double grade);
float GetEc(double grade);
float Getfc(double grade, materials::CodeEdition edition);
float Getft(double grade, materials::CodeEdition edition);
float Getfck(double grade, materials::CodeEdition edition);
float Getftk(double grade, materials::CodeEdition edition);
float GetEc(double grade, materials::CodeEdition edition);

// The diameters (mm) offered for a steel code, "8,10,12,…"; "" for an
// unknown code.
std::string Get_GJZJ_String(int code);
std::string Get_GJZJ_String(int code, materials::CodeEdition edition);
