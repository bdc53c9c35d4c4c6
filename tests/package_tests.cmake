# The script that makes the package's changelog, metadata and copyright.
add_test(NAME package_files COMMAND ${CMAKE_CURRENT_LIST_DIR}/test_package_files.py)
if(QMX_HEADLESS_ONLY)
  # The package is the desktop's; the headless-only build checks instead
  # that its programs link nothing of a display, sound or fonts.
  add_test(NAME headless_only_links
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/headless_only_links.sh $<TARGET_FILE:game> $<TARGET_FILE:editor>)
  return()
endif()
# The Debian package: cpack makes it from this build; the unpacked programs
# run from a temporary folder, and Debian's checks (lintian, appstreamcli,
# the manual pages) find nothing (tests/package_test.sh). package_lint is
# skipped where lintian, appstreamcli or man is not installed.
add_test(NAME package_unpacked COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR} run)
add_test(NAME package_lint COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR} lint)
set_tests_properties(package_unpacked package_lint PROPERTIES TIMEOUT 300)
set_tests_properties(package_lint PROPERTIES SKIP_RETURN_CODE 77)
