// caissonharness --write-default <folder> [--two-groups | --heavy-toe]
// caissonharness <fixture folder> <output folder>
// Writes the default fixture, or reads a fixture's caisson.dat, designs its
// members and writes the results into the output folder. A damaged fixture
// gives exit 2 with its message on stderr and writes nothing.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "caisson_host/caisson_host.h"

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--write-default" && argc >= 3) {
        const std::string variant = argc > 3 ? argv[3] : "";
        caissonhost::Fixture fixture = caissonhost::Fixture::kDefault;
        if (variant == "--two-groups") {
            fixture = caissonhost::Fixture::kTwoGroups;
        } else if (variant == "--heavy-toe") {
            fixture = caissonhost::Fixture::kHeavyToe;
        } else if (!variant.empty()) {
            std::fprintf(stderr, "caissonharness: unknown fixture %s\n", variant.c_str());
            return 1;
        }
        caissonhost::Project p = caissonhost::DefaultProject(fixture);
        std::ofstream out(std::string(argv[2]) + "/caisson.dat", std::ios::binary);
        out << caissonhost::WriteProject(p);
        return out ? 0 : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: caissonharness --write-default <folder> [--two-groups | --heavy-toe]\n"
                             "       caissonharness <fixture folder> <output folder>\n");
        return 1;
    }
    std::ifstream in(std::string(argv[1]) + "/caisson.dat", std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "caissonharness: no caisson.dat in %s\n", argv[1]);
        return 2;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    caissonhost::Project p;
    std::string error;
    if (!caissonhost::ReadProject(bytes, p, error)) {
        std::fprintf(stderr, "caissonharness: %s\n", error.c_str());
        return 2;
    }
    caissonhost::Run(p);
    if (!caissonhost::WriteOutputs(p, argv[2], error)) {
        std::fprintf(stderr, "caissonharness: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
