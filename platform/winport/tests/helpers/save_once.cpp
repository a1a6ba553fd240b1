// winport_save_once <path> <text>: one atomic write, as a fresh process.
#include <winport/text_file.h>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    return winport::WriteFileAtomic(argv[1], argv[2]) ? 0 : 1;
}
