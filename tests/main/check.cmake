# Runs the probe whole and with a pattern, and checks what its test main reports.
function(run expected_result expected_output)
  execute_process(COMMAND ${PROBE} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result STREQUAL expected_result OR NOT output MATCHES "${expected_output}")
    message(FATAL_ERROR "${PROBE} ${ARGN} gave ${result}, not ${expected_result}, and\n${output}")
  endif()
endfunction()

run(1 "Running 4 tests, each in a process of its own.*\\[  PASSED  \\] 2 tests.*\\[  FAILED  \\] 2 tests, listed below:\n\\[  FAILED  \\] Probe.Fails\n\\[  FAILED  \\] Probe.Crashes\n")
run(0 "\\[  PASSED  \\] 2 tests.\n$" --gtest_filter=Probe.*State*:Probe.*None*)
run(0 "Running 1 test from 1 test suite" --gtest_filter=Probe.FindsNoneLeftBehind)
