# Search trees of the model drivers: the braided search tree, its tolerance
# comparators, the sorted array of relative positions and shared helpers.
qb_part(LABEL S15-A
        SOURCES src/tree_compare.cpp
        TESTS ../tests/searchtree/search_tree_test.cpp
        TEST_FILTER "FemSearchTree*")
