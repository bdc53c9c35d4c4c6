# Reliability: saves under SIGKILL (with a shim that slows fsync), the fault
# matrix over both programs, and soak runs of both. docs/reliability.md
# says what each covers and how to run the longer versions.

# The fsync shim for the kill tests, loaded with LD_PRELOAD. It stands for
# the machine, not the program, so it is built without the sanitizers.
add_library(qmx_slow_fsync MODULE ${CMAKE_CURRENT_LIST_DIR}/support/slow_fsync.c)
set_property(TARGET qmx_slow_fsync PROPERTY COMPILE_OPTIONS -O2)
set_property(TARGET qmx_slow_fsync PROPERTY LINK_OPTIONS "")
target_link_libraries(qmx_slow_fsync PRIVATE ${CMAKE_DL_LIBS})

qmx_program_test(test_kill_safety game editor)
add_dependencies(test_kill_safety qmx_slow_fsync)
# 200 kills a program (about 20 s for the editor, 40 s for the game, which
# plays 600 frames before each save); 30 under the sanitizers, whose runs are
# ten times slower. QMX_KILL_ROUNDS overrides both.
if(QMX_SANITIZE)
  set(QMX_KILL_ROUNDS 30)
else()
  set(QMX_KILL_ROUNDS 200)
endif()
target_compile_definitions(test_kill_safety PRIVATE SLOW_FSYNC_SHIM="$<TARGET_FILE:qmx_slow_fsync>"
                                                    QMX_KILL_ROUNDS_DEFAULT=${QMX_KILL_ROUNDS})

qmx_program_test(test_fault_matrix game editor)
if("sdl" IN_LIST QMX_BACKENDS)
  target_compile_definitions(test_fault_matrix PRIVATE QMX_DESKTOP_BACKEND=1)
else()
  target_compile_definitions(test_fault_matrix PRIVATE QMX_DESKTOP_BACKEND=0)
endif()

# 20,000 frames of each program in every preset: about 10 s optimised, under
# a minute each under the sanitizers, where it matters most.
qmx_program_test(test_soak game editor)
target_compile_definitions(test_soak PRIVATE QMX_DATA_DIR="${QMX_DATA_DIR}" QMX_SOAK_FRAMES=20000)
add_dependencies(test_soak data)
