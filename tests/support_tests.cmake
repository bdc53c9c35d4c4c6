# Shared helpers of the tests: temporary folders, tiny data sets, running a
# program binary, reading its JSON-lines trace.
add_library(qmx_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/support/data_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/data_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/program_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/trace_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/plausible_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/temp_dir.cpp)
target_include_directories(qmx_test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR}/support)
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(qmx_test_support PUBLIC qmx_model nlohmann_json::nlohmann_json GTest::gtest)
# The tiny data set carries the build's glyph file, so texts are drawn.
target_compile_definitions(qmx_test_support PRIVATE QMX_GLYPH_FILE="${QMX_DATA_DIR}/font/glyphs.dat")
add_dependencies(qmx_test_support data)

qmx_test(test_support qmx_runtime)

# The input-script generator behind the replay check and the soak runs.
add_executable(make_script ${CMAKE_CURRENT_LIST_DIR}/replay/make_script.cpp)
target_link_libraries(make_script PRIVATE qmx_test_support)
