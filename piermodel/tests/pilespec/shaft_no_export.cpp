// A stand-in for ShaftCatalog that loads but offers none of its exports.

extern "C" __attribute__((visibility("default"))) int ShaftCatalogStandInWithoutExports() { return 1; }
