# Copies the project's content to WORK with the stand-in slicing template of slice_stand_in.json
# given to the bread, for the slicing game's scripts.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK})
file(COPY_FILE ${SCRIPTS}/slice_stand_in.json ${WORK}/templates/slice_stand_in.json)
file(READ ${WORK}/catalogue.json catalogue)
set(bread [=[{ "name": "Bread", "sprite": "emoji:🍞",]=])
string(FIND "${catalogue}" "${bread}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no bread record in ${CONTENT}/catalogue.json")
endif()
string(REPLACE "${bread}" "${bread} \"prefabSlice\": \"templates/slice_stand_in.json\"," catalogue
               "${catalogue}")
file(WRITE ${WORK}/catalogue.json "${catalogue}")
