# The Debian package: cpack makes it from this build, and the unpacked
# programs run from a temporary folder (tests/package_test.sh).
add_test(NAME package_unpacked COMMAND ${CMAKE_CURRENT_LIST_DIR}/package_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package_unpacked PROPERTIES TIMEOUT 300)
