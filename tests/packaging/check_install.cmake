# Installs the build into PREFIX and checks what a player gets: every file where desktops, man
# and the launcher look for it, each icon of the size its folder names.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(expected bin/zelvo3d libexec/zelvo3d/zelvo3d share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml share/man/man6/zelvo3d.6.gz
             share/doc/zelvo3d/copyright share/doc/zelvo3d/changelog.gz)
foreach(folder ${DATA_FOLDERS})
  file(GLOB_RECURSE shipped RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*)
  if(NOT shipped)
    message(FATAL_ERROR "the data folder ${folder} is empty in the source")
  endif()
  foreach(path ${shipped})
    list(APPEND expected share/zelvo3d/${path})
  endforeach()
endforeach()
foreach(size ${ICON_SIZES})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/zelvo3d.png)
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

# The manual page names the paths of the prefix given at install time, not the configured one.
execute_process(COMMAND gzip -dc ${PREFIX}/share/man/man6/zelvo3d.6.gz OUTPUT_VARIABLE man_page)
string(REPLACE "\\:" "" man_page "${man_page}") # the break points after its slashes
foreach(path share/zelvo3d libexec/zelvo3d/zelvo3d)
  string(FIND "${man_page}" "${PREFIX}/${path}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manual page does not name ${PREFIX}/${path}")
  endif()
endforeach()

# A PNG's header, then its width and height as two big-endian words.
foreach(size ${ICON_SIZES})
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/zelvo3d.png)
  file(READ ${icon} signature HEX LIMIT 8)
  file(READ ${icon} dimensions HEX OFFSET 16 LIMIT 8)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" side ${side})
  string(LENGTH ${side} digits)
  math(EXPR padding "8 - ${digits}")
  string(REPEAT 0 ${padding} zeros)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${zeros}${side}${zeros}${side}")
    message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG (${signature} ${dimensions})")
  endif()
endforeach()
list(LENGTH expected count)
message(STATUS "${count} installed files in place")
