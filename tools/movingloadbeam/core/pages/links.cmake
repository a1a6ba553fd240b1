# The figure page's canvas is a DrawPens pen canvas.
target_link_libraries(MovingLoadBeamCore PUBLIC DrawPens)
