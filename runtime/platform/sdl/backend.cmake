# The SDL backend of the Linux desktop: SDL2 and SDL2_mixer, X11 to tell
# whether a window manager runs (full screen without one), xcb to ask the X
# server about its OpenGL before choosing the renderer.
file(GLOB qmx_sdl_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
target_sources(qmx_platform PRIVATE ${qmx_sdl_sources})
pkg_check_modules(QMX_SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer x11 xcb xcb-glx)
target_link_libraries(qmx_platform PRIVATE PkgConfig::QMX_SDL2)
