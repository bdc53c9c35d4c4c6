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
