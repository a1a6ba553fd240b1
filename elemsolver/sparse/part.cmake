# The sparse column-store solution and the memory-sized skyline entry.
qb_part(LABEL S12-C
        SOURCES src/available_memory.cpp
                src/sparse_path.cpp
                src/memory_sized.cpp
        TESTS ../tests/sparse/sparse_test.cpp
        TEST_FILTER "FemSparse*")
