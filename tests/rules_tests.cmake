# The house rules, checked with every test run: the style of every source
# file, and where each file may include from (SDL only in the platform seam,
# each runtime layer only the ones below it, no include cycle in runtime/).
add_test(NAME house_style COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-format)
add_test(NAME house_includes COMMAND ${CMAKE_SOURCE_DIR}/tools/checks/house_rules.py ${CMAKE_SOURCE_DIR})
