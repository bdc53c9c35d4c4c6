/*
 * Makes a uniquely named folder with mkdtemp and removes it in the destructor unless the running
 * test has recorded a failure.
 */
#include "temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& prefix) {
    const std::string pattern = (fs::temp_directory_path() / (prefix + "XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp replaces the six X's in place, hence the writable copy; failing to make the folder
    // aborts the whole test program.
    if (!mkdtemp(buffer.data())) {
        std::perror(("mkdtemp " + pattern).c_str());
        std::abort();
    }
    path_ = buffer.data();
}

TempDir::~TempDir() {
    if (::testing::Test::HasFailure()) {
        std::cerr << "Kept the failed test's folder " << path_ << "\n";
        return;
    }
    std::error_code error;
    fs::remove_all(path_, error);
    if (error) std::cerr << "Could not remove " << path_ << ": " << error.message() << "\n";
}
