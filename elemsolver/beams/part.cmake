# Beams: the closed-form beam formulas (plain and on a Winkler foundation),
# the plane frame beam and the grillage beam with their loads, results,
# records and drawings.
qb_part(LABEL S13-A
        SOURCES src/beam_putong_stiff.cpp
                src/beam_putong_loads.cpp
                src/beam_putong_span.cpp
                src/dijiliang.cpp
                src/beam_element_common.cpp
                src/beam_drawing.cpp
                src/ele_beam_v2d.cpp
                src/beam_v2d_loads.cpp
                src/beam_v2d_drawing.cpp
                src/ele_beam_h2d.cpp
                src/beam_h2d_loads.cpp
                src/beam_h2d_drawing.cpp
        TESTS ../tests/support/dense_assembler.cpp
              ../tests/beams/formulas_test.cpp
              ../tests/beams/foundation_test.cpp
              ../tests/beams/frame_beam_test.cpp
              ../tests/beams/grillage_test.cpp
              ../tests/beams/records_test.cpp
              ../tests/beams/drawing_test.cpp
              ../tests/beams/kernel_test.cpp
              ../tests/beams/same_matrices_test.cpp
        TEST_FILTER "FemBeam*-FemBeam3D*")

# The two-span frame drawing that FemBeamKernelTest writes to
# <build>/tests/out/S13-A/frame.dxf, audited by ezdxf when it is installed.
add_test(NAME BeamFrameEzdxfAudit
         COMMAND ${QB_SYSTEM_PYTHON} ${QB_PART_DIR}/../tests/beams/ezdxf_frame_check.py $<TARGET_FILE:ElemSolverTests>)
set_tests_properties(BeamFrameEzdxfAudit PROPERTIES LABELS S13-A SKIP_RETURN_CODE 77)
