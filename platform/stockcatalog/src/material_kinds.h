#pragma once
// The two kinds of catalogue material: their table, list columns and input
// form. The chooser and the store are written once over a kind.

#include <string>
#include <string_view>
#include <vector>

#include <localstore/local_data.h>
#include <materials/material_props.h>

#include "stockcatalog/stock_catalog.h"

namespace stockcatalog {

struct ConcreteKind {
    using Record = Con_Prop;
    static constexpr int kDialogId = kDlgConcreteChooser;
    static constexpr const char* kCaption = "混凝土材料库";
    static constexpr const char* kTable = "CUSTOM_HNT";
    static constexpr const char* kCreate =
        "CREATE TABLE IF NOT EXISTS CUSTOM_HNT (ID INTEGER PRIMARY KEY, Name TEXT UNIQUE NOT NULL, "
        "fcuk INTEGER, fc REAL, fcm REAL, ft REAL, fck REAL, fcmk REAL, ftk REAL, Ec REAL, Ecc REAL, "
        "Vc REAL, at REAL)";
    static constexpr const char* kColumns[] = {"fcuk", "fc", "fcm", "ft", "fck", "fcmk",
                                               "ftk",  "Ec", "Ecc", "Vc", "at"};

    static std::vector<localstore::SqlValue> Values(const Record& r);
    // The record from a row whose columns are ID, Name and kColumns.
    static Record FromRow(const RESLOC& rows, int row);
    static std::vector<std::string> ListTitles();
    static std::vector<std::string> ListTexts(const std::string& name, const Record& r);
    // A new material starts as the current edition's C30.
    static Record Initial();
    // Edits name and record in a modal form; false when cancelled. The
    // fields the form does not show follow the ones it does.
    static bool EditForm(std::string_view title, std::string& name, Record& r);
    // "" when the record is acceptable, else the reason.
    static std::string Check(const Record& r);
};

struct SteelKind {
    using Record = Rein_Prop;
    static constexpr int kDialogId = kDlgSteelChooser;
    static constexpr const char* kCaption = "钢筋材料库";
    static constexpr const char* kTable = "CUSTOM_GJ";
    static constexpr const char* kCreate =
        "CREATE TABLE IF NOT EXISTS CUSTOM_GJ (ID INTEGER PRIMARY KEY, Name TEXT UNIQUE NOT NULL, "
        "n INTEGER, fy REAL, fy1 REAL, fyk REAL, Es REAL)";
    static constexpr const char* kColumns[] = {"n", "fy", "fy1", "fyk", "Es"};

    static std::vector<localstore::SqlValue> Values(const Record& r);
    static Record FromRow(const RESLOC& rows, int row);
    static std::vector<std::string> ListTitles();
    static std::vector<std::string> ListTexts(const std::string& name, const Record& r);
    // A new material starts as the current edition's HRB400.
    static Record Initial();
    static bool EditForm(std::string_view title, std::string& name, Record& r);
    static std::string Check(const Record& r);
};

}  // namespace stockcatalog
