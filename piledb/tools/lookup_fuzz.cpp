// Bytes as a pile database file: the three lookups of both kinds and a
// restore of the PHC tables from it must neither crash nor leak.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <shaftcatalog/lookups.h>
#include <shaftcatalog/pile_operations.h>
#include <winport/message_box.h>

namespace {

class QuietBoxes : public winport::MessageBoxBackend {
public:
    int Show(const winport::MessageBoxRequest& request) override { return winport::DefaultAnswer(request.flags); }
};

// The destination of the restores: the four tables, empty.
constexpr const char* kEmptyTables =
    "CREATE TABLE BZ_PHC (ID INTEGER PRIMARY KEY, Type TEXT, OuterD REAL, Model TEXT, Thickness REAL,"
    " MainReinD REAL, MainReinNum INTEGER, MainReinDp REAL, SigmaCe REAL, Mass REAL, Roul REAL)";
constexpr const char* kEmptyRows =
    "CREATE TABLE MEPROPERTY_PHC (PILEID INTEGER, ID INTEGER PRIMARY KEY, Nu REAL, Mu REAL, Mcr REAL, Mcrftk REAL)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietBoxes boxes;
    static winport::ScopedMessageBoxBackend guard(&boxes);
    // A memory file system where there is one: each input is written and
    // synced several times over.
    static const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "piledb-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 0;
    const std::string input = pattern + "/input.db";
    std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    for (int kind = 0; kind < 2; ++kind) {
        std::vector<std::string> types;
        shaftcatalog::LookupPileTypes(input.c_str(), kind, &types);
        // The first and the last type the file lists, and one it may lack:
        // each lookup opens the file again.
        std::vector<std::string> asked{"PHC700A"};
        if (!types.empty()) asked.push_back(types.front());
        if (types.size() > 1) asked.push_back(types.back());
        for (const std::string& type : asked) {
            CPileSpecification spec;
            shaftcatalog::LookupPile(input.c_str(), kind, type.c_str(), &spec);
            std::vector<CValueData> nu, mu, mcr, mcrftk;
            shaftcatalog::LookupPileProperties(input.c_str(), kind, type.c_str(), &nu, &mu, &mcr, &mcrftk);
        }
    }

    const std::string destination = pattern + "/destination.db";
    {
        CLocalData db;
        std::ofstream(destination, std::ios::binary).close();
        // An empty file is an empty database to SQLite.
        if (db.OpenDB(destination) == CLocalData::kOk) {
            db.ExecuteSQL(kEmptyTables, destination);
            db.ExecuteSQL(kEmptyRows, destination);
            db.CloseDB(destination);
            shaftcatalog::RestoreDefaults(destination, 1, input);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return 0;
}
