# The browser's backend (included by runtime/CMakeLists.txt when
# backends.cmake lists it, in the emscripten build): the page stands where
# SDL does (qmx_web.js is put before each program's JavaScript); the
# browser's own Shift-JIS decoder; the runtime's shots without libpng; saves
# that last in IndexedDB. The
# programs' pages are made by web/CMakeLists.txt.
qmx_drop_sources(qmx_platform platform/cp932.cpp platform/program_folder.cpp)
file(GLOB qmx_web_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
target_sources(qmx_platform PRIVATE ${qmx_web_sources})
set(QMX_WEB_PRE_JS ${CMAKE_CURRENT_LIST_DIR}/qmx_web.js CACHE INTERNAL "")
# The atomic replace keeps the page's IndexedDB copy too (web_files.cpp).
qmx_drop_sources(qmx_formats formats/atomic_file.cpp)

# The runtime's shots, once qmx_runtime exists.
function(qmx_web_runtime name)
  qmx_drop_sources(${name} png_writer.cpp)
endfunction()
