// records <fixture-dir> <out-dir>: reads every deck-load file of the
// fixtures and writes it back into the out folder: the current files must
// come back equal to their input, the older ones (legacy-*.txt) equal to
// their committed current form (legacy-*.golden.txt). Every sketch of the
// items and of the load set goes into items.dxf.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <calcframe/base_sgt.h>
#include <winport/text_file.h>

#include "deckharness/registry.h"
#include "load_files.h"
#include "piercalc/load_combinations.h"
#include "piercalc/load_set.h"

namespace {

std::string Bytes(const std::string& path) {
    std::string bytes;
    return winport::ReadFileBytes(path, bytes) ? bytes : std::string();
}

// Reads the file as T and writes it to the out folder; false when the read
// or the write fails.
template <class T>
bool Rewrite(const std::string& in, const std::string& out, T& object) {
    return deckharness::ReadRecordFile(in, object) && deckharness::WriteRecordFile(out, object);
}

void DrawSketches(const deckharness::DeckItems& items, const CBanHeZai& set, CBase_SGT& canvas) {
    // Side by side, 6 m apart.
    float x = 0;
    const auto next = [&canvas, &x] {
        canvas.SetOrigin(x, 0);
        x += 6000;
    };
    next();
    items.patch.DrawMe(&canvas);
    next();
    items.point.DrawMe(&canvas);
    items.area.DrawMe(&canvas);
    next();
    items.corners.DrawMe(&canvas, 4000, 3000, 5, 1);
    next();
    items.corners.DrawMe(&canvas, 4000, 3000, 4, 0);
    next();
    items.wheel.DrawMe(&canvas, 0, 0, 2);
    next();
    items.machine.DrawMe(&canvas, 1, 0, 1);
    for (const auto& machines : {set.m_aJX, set.m_aJX_SGQ})
        for (const CJiXie& m : machines) {
            next();
            m.DrawMe(&canvas, 2, 0, 0);
        }
    next();
    for (const CHeZai_ZDY& l : set.m_aZDY) l.DrawMe(&canvas);
    next();
    set.m_XJ.DrawMe(&canvas, 4000, 3000, 8, 0);
}

int Records(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: deckharness records <fixture-dir> <out-dir>\n";
        return 2;
    }
    const std::string in = args[0] + "/", to = args[1] + "/";
    std::error_code ec;
    std::filesystem::create_directories(args[1], ec);
    deckharness::DeckItems items;
    CBanHeZai set;
    struct File {
        const char* name;
        const char* expected;  // the input, or the golden of an older file
        std::function<bool(const std::string&, const std::string&)> rewrite;
    };
    const std::vector<File> files = {
        {"loadset.txt", "loadset.txt", [&set](auto& a, auto& b) { return Rewrite(a, b, set); }},
        {"items.txt", "items.txt", [&items](auto& a, auto& b) { return Rewrite(a, b, items); }},
        {"combinations.txt", "combinations.txt",
         [](auto& a, auto& b) {
             CLoad_HZZH_All all;
             return Rewrite(a, b, all);
         }},
        {"legacy-loadset.txt", "legacy-loadset.golden.txt",
         [](auto& a, auto& b) {
             CBanHeZai legacy;
             return Rewrite(a, b, legacy);
         }},
        {"legacy-combinations.txt", "legacy-combinations.golden.txt",
         [](auto& a, auto& b) {
             CLoad_HZZH_All legacy;
             return Rewrite(a, b, legacy);
         }},
    };
    bool ok = true;
    for (const File& f : files) {
        if (!f.rewrite(in + f.name, to + f.name)) {
            err << f.name << ": not read whole or not written\n";
            ok = false;
            continue;
        }
        const bool same = Bytes(to + f.name) == Bytes(in + f.expected);
        out << f.name << (same ? " equals " : " DIFFERS from ") << f.expected << "\n";
        ok = ok && same;
    }
    auto canvas = CBase_SGT::NewMemDxf();
    DrawSketches(items, set, *canvas);
    if (!canvas->Write_MemDxf_To_File(to + "items.dxf")) {
        err << "cannot write items.dxf\n";
        return 1;
    }
    return ok ? 0 : 1;
}

const deckharness::RegisterCommand kRecords("records", "<fixture-dir> <out-dir>", Records);

}  // namespace
