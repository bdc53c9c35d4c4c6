# The text tables of both programs and of the runtime, in each language.
qmx_test(test_language qmx_game qmx_editor)
