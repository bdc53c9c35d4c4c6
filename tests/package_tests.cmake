# The Debian package: cpack makes it from this build, and the unpacked
# programs run from a temporary folder (tests/package_test.sh).
if(QMX_HEADLESS_ONLY)
  # The package is the desktop's; the headless-only build checks instead
  # that its programs link nothing of a display, sound or fonts.
  add_test(NAME headless_only_links
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/headless_only_links.sh $<TARGET_FILE:game> $<TARGET_FILE:editor>)
  return()
endif()
add_test(NAME package_unpacked COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package_unpacked PROPERTIES TIMEOUT 300)
