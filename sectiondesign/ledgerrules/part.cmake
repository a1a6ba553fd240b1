# Ledger rules: ledger beams.
qb_part(LABEL S18-D
  SOURCES
    src/pj_beam_hualan_98.cpp
    src/pj_beam_hualan_2011.cpp
  TESTS
    ../tests/ledgerrules/ledger_test.cpp
  TEST_FILTER "CrLedger*")
