# Configures the tiny tree with one break and checks the outcome: EXPECT is the text the
# configuration must print when it fails, or empty when it must pass.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${WORK_DIR} -DGT_SOURCE_DIR=${GT_SOURCE_DIR}
          -DBREAK=${BREAK} "-DEXCEPTIONS=${EXCEPTIONS}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\n" " " said "${out}${err}")
string(REGEX REPLACE " +" " " said "${said}")
if(EXPECT STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the tree without a break failed to configure:\n${err}")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "the break '${BREAK}' configured without an error")
  endif()
  string(FIND "${said}" "${EXPECT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the break '${BREAK}' failed without naming '${EXPECT}':\n${err}")
  endif()
endif()
