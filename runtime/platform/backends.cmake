# The backends a build has, per machine: the headless one on every machine
# (first), then the machine's interactive one. A backend is a folder
# runtime/platform/<name>/ with a backend.cmake that adds its sources (and
# what they link) to qmx_platform and defines `platform::<name>Backend`;
# naming it here is all the rest of the build needs.
if(QMX_HEADLESS_ONLY)
  set(QMX_BACKENDS headless)
elseif(EMSCRIPTEN)
  set(QMX_BACKENDS headless web)
elseif(WIN32)
  set(QMX_BACKENDS headless win32)
else()
  set(QMX_BACKENDS headless sdl)
endif()

# Adds each listed backend's sources to qmx_platform and writes the list the
# run chooses from (platform::kBackends, the headless backend first) into
# `output`. Called by every build that makes qmx_platform.
function(qmx_add_backends output)
  set(decls "")
  set(refs "")
  foreach(backend IN LISTS QMX_BACKENDS)
    include(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${backend}/backend.cmake)
    string(APPEND decls "extern const Backend ${backend}Backend;\n")
    string(APPEND refs "&${backend}Backend, ")
  endforeach()
  list(LENGTH QMX_BACKENDS count)
  file(CONFIGURE OUTPUT ${output} CONTENT
"// Made by runtime/platform/backends.cmake from its list.
#include \"platform/platform.h\"
namespace platform {
${decls}extern const Backend* const kBackends[] = {${refs}};
extern const int kBackendCount = ${count};
} // namespace platform
")
  target_sources(qmx_platform PRIVATE ${output})
endfunction()
