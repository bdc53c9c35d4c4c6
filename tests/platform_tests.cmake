# Tests of the platform seam; included by tests/CMakeLists.txt.

qmx_test(test_platform_event_queue qmx_platform)
qmx_test(test_platform_headless qmx_platform)
qmx_test(test_platform_screen_fit qmx_platform)
qmx_test(test_platform_frame_scaler qmx_platform)
qmx_test(test_platform_frame_change qmx_platform)
if(NOT "sdl" IN_LIST QMX_BACKENDS)
  return()
endif()
# The SDL backend's own parts, and the backend itself on SDL's dummy video
# and audio drivers.
qmx_test(test_platform_keys qmx_platform)
qmx_test(test_platform_renderer_choice qmx_platform)
qmx_test(test_platform_sdl qmx_platform)

# The real SDL backend under Xvfb, driven by real X input; skipped (77)
# where Xvfb or xdotool is missing.
if(TARGET game AND TARGET editor)
  set(QMX_DESKTOP ${CMAKE_CURRENT_LIST_DIR}/desktop)
  add_test(NAME desktop_game
           COMMAND ${QMX_DESKTOP}/desktop_game.sh $<TARGET_FILE:game> $<TARGET_FILE:editor> ${QMX_DATA_DIR})
  add_test(NAME desktop_wm COMMAND ${QMX_DESKTOP}/desktop_wm.sh $<TARGET_FILE:game> ${QMX_DATA_DIR})
  add_test(NAME desktop_box COMMAND ${QMX_DESKTOP}/desktop_box.sh $<TARGET_FILE:game> ${QMX_DATA_DIR})
  add_test(NAME desktop_replay COMMAND ${QMX_DESKTOP}/desktop_replay.sh $<TARGET_FILE:game> ${QMX_DATA_DIR})
  add_test(NAME desktop_picture
           COMMAND ${QMX_DESKTOP}/desktop_picture.sh $<TARGET_FILE:game> $<TARGET_FILE:editor> ${QMX_DATA_DIR})
  add_test(NAME desktop_editor COMMAND ${QMX_DESKTOP}/desktop_editor.sh $<TARGET_FILE:editor> ${QMX_DATA_DIR})
  add_test(NAME desktop_shots COMMAND ${QMX_DESKTOP}/desktop_shots.sh $<TARGET_FILE:game> ${QMX_DATA_DIR})
  set_tests_properties(desktop_game desktop_wm desktop_box desktop_replay desktop_picture desktop_editor desktop_shots
                       PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

# The project's BMP decoder against SDL's loader, which it replaced.
qmx_test(test_bmp_reader_sdl qmx_formats)
pkg_check_modules(QMX_TEST_SDL2 REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(test_bmp_reader_sdl PRIVATE PkgConfig::QMX_TEST_SDL2)
target_compile_definitions(test_bmp_reader_sdl PRIVATE QMX_DATA_DIR="${QMX_DATA_DIR}")
add_dependencies(test_bmp_reader_sdl data)
