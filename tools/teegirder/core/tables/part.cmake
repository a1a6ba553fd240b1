# The basic-information table.
qb_part(LABEL S31-A
  SOURCES
    src/txl_tables.cpp)
