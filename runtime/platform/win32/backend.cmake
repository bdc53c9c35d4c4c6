# The Windows backend: Win32 for the window, messages and raw input, GDI for
# the present, DirectSound for the voices, the
# multimedia timer for 1 ms waits; all of them ship with Windows.
file(GLOB qmx_win32_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
target_sources(qmx_platform PRIVATE ${qmx_win32_sources})
target_link_libraries(qmx_platform PRIVATE user32 gdi32 winmm dsound dxguid ole32 uuid)
