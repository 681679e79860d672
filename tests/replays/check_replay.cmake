# Plays one timeline and compares its digest with the committed one.
# -DRUNNER= the headless runner, -DTIMELINE= the timeline, -DEXPECTED= the committed digest,
# -DACTUAL= where to write this run's digest; -DDRAWN=ON draws every frame (at 64x48) instead of
# playing the logic alone. Run from the folder that holds the pictures.
file(STRINGS ${TIMELINE} header REGEX "^# frames [0-9]+$" LIMIT_COUNT 1)
if(NOT header)
  message(FATAL_ERROR "${TIMELINE} has no \"# frames N\" line")
endif()
string(REGEX REPLACE "^# frames " "" frames "${header}")
# A NAME.settings beside the timeline is the settings file the replay plays with.
string(REGEX REPLACE "\\.timeline$" ".settings" settings_file "${TIMELINE}")
set(settings)
if(EXISTS ${settings_file})
  set(settings --settings ${settings_file})
endif()
if(DRAWN)
  set(how --size 64x48)
else()
  set(how --logic-only)
endif()
execute_process(
  COMMAND ${RUNNER} --frames ${frames} ${how} --timeline ${TIMELINE} ${settings}
          --digest ${ACTUAL}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the runner failed (${result})")
endif()
if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "no committed digest ${EXPECTED}: run tests/replays/rebless.sh")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${ACTUAL}
  RESULT_VARIABLE differs)
if(differs)
  get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
  execute_process(COMMAND awk -f ${here}/digest_changes.awk ${EXPECTED} ${ACTUAL})
  message(FATAL_ERROR "the game no longer plays ${TIMELINE} as committed (above: committed -> now)")
endif()
