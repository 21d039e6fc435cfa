# Copies the project's content to WORK with Fried Rice taking two billion units of rice (two
# coins each): its groceries cost more coins than an int holds. Validate refuses it; the game
# still starts, with the error in its log.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK})
file(READ ${WORK}/catalogue.json catalogue)
string(REPLACE [=[{ "ingredient": "Rice", "amount": 2 }]=]
               [=[{ "ingredient": "Rice", "amount": 2000000000 }]=] costly "${catalogue}")
if(costly STREQUAL catalogue)
  message(FATAL_ERROR "Fried Rice's line of rice is not in ${CONTENT}/catalogue.json")
endif()
file(WRITE ${WORK}/catalogue.json "${costly}")
