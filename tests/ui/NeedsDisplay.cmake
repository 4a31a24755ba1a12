# Runs the program with no display and no Qt platform set: it must fail with
# one line that names the way out.
execute_process(
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${HARZEL}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE error)
set(expected "harzel: a display is needed to open the windows; without one, use harzel-cli or run xvfb-run harzel\n")
if(result EQUAL 0)
    message(FATAL_ERROR "harzel without a display exited with 0")
endif()
if(NOT output STREQUAL "" OR NOT error STREQUAL expected)
    message(FATAL_ERROR "harzel without a display printed:\n[${output}]\n[${error}]")
endif()
