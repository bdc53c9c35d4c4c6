// The fixture of tests that work in a data folder, as the programs do: each
// test gets a fresh temporary folder holding the tiny data set (or nothing),
// works in it, and returns to the previous working folder at its end. The
// folder is removed when the test passes and kept when it fails (TempDir).
// Derive a fixture from it, or alias it, and call its SetUp and TearDown
// from overrides.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "temp_dir.h"

class DataFolderTest : public ::testing::Test {
protected:
    enum class Contents { TinyDataSet, Empty };
    // The folder is named after the test suite: qmx_<suite>_XXXXXX.
    explicit DataFolderTest(Contents contents = Contents::TinyDataSet);

    void SetUp() override;    // fills the folder, makes it the working folder
    void TearDown() override; // back to the previous working folder

    // The path of `name` inside the folder.
    std::string path(const std::string& name) const { return folder_.file(name); }

private:
    TempDir folder_;
    Contents contents_;
    std::string home_;

protected:
    const std::string dir = folder_.path(); // absolute
};
