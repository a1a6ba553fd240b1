# Drawing symbols of finite-element models and results.
qb_part(LABEL S12-C
        SOURCES src/load_symbols.cpp
                src/support_symbols.cpp
                src/diagram_symbols.cpp
        TESTS ../tests/symbols/entity_log.cpp
              ../tests/symbols/symbols_test.cpp
        TEST_FILTER "FemSymbols*")
