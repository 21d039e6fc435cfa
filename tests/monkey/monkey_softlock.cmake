# Copies the content to WORK with a scene whose only picture takes touches but answers none,
# plays it at random and expects the softlock to be reported, with exit code 1.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK}/content)
file(WRITE ${WORK}/content/scenes/Stuck.json [=[{
  "objects": [{
    "name": "Canvas",
    "components": [{ "type": "Canvas" }],
    "children": [{ "name": "Wall", "rect": { "anchor": "stretch" }, "components": [{ "type": "Image" }] }]
  }]
}]=])
execute_process(COMMAND ${BISTRO} --headless --prefs ${WORK}/progress.db --monkey 1 --frames 5000
                        --content ${WORK}/content --scene Stuck
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCH "monkey: softlock: 60\\.[0-9] s in scene Stuck with nothing interactable[^\n]*replay: bistro --headless --monkey 1 --frames 5000 --scene Stuck"
       said "${err}")
if(NOT code EQUAL 1 OR NOT said)
  message(FATAL_ERROR "expected exit code 1 and the softlock, found ${code}:\n${err}")
endif()
