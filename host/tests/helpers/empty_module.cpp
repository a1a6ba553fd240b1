// Test stand-in for ShaftCatalog.so: a library that loads and does nothing.
// The host only checks that it loads.

extern "C" int quay_test_empty_module() { return 0; }
