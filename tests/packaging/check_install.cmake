# Installs the build into PREFIX and checks what a player gets.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(expected bin/zelvo3d libexec/zelvo3d/zelvo3d share/applications/zelvo3d.desktop
             share/icons/hicolor/256x256/apps/zelvo3d.png)
foreach(folder picture picture1)
  foreach(n RANGE 1 12)
    list(APPEND expected share/zelvo3d/${folder}/${n}.bmp)
  endforeach()
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "missing after install: ${path}")
  endif()
endforeach()

# The launcher's relative paths lead to the data folder and the game.
file(STRINGS ${PREFIX}/bin/zelvo3d launcher)
string(REGEX MATCH "cd \"\\$here/([^\"]*)\"" _ "${launcher}")
if(NOT IS_DIRECTORY ${PREFIX}/bin/${CMAKE_MATCH_1}/picture)
  message(FATAL_ERROR "the launcher does not change to the data folder: ${CMAKE_MATCH_1}")
endif()
string(REGEX MATCH "exec \"\\$here/([^\"]*)\"" _ "${launcher}")
if(NOT EXISTS ${PREFIX}/bin/${CMAKE_MATCH_1})
  message(FATAL_ERROR "the launcher does not start the installed game: ${CMAKE_MATCH_1}")
endif()

file(READ ${PREFIX}/share/icons/hicolor/256x256/apps/zelvo3d.png icon HEX LIMIT 8)
if(NOT icon STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the icon is not a PNG")
endif()
list(LENGTH expected count)
message(STATUS "${count} installed files in place")
