// A library named like the caisson dialogs that lacks their export.

extern "C" __attribute__((visibility("default"))) int CaissonDialogsPresent() { return 1; }
