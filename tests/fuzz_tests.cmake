# The fuzz targets' regression, in every build but the fuzz one: each
# target's replay program (fuzz/replay_main.cpp) runs the target's code over
# the seeds made from this build's data set and the kept findings of
# fuzz/corpus/<target>, inputs that once failed; every one must pass, within
# the fuzz runs' memory limit. The fuzz runs themselves: scripts/fuzz.
if(NOT QMX_FUZZ)
  set(seeds ${CMAKE_BINARY_DIR}/fuzz/seeds)
  add_test(NAME fuzz_seeds COMMAND ${CMAKE_SOURCE_DIR}/scripts/fuzz-seeds ${QMX_DATA_DIR} ${seeds})
  set_tests_properties(fuzz_seeds PROPERTIES FIXTURES_SETUP fuzz_seeds)
  foreach(name ${QMX_FUZZ_TARGETS})
    set(inputs ${seeds}/${name})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
      list(APPEND inputs ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    endif()
    add_test(NAME fuzz_replay_${name} COMMAND replay_${name} ${inputs})
    set_tests_properties(fuzz_replay_${name} PROPERTIES FIXTURES_REQUIRED fuzz_seeds)
  endforeach()
endif()
