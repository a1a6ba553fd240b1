# The prestressed precast wharf member for the wharf design programs: the
# calculator that fills the beam driver's records, designs the tendons case
# by case and checks every case, and its composite form with cast-in-place
# layers.
qb_part(LABEL S22-E
  SOURCES
    src/mt_beam_setup.cpp
    src/mt_beam_design.cpp
    src/mt_beam_checking.cpp
    src/mt_diehe_views.cpp
    src/mt_diehe_design.cpp
    src/mt_diehe_checking.cpp
  TESTS
    ../tests/wharfbeam/mt_beam_test.cpp
    ../tests/wharfbeam/mt_diehe_test.cpp
  TEST_FILTER "SdWharfBeam*:SdWharfComposite*")
