# The driver's start when memory runs out has a test executable of its own:
# it replaces the global allocation functions.
qb_add_gtest(DriveH2DMemoryTests LABEL S15-B
             SOURCES ${CMAKE_CURRENT_LIST_DIR}/../tests/drive2d/init_memory_test.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/../tests/drive2d/h2d_models.cpp
             LIBS ElemSolver)
target_include_directories(DriveH2DMemoryTests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../tests)
