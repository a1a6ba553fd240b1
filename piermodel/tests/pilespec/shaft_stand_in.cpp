// A stand-in for ShaftCatalog built on the exports' own header. Its
// "database" is a text file at the path it is given, one row a line:
//   S,kind,id,type,model,outer diameter,inner diameter,wall thickness
//   P,kind,type,Nu,Mu,Mcr,Mcrftk        (an empty field: no value)
// A file it cannot open fails the call (0); an unknown type gives 1 and
// touches nothing, as the real library does.

#include <cstdlib>
#include <fstream>
#include <utility>
#include <string>
#include <vector>

#include "piermodel/shaft_catalog_abi.h"

namespace {

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

bool ReadRows(const char* db, char tag, int kind, std::vector<std::vector<std::string>>& rows) {
    std::ifstream in(db);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] != tag) continue;
        std::vector<std::string> f = Fields(line);
        if (f.size() > 2 && std::atoi(f[1].c_str()) == kind) rows.push_back(std::move(f));
    }
    return true;
}

CValueData ValueOf(const std::string& field) {
    CValueData v;
    if (field.empty()) v.has = 0;
    else v.value = std::atof(field.c_str());
    return v;
}

}  // namespace

int PileTypeFromDB(const char* db, int kind, std::vector<std::string>* types) {
    std::vector<std::vector<std::string>> rows;
    if (!ReadRows(db, 'S', kind, rows)) return 0;
    types->clear();
    for (const auto& row : rows)
        if (row.size() >= 8) types->push_back(row[3]);
    return 1;
}

int PileFromDB(const char* db, int kind, const char* type, CPileSpecification* out) {
    std::vector<std::vector<std::string>> rows;
    if (!ReadRows(db, 'S', kind, rows)) return 0;
    for (const auto& row : rows) {
        if (row.size() < 8 || row[3] != type) continue;
        out->kind = kind;
        out->id = std::atoi(row[2].c_str());
        out->type = row[3];
        out->model = row[4];
        out->outerD = std::atof(row[5].c_str());
        out->innerD = std::atof(row[6].c_str());
        out->thickness = std::atof(row[7].c_str());
    }
    return 1;
}

int PileMEPropertyFromDB(const char* db, int kind, const char* type, std::vector<CValueData>* nu,
                         std::vector<CValueData>* mu, std::vector<CValueData>* mcr, std::vector<CValueData>* mcrftk) {
    std::vector<std::vector<std::string>> rows;
    if (!ReadRows(db, 'P', kind, rows)) return 0;
    std::vector<CValueData>* lists[] = {nu, mu, mcr, mcrftk};
    for (const auto& row : rows) {
        if (row.size() < 7 || row[2] != type) continue;
        for (int i = 0; i < 4; ++i)
            if (lists[i]) lists[i]->push_back(ValueOf(row[static_cast<std::size_t>(3 + i)]));
    }
    return 1;
}
