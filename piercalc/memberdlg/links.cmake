# The member dialog stands on the dialog shell's layout, splitters, toolbar
# and page base.
target_link_libraries(PierCalc PUBLIC DialogShell)
