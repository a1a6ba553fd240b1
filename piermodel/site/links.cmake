# The site, profile, machine and ship readers as a fuzz target, replaying
# the site fixtures.
qb_add_fuzz_target(piermodel_site_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piermodel_site_fuzz.cpp
                   LIBS PierModel CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/site)
