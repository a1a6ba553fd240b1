# Root: the caisson's member kinds of GravityModel.
target_link_libraries(CaissonRebar PUBLIC GravityModel)
