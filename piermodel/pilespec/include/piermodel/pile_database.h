#pragma once
// The pile database as the model and the tools ask it: ShaftCatalog is
// loaded for each call by absolute path only ("PDQW/ShaftCatalog.so" under
// PierModel's folder), its export called and the module released again,
// unless the process already held it (then it stays as it was). Nothing is
// looked up through the current folder or a search path.
//
// Failures before the export runs leave every output untouched: a missing
// database file and a module that cannot be loaded show an error box (the
// texts below); a module without the export shows nothing. Otherwise the
// export's result, 1 also for a type name the database does not hold (the
// outputs then stay as they were: test the list size or the outer
// diameter).

#include <string>
#include <vector>

#include "piermodel/pile_specification.h"

#include "piermodel_export.h"

inline constexpr const char* kPileDatabaseMissingText =
    "数据库文件不存在，因此这个程序未能正确运行。重新安装应用程序可能会修复此问题。";
inline constexpr const char* kShaftCatalogNotFoundText =
    "没有找到ShaftCatalog.so，因此这个程序未能正确运行。重新安装应用程序可能会修复此问题。";

// kind 1 PHC piles, 0 large tubular piles. Type names in row-id order; 0 on
// failure.
PIERMODEL_EXPORT int GetCylinderPileType(const std::string& db, int kind, std::vector<std::string>& out);
// The row of the type name; 0 on failure.
PIERMODEL_EXPORT int GetCylinderPile(const std::string& db, int kind, const std::string& type,
                                     CPileSpecification& out);
// The type's property rows into each non-null list (axial force, bending
// strength, cracking moments without and with the concrete's tensile
// strength); entry i of the lists is one row. 2 on failure.
PIERMODEL_EXPORT int GetCylinderPilePro(const std::string& db, int kind, const std::string& type,
                                        std::vector<CValueData>* nu, std::vector<CValueData>* mu,
                                        std::vector<CValueData>* mcr, std::vector<CValueData>* mcrftk);

// The index of the row of values[0 … count − 1] that belongs to x, or −1
// (count < 2, a null list, no row, a mode other than 0 and 1); out gets
// values[index] on success only.
// Mode 0, an ascending axial-force list: over each pair (i, i + 1) in turn,
// i when |values[i] − x| < tol, i when x < 0 lies strictly inside the pair,
// i + 1 when |values[i + 1] − x| < tol, i + 1 when x > 0 lies strictly
// inside: a force between two rows takes the row farther from zero, and an
// x of 0 is found only as a row within tol.
// Mode 1: the first i ≤ count − 2 with values[i] + tol < x.
PIERMODEL_EXPORT int FindNextItem(const double* values, int count, int mode, double x, double* out, double tol);

namespace pier {

// The absolute folder, ending with '/', under which "PDQW/ShaftCatalog.so"
// is loaded: the folder of the PierModel library unless a test points it
// elsewhere.
PIERMODEL_EXPORT std::string ShaftCatalogFolder();

// The standard pile database beside the module: ShaftCatalogFolder() +
// "PDQW/DataBase/标准构件.db", the file the tool host hands the pile tools.
PIERMODEL_EXPORT std::string StandardDatabasePath();

// Points the lookups (module and standard database) at another folder for
// the guard's lifetime. Only an absolute folder is taken (Applied()).
class PIERMODEL_EXPORT ScopedShaftCatalogFolder {
public:
    explicit ScopedShaftCatalogFolder(const std::string& absoluteFolder);
    ~ScopedShaftCatalogFolder();
    ScopedShaftCatalogFolder(const ScopedShaftCatalogFolder&) = delete;
    ScopedShaftCatalogFolder& operator=(const ScopedShaftCatalogFolder&) = delete;
    bool Applied() const { return applied_; }

private:
    std::string previous_;
    bool applied_ = false;
};

}  // namespace pier
