# Plays SCENE at random for FRAMES frames from SEED over a fresh progress file in WORK. Shows the
# random player's summary; when it fails, the end of the game's output too.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${BISTRO} --headless --prefs ${WORK}/progress.db --monkey ${SEED}
                        --frames ${FRAMES} --scene ${SCENE}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "monkey: [^\n]*" summary "${out}")
if(NOT code EQUAL 0)
  string(LENGTH "${out}" length)
  set(start 0)
  if(length GREATER 4000)
    math(EXPR start "${length} - 4000")
  endif()
  string(SUBSTRING "${out}" ${start} -1 tail)
  message(FATAL_ERROR "the random player failed (${code}) in ${SCENE}:\n…${tail}\n${err}")
endif()
message(STATUS "${summary}")
