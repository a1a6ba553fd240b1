# The parts of a beam calculation (spans, slab panels, supports with their
# piles and section segments) with their copies from the model and their
# records, and the calculation data of a berthing member.
qb_part(LABEL S26-C
  SOURCES
    src/beam_parts.cpp
    src/beam_parts_records.cpp
  TESTS
    ../tests/beamparts/beam_parts_copy_test.cpp
    ../tests/beamparts/beam_parts_records_test.cpp
  TEST_FILTER "PcBeamParts*")
