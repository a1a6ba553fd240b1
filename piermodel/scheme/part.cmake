# The scheme and its data: platforms, joints, crane states, machinery,
# ground profiles and ship loads with the model-wide queries, the overall
# drawings and the 3D model; the XML project file with its side file.
qb_part(LABEL S25-G
  SOURCES
    src/pdqw_fangan.cpp
    src/pdqw_fadata.cpp
    src/pdqw_fadata_draw.cpp
    src/pdqw_fadata_io.cpp
    src/dlg_check.cpp
  TESTS
    ../tests/scheme/pdqw_fadata_test.cpp
    ../tests/scheme/project_document_test.cpp
    ../tests/scheme/dlg_check_test.cpp
  TEST_FILTER "PmScheme.*:PmProjectFile*:PmCheckDialog*")
