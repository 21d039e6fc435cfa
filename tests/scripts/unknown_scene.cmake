# Asks the game for a scene the content lacks and expects it to stop at once with exit code 2,
# naming the scenes there are. HEADLESS runs it without a window; otherwise it runs under the
# virtual display XVFB_RUN.
if(HEADLESS)
  set(launch ${BISTRO} --headless)
else()
  # The display's authority file beside the progress file, so xvfb-run makes no temporary folder.
  set(launch ${XVFB_RUN} -a -f ${WORK}.xauthority ${BISTRO})
endif()
execute_process(COMMAND ${launch} --prefs ${WORK}.db --scene Nope RESULT_VARIABLE code
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "the run exited ${code}, expected 2:\n${out}${err}")
endif()
string(REGEX MATCH "no scene \"Nope\" in [^\n]*; the scenes are: [^\n]*HomeScene, [^\n]*SplashScreen"
       said "${err}")
if(NOT said)
  message(FATAL_ERROR "expected the known scenes to be named, found:\n${out}${err}")
endif()
