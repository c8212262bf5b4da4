# Runs `hover check --assets assets` in the working folder; its output must be
# EXPECTED exactly (notices aside) and its exit code 1.
execute_process(COMMAND ${HOVER} check --assets assets OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
# The notice of unused game types changes with every type the game adds; its own test is a unit test.
string(REGEX REPLACE "notice: [^\n]*\n" "" out "${out}")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "exit code ${rc}, expected 1\n${out}${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output:\n${out}${err}\nexpected:\n${expected}")
endif()
