# Unit tests of the shared runtime, one executable per module, each linked
# with the layer it tests; included by tests/CMakeLists.txt.

qmx_test(test_surface qmx_pixels)
qmx_test(test_bmp_reader qmx_formats)
qmx_test(test_glyph_file qmx_formats)
qmx_test(test_body qmx_model)
qmx_test(test_enemy_file qmx_runtime) # damaged files are also drawn
qmx_test(test_mouse qmx_runtime)
qmx_test(test_window qmx_runtime)
qmx_test(test_video qmx_runtime)
qmx_test(test_notice qmx_runtime)
qmx_test(test_cp932 qmx_machine)
qmx_test(test_trace qmx_runtime)
qmx_test(test_script qmx_runtime)
qmx_test(test_run qmx_runtime)
qmx_test(test_rng qmx_model)
qmx_test(test_floatconv qmx_model)
qmx_test(test_player_folder qmx_runtime)
target_compile_definitions(test_player_folder PRIVATE QMX_INSTALL_BINDIR="${QMX_INSTALL_BINDIR}"
                                                      QMX_INSTALL_DATADIR="${QMX_INSTALL_DATADIR}")
qmx_test(test_screenshot qmx_runtime)
qmx_program_test(test_record game)
target_link_libraries(test_record PRIVATE qmx_runtime)
