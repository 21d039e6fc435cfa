# `bistro export FILE` and `bistro import FILE` over a progress file in WORK: a copy written to a
# new file only, loaded back with a backup kept beside the progress file, and refused copies
# (damaged, newer, missing, not a file, empty names) that change nothing and say why.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(prefs ${WORK}/progress.db)

# Runs the game with the arguments and expects the exit code; leaves its output in out and err.
function(bistro expected)
  execute_process(COMMAND ${BISTRO} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors)
  if(NOT code STREQUAL expected)
    message(FATAL_ERROR "bistro ${ARGN} exited ${code}, expected ${expected}:\n${output}\n${errors}")
  endif()
  set(out "${output}" PARENT_SCOPE)
  set(err "${errors}" PARENT_SCOPE)
endfunction()

function(expect_in text expected)
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${expected}\" in:\n${text}")
  endif()
endfunction()

# The coins in the progress, as a new copy of it says.
function(expect_coins coins)
  file(REMOVE ${WORK}/check.json)
  bistro(0 --prefs ${prefs} export ${WORK}/check.json)
  file(READ ${WORK}/check.json copy)
  expect_in("${copy}" "\"MoneyAmount\": {\"kind\":\"int\",\"value\":${coins}}")
endfunction()

function(set_coins coins)
  file(WRITE ${WORK}/coins.script "pref set MoneyAmount ${coins}\n")
  bistro(0 --headless --prefs ${prefs} --scene HomeScene --script ${WORK}/coins.script)
endfunction()

set_coins(345)
bistro(0 --prefs ${prefs} export ${WORK}/copy.json)
expect_in("${out}" "saved a copy of the progress in ${WORK}/copy.json (")
file(READ ${WORK}/copy.json copy)
expect_in("${copy}" "\"format\": \"tiny-bistro progress copy\"")
expect_in("${copy}" "\"version\": 1")

# An existing file is never replaced, and an empty name is no file.
bistro(1 export ${WORK}/copy.json --prefs ${prefs})
expect_in("${err}" "export: \"${WORK}/copy.json\" was not written: it is already there")
file(READ ${WORK}/copy.json again)
if(NOT again STREQUAL copy)
  message(FATAL_ERROR "the export replaced the copy that was there")
endif()
foreach(command export import)  # a list would drop the empty argument, so the command is whole
  execute_process(COMMAND ${BISTRO} --prefs ${prefs} ${command} "" RESULT_VARIABLE code
                  ERROR_VARIABLE err)
  if(code EQUAL 0)
    message(FATAL_ERROR "${command} \"\" was taken")
  endif()
  expect_in("${err}" "FILE: \"\" is not a file name")
endforeach()

# The copy loaded over later progress: the backup holds that progress.
set_coins(5)
bistro(0 import ${WORK}/copy.json --prefs ${prefs})
expect_in("${out}" "kept a backup of the progress in ${WORK}/copies/backup-")
expect_in("${out}" "loaded \"${WORK}/copy.json\" as the progress in ${prefs} (")
expect_coins(345)
file(GLOB backups ${WORK}/copies/backup-*.json)
file(READ ${backups} backup)
expect_in("${backup}" "\"MoneyAmount\": {\"kind\":\"int\",\"value\":5}")

# Refused copies: the progress stays as it was, and no backup is kept.
string(SUBSTRING "${copy}" 0 100 cut)
file(WRITE ${WORK}/damaged.json "${cut}")
string(REPLACE "\"version\": 1" "\"version\": 9" newer "${copy}")
file(WRITE ${WORK}/newer.json "${newer}")
foreach(refused
    "damaged.json|it is damaged (not valid JSON at line"
    "newer.json|it was saved by a newer version of the game (copy version 9"
    "missing.json|was not loaded: No such file or directory"
    "copies|it is not a file")
  string(REPLACE "|" ";" refused "${refused}")
  list(GET refused 0 name)
  list(GET refused 1 reason)
  bistro(1 --prefs ${prefs} import ${WORK}/${name})
  expect_in("${err}" "import: \"${WORK}/${name}\" was not loaded")
  expect_in("${err}" "${reason}")
endforeach()
expect_coins(345)
file(GLOB backups ${WORK}/copies/backup-*.json)
list(LENGTH backups count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "a refused import kept a backup: ${backups}")
endif()
