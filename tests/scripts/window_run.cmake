# Plays the game in a window under a virtual display, then checks the screenshot it wrote and
# the addresses it handed to the desktop's URL opener. A stand-in for the opener, first on
# PATH, records each argument it is given on a line of its own instead of opening a browser.
#   BISTRO, XVFB_RUN, PNG_CHECK  the programs
#   WORK                         a folder of the test's own, emptied first
#   SCRIPT                       the script to play; without one the game runs for 3 s
#   CONTENT                      with OPENS_PRIVACY_LINK: the content, whose first scene holds
#                                the privacy policy address
#   OPENS_PRIVACY_LINK           the opener must be called once, with that address; otherwise
#                                it must not be called at all
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/stand-in)
set(opened ${WORK}/opened.txt)
file(WRITE ${WORK}/stand-in/xdg-open "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '${opened}'\n")
file(CHMOD ${WORK}/stand-in/xdg-open PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{PATH} "${WORK}/stand-in:$ENV{PATH}")

if(SCRIPT)
  set(run --script ${SCRIPT})
else()
  set(run --seconds 3)
endif()
# The display's authority file in the work folder, so xvfb-run makes no temporary folder.
execute_process(COMMAND ${XVFB_RUN} -a -f ${WORK}/xauthority ${BISTRO} --prefs ${WORK}/progress.db ${run}
                        --screenshot ${WORK}/window.png
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the window run exited ${code}:\n${out}${err}")
endif()

execute_process(COMMAND ${PNG_CHECK} ${WORK}/window.png 540 960 RESULT_VARIABLE code
                OUTPUT_VARIABLE found ERROR_VARIABLE found)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "expected a 540 x 960 picture of more than one colour, found ${found}")
endif()

if(OPENS_PRIVACY_LINK)
  file(READ ${CONTENT}/scenes/SplashScreen.json splash)
  string(REGEX MATCH "\"privacyPolicyLink\": \"([^\"]+)\"" matched "${splash}")
  set(expected ${CMAKE_MATCH_1})
  # The opener runs apart from the game, which does not wait for it to finish.
  foreach(try RANGE 50)
    if(EXISTS ${opened})
      break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
endif()
set(calls "")
if(EXISTS ${opened})
  file(STRINGS ${opened} calls)
endif()
if(NOT "${calls}" STREQUAL "${expected}")
  message(FATAL_ERROR "expected the URL opener to be called with \"${expected}\", found \"${calls}\"")
endif()
