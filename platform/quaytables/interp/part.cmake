# Interpolation in coefficient tables.
qb_part(LABEL PF-4
        SOURCES src/mt_liner_inter.cpp
        TESTS tests/mt_liner_inter_test.cpp
        TEST_FILTER "MtLinerInter*")
