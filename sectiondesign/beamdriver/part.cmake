# Beam design driver: input checks, the design pass with its second-moment
# envelope, ordinary beams of every shape, construction rules and the bar
# selection.
qb_part(LABEL S19-A
  SOURCES
    src/driver_core.cpp
    src/driver_gouzao.cpp
    src/driver_beam.cpp
    src/driver_select.cpp
  TESTS
    ../tests/beamdriver/driver_test.cpp
  TEST_FILTER "SdDriver*:SdGouZao*:SdOrdinaryBeam*:SdRebarPick*")
