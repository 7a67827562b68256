/*
 * Runs a program in a temporary folder, with its output and errors going to files there, and polls
 * for its end. A nonzero _Id means that there is still a child to signal and reap. Wait clears it,
 * and the destructor kills whatever is left.
 */
#include "harness/Process.h"

#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

Process::Process(const std::vector<std::string>& command) {
    // Signals that this process ignores would stay ignored in the program. env resets them before
    // it reads the command's own words.
    std::vector<char*> arguments{const_cast<char*>("env"), const_cast<char*>("--default-signal")};
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Comes before the files are opened, as their relative names must land in the temporary
    // folder.
    posix_spawn_file_actions_addchdir_np(&files, _Folder.Path().c_str());
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "errors", O_WRONLY | O_CREAT, 0600);
    const int error = posix_spawnp(&_Id, "env", &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "A program cannot be started");
}

Process::~Process() {
    if (_Id == 0) return;
    Signal(SIGKILL);
    Wait();
}

void Process::Signal(int number) const {
    if (_Id != 0) kill(_Id, number);
}

int Process::Wait() {
    int status = 0;
    // waitpid answers 0 while the program runs. After a timeout _Id stays set, so the destructor
    // can still kill it.
    if (!Eventually([&] { return waitpid(_Id, &status, WNOHANG) != 0; })) return -1;
    _Id = 0;
    // A program ended by SIGKILL, which is 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}
