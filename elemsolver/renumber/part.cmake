# Renumber: the profile-reducing node order the model may number by.
qb_part(LABEL S12-B
        SOURCES src/node_renumber.cpp
        TESTS ../tests/renumber/renumber_test.cpp
        TEST_FILTER "FemRenumber*")
