// Test helper for the module tests: a library with one C export.

extern "C" int winport_test_add(int a, int b) { return a + b; }
