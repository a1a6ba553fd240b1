// Fuzz target of the harness's project files (caisson.dat and the
// caisson-result.dat a run writes): the bytes are read as a project; one
// that was taken is written and must read back to the same bytes, a
// refused one leaves the project it was read into as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "caisson_host/caisson_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string empty = [] {
        caissonhost::Project p;
        return caissonhost::WriteProject(p);
    }();
    caissonhost::Project project;
    std::string error;
    if (!caissonhost::ReadProject(std::string(reinterpret_cast<const char*>(data), size), project, error)) {
        if (error.empty() || caissonhost::WriteProject(project) != empty) std::abort();
        return 0;
    }
    const std::string first = caissonhost::WriteProject(project);
    caissonhost::Project again;
    if (!caissonhost::ReadProject(first, again, error) || caissonhost::WriteProject(again) != first) std::abort();
    return 0;
}
