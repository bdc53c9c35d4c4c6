# The Windows build (cmake --preset windows, cross-compiled with mingw-w64):
# the runtime's SDL-free layers, the Windows backend of runtime/platform/win32/
# and the programs built on it, statically linked so that they need only the
# DLLs every Windows has. Included by the top-level CMakeLists.txt in place of
# the Linux build.
enable_language(RC)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
add_link_options(-static -static-libgcc -static-libstdc++)

set(top ${CMAKE_SOURCE_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
foreach(layer formats model pixels)
  file(GLOB sources CONFIGURE_DEPENDS ${top}/runtime/${layer}/*.cpp)
  add_library(qmx_${layer} STATIC ${sources})
  target_include_directories(qmx_${layer} PUBLIC ${top}/runtime)
endforeach()
target_link_libraries(qmx_model PUBLIC qmx_formats)
target_link_libraries(qmx_pixels PUBLIC qmx_model)

# The Windows backend and the SDL-free helpers it shares with the others.
add_library(qmx_platform_win32 STATIC
  ${top}/runtime/platform/event_queue.cpp ${top}/runtime/platform/script_feed.cpp
  ${top}/runtime/platform/voice_clock.cpp ${top}/runtime/platform/screen_fit.cpp
  ${top}/runtime/platform/frame_change.cpp ${top}/runtime/platform/frame_scaler.cpp
  ${top}/runtime/platform/frame_log.cpp ${top}/runtime/platform/headless.cpp
  ${top}/runtime/platform/cp932.cpp
  ${top}/runtime/platform/win32/key_translate.cpp ${top}/runtime/platform/win32/win32_window.cpp
  ${top}/runtime/platform/win32/win32_input.cpp ${top}/runtime/platform/win32/win32_audio.cpp)
target_link_libraries(qmx_platform_win32 PUBLIC qmx_pixels qmx_formats
  PRIVATE user32 gdi32 winmm dsound dxguid)

# The backend alone in a window, for the tests under Wine (tests/windows/).
add_executable(win32_probe ${top}/tests/windows/win32_probe.cpp)
target_link_libraries(win32_probe PRIVATE qmx_platform_win32)

# Resources, install rules and the zip and installer (cpack).
include(${top}/packaging/windows/windows.cmake)
