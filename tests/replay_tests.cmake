# The replay check: the replay set played by the built programs on the
# generated data set, every output compared with the committed digests.
add_test(NAME replays
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/replay/check_replays.sh $<TARGET_FILE_DIR:game> ${QMX_DATA_DIR})
set_tests_properties(replays PROPERTIES TIMEOUT 120)
# Shots compare by their pixels: one digest for every encoding of a picture.
add_test(NAME replay_output_digests COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/replay/test_output_digests.py)
