# The prestressed precast wharf member for the wharf design programs: the
# calculator that fills the beam driver's records, designs the tendons case
# by case and checks every case.
qb_part(LABEL S22-E
  SOURCES
    src/mt_beam_setup.cpp
    src/mt_beam_design.cpp
    src/mt_beam_checking.cpp
  TESTS
    ../tests/wharfbeam/mt_beam_test.cpp
  TEST_FILTER "SdWharfBeam*")
