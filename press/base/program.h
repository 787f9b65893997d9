// Other programs, run as child processes without a shell, and folders to work in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace press {

/// A program that the press needs, and the Debian package that brings it.
struct Program {
    std::string name;
    std::string package;
};

/// What a finished program wrote to its standard output and error, and its exit status.
struct Finished {
    int status = 0;
    std::string output;
};

/// Runs a program from the PATH with these arguments, its standard input empty. A program that is not there is a
/// Fault that names its package.
Finished run(const Program& program, const std::vector<std::string>& arguments);

/// A fresh folder of its own under the temporary folder, removed with all that is in it.
class WorkFolder {
public:
    WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    ~WorkFolder();

    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace press
