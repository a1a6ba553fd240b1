// Writes the source of the standard pile database.
//   pile_rows [output.sql]        (standard output without an argument)

#include <fstream>
#include <iostream>

#include "pile_source.h"

int main(int argc, char** argv) {
    const std::string source = piledb::StandardSource();
    if (argc < 2) {
        std::cout << source;
        return 0;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    return out ? 0 : 1;
}
