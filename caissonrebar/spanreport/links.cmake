# Span report: the report tests read the writer's document through
# SectionDesign's test dump of runs.
if(TARGET CaissonRebarTests)
  target_include_directories(CaissonRebarTests PRIVATE ${PROJECT_SOURCE_DIR}/sectiondesign/tests)
endif()
