# The editing tables of the project record and of a scheme: platforms,
# segments, axes, crane states, profiles, strata and the imaginary surface.
qb_part(LABEL S25-G
  SOURCES
    src/scheme_table_setup.cpp
    src/pdqw_gc_table.cpp
    src/pdqw_scheme_tables.cpp
    src/pdqw_profile_tables.cpp
  TESTS
    ../tests/schemetables/pdqw_gc_table_test.cpp
    ../tests/schemetables/pdqw_scheme_tables_test.cpp
  TEST_FILTER "PmProjectTable*:PmSchemeTables*")
