// What the fuzz targets share: a working folder of their own, made once by a
// target's initialisation (empty, or holding the tests' tiny data set), the
// writing of one input there as the file a program reads, and the targets'
// own checks. Every run of a target writes its input afresh, so nothing of
// an earlier run is read.
#pragma once
#include <cstddef>
#include <cstdint>

// TinyDataSet: the tests' data set (tests/support/data_fixture.h), small
// pictures and short sounds that both programs start on, so that a target
// that starts the game every run spends its time on the input; its grounds
// are written at the screen's size, as the real ones are, so that they are
// copied as they are (enlarging the tiny set's 64x48 ones to the screen at
// every start took half of such a run).
enum class WorkFolder { Empty, TinyDataSet };

// Makes a fresh folder under the system's temporary folder, fills it and
// makes it the working folder; it is removed when the process exits
// normally. Stops the process with a message when the folder cannot be
// made.
void enterWorkFolder(WorkFolder contents);

// Replaces the file the programs call `name` ("body\\QMXD_ene 0.dat") with
// the bytes, making its folder if needed.
void writeInputFile(const char* name, const uint8_t* data, std::size_t size);

// A target's own check of what must hold after a run: when `holds` is
// false, prints what failed and aborts, which libFuzzer reports as a crash.
void expect(bool holds, const char* what);
