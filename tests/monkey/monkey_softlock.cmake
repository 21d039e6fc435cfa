# Copies the content to WORK with a scene whose only picture takes touches but answers none,
# plays it at random and expects the softlock to be reported, with exit code 1 and the command
# that replays it. The same scene stands in for a mini-game too, with a dish to cook, whose
# replay names the dish.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK}/content)
set(stuck [=[{
  "objects": [{
    "name": "Canvas",
    "components": [{ "type": "Canvas" }],
    "children": [{ "name": "Wall", "rect": { "anchor": "stretch" }, "components": [{ "type": "Image" }] }]
  }]
}]=])
file(WRITE ${WORK}/content/scenes/Stuck.json "${stuck}")
file(WRITE ${WORK}/content/scenes/Kneading.json "${stuck}")

# Plays SCENE with any further arguments and expects the softlock, replayed by REPLAY.
function(expect_softlock scene replay)
  execute_process(COMMAND ${BISTRO} --headless --prefs ${WORK}/progress.db --monkey 1 --frames 5000
                          --content ${WORK}/content --scene ${scene} ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCH "monkey: softlock: 60\\.[0-9] s in scene ${scene} with nothing interactable[^\n]*replay: ${replay}"
         said "${err}")
  if(NOT code EQUAL 1 OR NOT said)
    message(FATAL_ERROR "expected exit code 1 and the softlock, found ${code}:\n${err}")
  endif()
endfunction()

expect_softlock(Stuck "bistro --headless --monkey 1 --frames 5000 --scene Stuck")
expect_softlock(Kneading
                "bistro --headless --monkey 1 --frames 5000 --scene Kneading --dish \"Chocolate Cookies\""
                --dish "Chocolate Cookies")
