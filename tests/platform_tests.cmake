# Tests of the platform seam; included by tests/CMakeLists.txt.

qmx_test(test_platform_event_queue qmx_platform)
qmx_test(test_platform_headless qmx_platform)
qmx_test(test_platform_bmp qmx_platform)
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
  set_tests_properties(desktop_game desktop_wm desktop_box desktop_replay desktop_picture PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()
