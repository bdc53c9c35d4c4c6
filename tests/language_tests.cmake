# The text tables of both programs and of the runtime, in each language.
qmx_test(test_language qmx_game qmx_editor)
# ... and the glyphs of all their characters in the build's glyph file.
target_compile_definitions(test_language PRIVATE QMX_GLYPH_FILE="${QMX_DATA_DIR}/font/glyphs.dat")
