# Copies the project's content to WORK with a restaurant scene that is there but fails to
# build, as a broken content file does.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK})
file(WRITE ${WORK}/scenes/GroceriesAndRestaurant.json [=[{
  "objects": [{ "name": "Canvas", "components": [{ "type": "Stove" }] }]
}]=])
