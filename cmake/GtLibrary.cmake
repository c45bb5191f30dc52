# gt_add_library(NAME SOURCES... [LINKS targets...])
# One static library per layer or tool folder. Include paths are rooted at src/,
# so every header is reached as "folder/file.h".
function(gt_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE gt_warnings)
  set_property(GLOBAL APPEND PROPERTY GT_LIBRARIES ${name})
  gt_layer_of(${name} layer tool)
  if(layer IN_LIST GT_RAW_WRITE_LAYERS)
    target_compile_definitions(${name} PRIVATE GT_RAW_FILE_WRITES)
  endif()
  if(name IN_LIST GT_BLOCKING_OPEN_LIBRARIES)
    target_compile_definitions(${name} PRIVATE GT_BLOCKING_PLAYER_OPEN)
  endif()
endfunction()

# gt_add_test(NAME [OWN_MAIN] SOURCES... [LINKS targets...])
# A GoogleTest binary registered with CTest; every test runs on the offscreen platform
# with its own settings folder (the shared test main sees to both). OWN_MAIN: the binary
# makes its own application object (the application-entry test does).
function(gt_add_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE gt_test_support GTest::gtest_main ${ARG_LINKS} gt_warnings)
  else()
    target_link_libraries(${name} PRIVATE gt_test_main ${ARG_LINKS} gt_warnings)
  endif()
  # Each test is labelled with its folder under tests/ ("analyzer", "splittaker", ...), so that
  # `ctest -L analyzer` runs every test of one tool.
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "/.*" "" folder "${folder}")
  if(folder STREQUAL "" OR folder MATCHES "^\\.\\.")
    set(folder "tests")
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${folder}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# gt_add_bench(NAME SOURCES... [LINKS targets...])
function(gt_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${ARG_LINKS} gt_warnings)
  # Benchmarks make their files as other programs would, and open videos as a bare reader does.
  target_compile_definitions(${name} PRIVATE GT_RAW_FILE_WRITES GT_BLOCKING_PLAYER_OPEN)
  set_property(GLOBAL APPEND PROPERTY GT_BENCHMARKS ${name})
endfunction()
