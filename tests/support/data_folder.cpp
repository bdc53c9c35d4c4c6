/*
 * Gives each test a temporary folder named after its suite, fills it with the tiny data set when
 * asked, and makes it the working folder. SetUp records the previous folder only after the switch
 * succeeds, so TearDown, which does nothing while that record is empty, never moves the process
 * after a failed SetUp.
 */
#include "data_folder.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "data_fixture.h"

namespace fs = std::filesystem;

namespace {

// "qmx_" and the current test suite's name, which may hold a '/' when the
// suite is parameterised.
std::string folderPrefix() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string prefix = "qmx_";
    // Each character that is not a letter or digit becomes '_', so the '/' of a parameterised
    // suite never makes a subfolder; with no current test the name part is "data".
    for (const char* c = test ? test->test_suite_name() : "data"; *c; ++c)
        prefix += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return prefix + "_";
}

} // namespace

DataFolderTest::DataFolderTest(Contents contents) : folder_(folderPrefix()), contents_(contents) {}

void DataFolderTest::SetUp() {
    if (contents_ == Contents::TinyDataSet) writeTinyDataSet(dir);
    std::error_code error;
    const fs::path home = fs::current_path(error);
    ASSERT_FALSE(error) << "no working folder: " << error.message();
    fs::current_path(dir, error);
    ASSERT_FALSE(error) << "cannot work in " << dir << ": " << error.message();
    home_ = home.string();
}

void DataFolderTest::TearDown() {
    if (home_.empty()) return;
    std::error_code error;
    fs::current_path(home_, error);
    EXPECT_FALSE(error) << "cannot return to " << home_ << ": " << error.message();
}
