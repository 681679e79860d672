# Regenerates the 24 pictures into WORK_DIR and compares each, byte for byte, with the one
# committed under SOURCE_DIR.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${ARTGEN} ${WORK_DIR} RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
  message(FATAL_ERROR "the art generator failed: ${generated}")
endif()
set(differing "")
foreach(folder picture picture1)
  foreach(number RANGE 1 12)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                    ${WORK_DIR}/${folder}/${number}.bmp ${SOURCE_DIR}/${folder}/${number}.bmp
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
      list(APPEND differing ${folder}/${number}.bmp)
    endif()
  endforeach()
endforeach()
if(differing)
  message(FATAL_ERROR "committed pictures differ from the generator's: ${differing}\n"
                      "run zelvo3d-artgen . from the source folder and commit the result")
endif()
