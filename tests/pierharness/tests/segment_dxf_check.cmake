# The segment command's drawings under ezdxf (cmake -P, -DOUT=<out-dir>):
# the plan with its side texts, every section and the 3D model.
include(OutsideChecks)
qb_outside_check("plan.dxf" EZDXF ${OUT}/plan.dxf --types LINE,TEXT,CIRCLE,POLYLINE,DIMENSION --texts 海侧,陆侧)
file(GLOB sections ${OUT}/section-*.dxf)
list(LENGTH sections count)
if(count LESS 8)
  message(FATAL_ERROR "expected a section per inner transverse axis (8), found ${count}")
endif()
foreach(section IN LISTS sections)
  get_filename_component(name ${section} NAME)
  qb_outside_check("${name}" EZDXF ${section} --types POLYLINE --texts=)
endforeach()
qb_outside_check("model3d.dxf" EZDXF ${OUT}/model3d.dxf --types 3DFACE --texts=)
