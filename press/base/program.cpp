/*
 * Runs another program to its end and returns its exit status with all that it printed. The output
 * passes through a file in a WorkFolder, a temporary folder that is removed when run returns or
 * throws.
 */
#include "press/base/program.h"

#include "press/base/disk.h"
#include "press/base/fault.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace press {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void missing(const Program& program) {
    throw Fault(fmt::format("{} is missing: it comes with the Debian package {}", program.name, program.package));
}

} // namespace

Finished run(const Program& program, const std::vector<std::string>& arguments) {
    const WorkFolder folder;
    const auto outputFile = folder / "output";

    std::vector<std::string> words{program.name};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into words, which must not change until the program has been started.
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that asks for input finds the end of the file instead of waiting at the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the opening of the output, so that errors join it in the same file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // Returns the error number itself and does not report it through errno.
    const int refusal = posix_spawnp(&child, program.name.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (refusal == ENOENT)
        missing(program);
    if (refusal != 0)
        throw Fault(fmt::format("cannot start {}: {}", program.name, std::strerror(refusal)));

    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal gets 128 and the signal's number, as in a shell: SIGKILL, 9,
    // gives 137.
    Finished finished{.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
    if (fs::exists(outputFile))
        finished.output = readWhole(outputFile);
    return finished;
}

WorkFolder::WorkFolder() {
    static std::atomic<int> count = 0;
    // The process id keeps presses apart, and the atomic count the threads within one.
    path_ = fs::temp_directory_path() / fmt::format("quillomar-press-{}-{}", ::getpid(), count++);
    fs::create_directories(path_);
}

WorkFolder::~WorkFolder() {
    // Takes the error in place of an exception, which must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace press
