// Bytes as a pile database file: the three lookups of a kind and, for the
// PHC kind, a restore of its tables from it must neither crash nor leak.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <shaftcatalog/lookups.h>
#include <shaftcatalog/pile_operations.h>
#include <winport/message_box.h>

namespace {

class QuietBoxes : public winport::MessageBoxBackend {
public:
    int Show(const winport::MessageBoxRequest& request) override { return winport::DefaultAnswer(request.flags); }
};

// The PHC tables of the restores' destination, empty.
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

    // One kind per input and one type of it, chosen by the input's size:
    // the first or the last the file lists, or one it may lack. Each lookup
    // opens the file again, the cost of an input; over the inputs every
    // kind and choice is taken. Files of whole pages (the seeds) take the
    // PHC kind and the restore.
    const int kind = static_cast<int>((size + 1) % 2);
    std::vector<std::string> types;
    shaftcatalog::LookupPileTypes(input.c_str(), kind, &types);
    std::string type = "PHC700A";
    if (!types.empty() && size / 2 % 3 == 1) type = types.front();
    if (!types.empty() && size / 2 % 3 == 2) type = types.back();
    CPileSpecification spec;
    shaftcatalog::LookupPile(input.c_str(), kind, type.c_str(), &spec);
    std::vector<CValueData> nu, mu, mcr, mcrftk;
    shaftcatalog::LookupPileProperties(input.c_str(), kind, type.c_str(), &nu, &mu, &mcr, &mcrftk);
    std::error_code ec;
    if (kind != 1) {
        std::filesystem::remove_all(pattern, ec);
        return 0;
    }

    // The destination of the restore: the PHC tables, empty, made once.
    static const std::string emptyTables = [] {
        std::string bytes;
        std::string folder = (base / "piledb-fuzz-XXXXXX").string();
        if (!::mkdtemp(folder.data())) return bytes;
        const std::string path = folder + "/empty.db";
        std::ofstream(path, std::ios::binary).close();  // an empty file is an empty database
        CLocalData db;
        if (db.OpenDB(path) == CLocalData::kOk && db.ExecuteSQL(kEmptyTables, path) == CLocalData::kOk &&
            db.ExecuteSQL(kEmptyRows, path) == CLocalData::kOk && db.CloseDB(path) == CLocalData::kOk) {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        return bytes;
    }();
    const std::string destination = pattern + "/destination.db";
    std::ofstream(destination, std::ios::binary).write(emptyTables.data(), static_cast<std::streamsize>(emptyTables.size()));
    // The restore copies the PHC tables: it runs with the PHC kind's lookups.
    shaftcatalog::RestoreDefaults(destination, 1, input);
    std::filesystem::remove_all(pattern, ec);
    return 0;
}
