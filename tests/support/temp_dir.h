// A fresh folder under the system's temporary folder for one test: removed
// with all it holds when the test has passed, kept with its path printed
// when the test failed, for inspection. Tests and fixtures hold one for as
// long as they use the folder; the data-folder fixture is built on it.
#pragma once
#include <string>

class TempDir {
public:
    // The folder's name starts with `prefix`, e.g. "qmx_trace_".
    explicit TempDir(const std::string& prefix);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // The path of `name` inside the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
