# The build runs three of its own programs: the mesh generator makes the lettering's arrays, the
# glyph generator the run-time lettering's atlas, and the headless runner draws the icons. A
# cross build cannot run what it builds, so it names a native build of this tree whose programs
# it runs instead.
set(ZELVO_HOST_TOOLS "" CACHE PATH
    "Build folder of a native build of this tree, whose generators a cross build runs")
if(CMAKE_CROSSCOMPILING AND NOT ZELVO_HOST_TOOLS)
  message(FATAL_ERROR "A cross build runs the mesh generator and the headless runner at build "
                      "time: build this tree natively first and pass its build folder as "
                      "-DZELVO_HOST_TOOLS=DIR")
endif()

if(ZELVO_HOST_TOOLS)
  set(ZELVO_MESHGEN_COMMAND ${ZELVO_HOST_TOOLS}/tools/meshgen/zelvo3d-meshgen)
  set(ZELVO_GLYPHGEN_COMMAND ${ZELVO_HOST_TOOLS}/tools/glyphgen/zelvo3d-glyphgen)
  set(ZELVO_HEADLESS_COMMAND ${ZELVO_HOST_TOOLS}/tools/headless/zelvo3d-headless)
  set(ZELVO_MESHGEN_DEPENDS ${ZELVO_MESHGEN_COMMAND})
  set(ZELVO_GLYPHGEN_DEPENDS ${ZELVO_GLYPHGEN_COMMAND})
  set(ZELVO_HEADLESS_DEPENDS ${ZELVO_HEADLESS_COMMAND})
else()
  set(ZELVO_MESHGEN_COMMAND $<TARGET_FILE:zelvo3d-meshgen>)
  set(ZELVO_GLYPHGEN_COMMAND $<TARGET_FILE:zelvo3d-glyphgen>)
  set(ZELVO_HEADLESS_COMMAND $<TARGET_FILE:zelvo3d-headless>)
  set(ZELVO_MESHGEN_DEPENDS zelvo3d-meshgen)
  set(ZELVO_GLYPHGEN_DEPENDS zelvo3d-glyphgen)
  set(ZELVO_HEADLESS_DEPENDS zelvo3d-headless)
endif()
