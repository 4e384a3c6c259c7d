# Runs the probe whole and with a pattern, and checks what its test main reports.
function(run expected_result expected_output)
  execute_process(COMMAND ${PROBE} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result STREQUAL expected_result OR NOT output MATCHES "${expected_output}")
    message(FATAL_ERROR "${PROBE} ${ARGN} gave ${result}, not ${expected_result}, and\n${output}")
  endif()
endfunction()

# The test processes colour their output as they are told, which must not change their verdicts, and
# what a test prints is shown whole, up to its own verdict.
set(summary "\\[  PASSED  \\] 2 tests.\n\\[  SKIPPED \\] 1 test, listed below:\n\\[  SKIPPED \\] Probe.Skips\n"
            "\\[  FAILED  \\] 4 tests, listed below:\n"
            "\\[  FAILED  \\] Probe.Fails\n\\[  FAILED  \\] Probe.Crashes\n\\[  FAILED  \\] Probe.EndsEarly\n"
            "\\[  FAILED  \\] Probe.CutsItsResultsShort\n")
string(CONCAT whole "Running 7 tests, each in a process of its own.*"
                    "\n\\[ RUN      \\] Probe.Fails\n\\[       OK \\] Probe.Other [^\n]*\n[^\n]*: Failure\n.*"
                    "\n\\[  SKIPPED \\] Probe.Skips [^\n]*\n\\[ RUN      \\] Probe.EndsEarly\n"
                    "The test process ended without its results.\n[^\n]*\n"
                    "\\[ RUN      \\] Probe.CutsItsResultsShort\nThe test process ended without its results.\n.*"
                    ${summary})
foreach(colour "" --gtest_color=yes --gtest_color=no --gtest_color=auto)
  run(1 "${whole}" ${colour})
endforeach()
run(0 "\\[  PASSED  \\] 2 tests.\n$" --gtest_filter=Probe.*State*:Probe.*None*)
run(0 "Running 1 test from 1 test suite" --gtest_filter=Probe.FindsNoneLeftBehind)

# The results of the whole run hold each test's own, or the failure of a process that wrote none or
# left them cut short. The address sanitizer turns a crash into an exit with a status.
file(REMOVE ${RESULTS})
run(1 "" --gtest_output=xml:${RESULTS})
file(READ ${RESULTS} results)
foreach(expected "<testsuites tests=\"7\" failures=\"4\""
                 "<testcase name=\"Skips\"[^>]* result=\"skipped\""
                 "<testcase name=\"Crashes\" classname=\"Probe\">\n *<failure message=\"(died of signal 11|ended with status) "
                 "<testcase name=\"EndsEarly\" classname=\"Probe\">\n *<failure message=\"ended without its results\""
                 "<testcase name=\"CutsItsResultsShort\" classname=\"Probe\">\n *<failure message=\"ended without its results\"")
  if(NOT results MATCHES "${expected}")
    message(FATAL_ERROR "${RESULTS} does not match ${expected}:\n${results}")
  endif()
endforeach()
