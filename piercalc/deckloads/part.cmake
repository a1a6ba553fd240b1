# The deck slab's load items, machines and wheels, the slab load set with
# its machinery cases, the slab calculation data and the load combinations.
qb_part(LABEL S27-B
  SOURCES
    src/deck_load_items.cpp
    src/machines.cpp
    src/load_set.cpp
    src/load_combinations.cpp
  TESTS
    ../tests/deckloads/deck_load_items_test.cpp
    ../tests/deckloads/machines_test.cpp
    ../tests/deckloads/load_set_test.cpp
    ../tests/deckloads/load_combinations_test.cpp
  TEST_FILTER "PcDeckItems*:PcMachines*:PcLoadSet*:PcCombinations*")

# Load names that end in carriage returns read back as written.
qb_part(LABEL RL-4 TESTS ../tests/deckloads/load_name_round_trip_test.cpp TEST_FILTER "LoadNameRoundTrip*")
