# Run by `cmake --install`: writes the manual page with the paths of the prefix the game is
# installed under, which `--prefix` may choose long after the build was configured.
foreach(path DATA GAME)
  if(IS_ABSOLUTE "${ZELVO_${path}_UNDER_PREFIX}")
    set(ZELVO_${path}_PATH "${ZELVO_${path}_UNDER_PREFIX}")
  else()
    set(ZELVO_${path}_PATH "${CMAKE_INSTALL_PREFIX}/${ZELVO_${path}_UNDER_PREFIX}")
  endif()
  # A break point after each slash, so a long prefix still fits a narrow terminal.
  string(REPLACE "/" "/\\:" ZELVO_${path}_PATH "${ZELVO_${path}_PATH}")
  string(REGEX REPLACE "^/\\\\:" "/" ZELVO_${path}_PATH "${ZELVO_${path}_PATH}")
  # No hyphen goes into a folder's name where the path breaks.
  set(ZELVO_${path}_PATH "\\%${ZELVO_${path}_PATH}")
endforeach()
configure_file("${ZELVO_MAN_SOURCE}" "${ZELVO_MAN_OUTPUT}" @ONLY)
execute_process(COMMAND gzip -9nf "${ZELVO_MAN_OUTPUT}" RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${ZELVO_MAN_OUTPUT}")
endif()
