# The project command's drawings under ezdxf (cmake -P, -DOUT=<out-dir>):
# the overall plan, the selectable plan, the ground lines, every section
# of the front platform and the 3D model.
include(OutsideChecks)
qb_outside_check("zongtu.dxf" EZDXF ${OUT}/zongtu.dxf --types LINE,TEXT,POLYLINE --texts 纵轴,横轴,海侧,陆侧)
qb_outside_check("select.dxf" EZDXF ${OUT}/select.dxf --types SOLID,POLYLINE,TEXT --texts 前桩台-结构段1,后桩台)
qb_outside_check("ground.dxf" EZDXF ${OUT}/ground.dxf --types LINE,TEXT --texts 天然面,开挖面,回填面,假想地表面)
file(GLOB sections ${OUT}/section-*.dxf)
list(LENGTH sections count)
if(NOT count EQUAL 8)
  message(FATAL_ERROR "expected a section per inner transverse axis of the front platform (8), found ${count}")
endif()
foreach(section IN LISTS sections)
  get_filename_component(name ${section} NAME)
  qb_outside_check("${name}" EZDXF ${section} --types POLYLINE --texts=)
endforeach()
qb_outside_check("model3d.dxf" EZDXF ${OUT}/model3d.dxf --types 3DFACE --texts=)
