# The Debian package: cpack makes it from this build; the unpacked programs
# run from a temporary folder, and Debian's checks (lintian, appstreamcli,
# the manual pages) find nothing (tests/package_test.sh). package_lint is
# skipped where lintian, appstreamcli or man is not installed.
add_test(NAME package_unpacked COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR} run)
add_test(NAME package_lint COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR} lint)
set_tests_properties(package_unpacked package_lint PROPERTIES TIMEOUT 300)
set_tests_properties(package_lint PROPERTIES SKIP_RETURN_CODE 77)
# The script that makes the package's changelog, metadata and copyright.
add_test(NAME package_files COMMAND ${CMAKE_CURRENT_LIST_DIR}/test_package_files.py)
