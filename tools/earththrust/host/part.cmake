# The earth-pressure tool and a gravity-wharf host program: translation of
# the host's project and scheme, write-back of the profiles, the host seam.
qb_part(LABEL S07-B
  SOURCES
    src/tyl_host_layers.cpp
    src/tyl_host_loads.cpp
    src/tyl_host_seam.cpp
    src/tyl_host_writeback.cpp
  TESTS
    ../tests/host/tyl_host_test.cpp
  TEST_FILTER "EtHost*")
