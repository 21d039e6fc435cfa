# Plays a scene of huge pictures headless and takes a screenshot: an SVG that declares itself
# 30,000 pixels square, stretched over a rectangle of 300,000 screen pixels, and a turned plain
# rectangle as large. The run must end normally with its picture written.
#   BISTRO   the game
#   CONTENT  the project's content, copied to WORK with the scene added
#   WORK     a folder of the test's own, emptied first
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK}/content)
file(WRITE ${WORK}/content/sprites/huge.svg [=[<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000" viewBox="0 0 10 10"><rect width="10" height="10" fill="#3060c0"/><circle cx="5" cy="5" r="2" fill="#f0c040"/></svg>]=])
file(WRITE ${WORK}/content/scenes/HugePictures.json [=[{
  "objects": [{
    "name": "Canvas",
    "components": [{ "type": "Canvas" }],
    "children": [
      { "name": "Svg", "rect": { "size": [600000, 600000] },
        "components": [{ "type": "Image", "sprite": "sprites/huge.svg" }] },
      { "name": "Turned", "rect": { "size": [600000, 600000] }, "transform": { "rotation": [0, 0, 30] },
        "components": [{ "type": "Image", "color": "#80ff804d" }] }
    ]
  }]
}]=])
file(WRITE ${WORK}/huge.script "frames 2\nscreenshot ${WORK}/huge.png\n")
execute_process(COMMAND ${BISTRO} --headless --prefs ${WORK}/progress.db --content ${WORK}/content
                        --scene HugePictures --script ${WORK}/huge.script
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the run exited ${code}:\n${out}${err}")
endif()
file(SIZE ${WORK}/huge.png size)
if(size EQUAL 0)
  message(FATAL_ERROR "the screenshot is empty")
endif()
