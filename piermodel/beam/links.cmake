# The member readers of the axes, short-axis points, caps, beams, cranes and
# crane states as a fuzz target, replaying the member fixtures.
qb_add_fuzz_target(piermodel_members_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/fuzz/piermodel_members_fuzz.cpp
                   LIBS PierModel CORPUS ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures/members)
