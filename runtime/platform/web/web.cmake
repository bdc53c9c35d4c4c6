# The browser build of the runtime (included by runtime/CMakeLists.txt when
# the compiler is emscripten): the web backend in place of SDL, the browser's
# own Shift-JIS decoder, and the runtime's texts and shots without FreeType
# and libpng. The programs' pages are made by web/CMakeLists.txt.
qmx_drop_sources(qmx_platform
  platform/backend.cpp platform/bmp.cpp platform/cp932.cpp platform/program_folder.cpp platform/renderer_choice.cpp
  platform/sdl_audio.cpp platform/sdl_canvas.cpp platform/sdl_display.cpp platform/sdl_events.cpp
  platform/sdl_message_box.cpp platform/sdl_x11.cpp)
file(GLOB QMX_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
target_sources(qmx_platform PRIVATE ${QMX_WEB_SOURCES})
# The page's side of the backend, put before each program's JavaScript.
set(QMX_WEB_PRE_JS ${CMAKE_CURRENT_LIST_DIR}/qmx_web.js CACHE INTERNAL "")

# The atomic replace keeps the page's IndexedDB copy too (web_files.cpp).
get_target_property(QMX_FORMATS_SOURCES qmx_formats SOURCES)
list(REMOVE_ITEM QMX_FORMATS_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/formats/atomic_file.cpp)
set_property(TARGET qmx_formats PROPERTY SOURCES ${QMX_FORMATS_SOURCES})

function(qmx_web_runtime name)
  qmx_drop_sources(${name} font.cpp png_writer.cpp)
endfunction()
