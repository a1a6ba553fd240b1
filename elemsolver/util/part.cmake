# Sorts of the model drivers and the element result curves.
qb_part(LABEL S12-C
        SOURCES src/fem_sorts.cpp
        TESTS ../tests/util/sorts_test.cpp
        TEST_FILTER "FemSorts*")
