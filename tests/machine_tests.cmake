# Tests of the machine's services (platform/machine.h); they use nothing but
# the standard library beside them, so they run on every machine the tests
# are built for. Included by tests/CMakeLists.txt.

qmx_test(test_machine qmx_machine)
# What a hostile folder can plant (links, FIFOs, devices, sparse files); POSIX.
qmx_test(test_planted_files qmx_machine)
