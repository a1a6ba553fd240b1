# Bar records: the rebar notation of DrawPens.
target_link_libraries(SectionDesign PUBLIC DrawPens)
