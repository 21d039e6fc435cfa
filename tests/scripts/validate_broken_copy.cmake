# Copies the project's content, breaks it six ways, and expects `bistro validate` to exit 1
# naming each problem with its file and place.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK})
file(WRITE ${WORK}/scenes/Broken.json [=[{
  "objects": [{
    "name": "Canvas",
    "components": [
      { "type": "Buton" },
      { "type": "Canvas", "drawOrder": "top" },
      { "type": "MenuManager", "currentMenu": "Canvas/Nowhere" }
    ],
    "children": [{
      "name": "Picture",
      "rect": { "anchor": "stretch" },
      "components": [
        { "type": "Image", "sprite": "../outside.svg" },
        { "type": "AnimationController", "definition": "animations/transition.json" }
      ]
    }]
  }]
}]=])
execute_process(COMMAND ${BISTRO} validate ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "validate exited ${code}, expected 1:\n${out}")
endif()
foreach(expected
    "scenes/Broken.json /objects/0/components/0/type: unknown component type \"Buton\""
    "scenes/Broken.json /objects/0/components/1/drawOrder: expected a whole number, found a string"
    "scenes/Broken.json /objects/0/components/2/currentMenu: no object at \"Canvas/Nowhere\""
    "scenes/Broken.json /objects/0/children/0/components/0/sprite: \"../outside.svg\" leaves the content folder"
    "scenes/Broken.json /: MenuManager on \"Canvas\" needs the object \"PopUps/PopUpMessage\" below it"
    "animations/transition.json /clips/cover: no object at \"Cover\" below \"Picture\", whose controller plays this clip")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "validate did not report: ${expected}\nIt printed:\n${out}")
  endif()
endforeach()
