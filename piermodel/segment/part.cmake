# The structural segment: axes, member lists with their add and delete
# rules, the JGD element, the node geometry and continuous-beam lines, the
# derived values, plan and section drawings, the 3D model and the data
# checks; and the slab outline forms that need the segment's beams.
qb_part(LABEL S25-E
  SOURCES
    src/pdqw_jiegouduan.cpp
    src/pdqw_jiegouduan_nodes.cpp
    src/pdqw_jiegouduan_lookup.cpp
    src/pdqw_jiegouduan_lines.cpp
    src/pdqw_jiegouduan_io.cpp
    src/pdqw_jiegouduan_check.cpp
    src/pdqw_jiegouduan_draw.cpp
    src/pdqw_jiegouduan_section.cpp
    src/pdqw_jiegouduan_3d.cpp
    src/pdqw_ban_segment.cpp
    src/segment_supports.cpp
  TESTS
    ../tests/segment/pdqw_jiegouduan_test.cpp
    ../tests/segment/pdqw_jiegouduan_geometry_test.cpp
    ../tests/segment/pdqw_jiegouduan_drawing_test.cpp
    ../tests/segment/pdqw_jiegouduan_check_test.cpp
  TEST_FILTER "PmSegment*")
