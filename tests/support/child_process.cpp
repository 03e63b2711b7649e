/*
 * Starts a program with fork and exec, and talks to it in lines over two pipes. The constructor
 * wires the pipes, Become turns the child into the program, and Finish closes its input, waits for
 * it and remembers the status. Kill and the destructor end through Finish too, so no child is left
 * unreaped.
 */
#include "tests/support/child_process.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/assets.h"

namespace test {
namespace {

[[noreturn]] void Become(const std::vector<std::string>& command, const ChildProcess::Options& options) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Standard output must already be the pipe here, or errors would go to the test's own output.
    if (options.captureErrors) dup2(STDOUT_FILENO, STDERR_FILENO);
    // putenv keeps the pointer instead of copying, which is fine because the strings last until
    // exec replaces the process.
    for (const std::string& variable : options.environment) putenv(const_cast<char*>(variable.c_str()));
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // Unlike exit, this skips the exit handlers and the buffered output copied from the test
    // process.
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Options& options) {
    // Writing to a program that has ended then fails with an error instead of killing the test.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps these ends out of other children, where a stray write end would hold
    // back the end of file. The copies that dup2 makes lack the flag and survive.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 || (_id = fork()) < 0) {
        throw std::system_error{errno, std::generic_category(), "cannot start " + command.at(0)};
    }
    if (_id == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        Become(command, options);
    }
    close(toChild[0]);
    close(fromChild[1]);
    _input = fdopen(toChild[1], "w");
    _output = fdopen(fromChild[0], "r");
}

ChildProcess::~ChildProcess() {
    Kill();
    std::fclose(_output);
}

ChildProcess::Result ChildProcess::Run(const std::vector<std::string>& command,
                                       const std::vector<std::string>& environment) {
    ChildProcess child{command, {.environment = environment, .captureErrors = true}};
    std::fclose(std::exchange(child._input, nullptr));
    // Reads to the end before waiting, since a program blocked on a full pipe would never exit.
    std::string output;
    while (const std::optional<std::string> line = child.ReadLine()) output += *line + "\n";
    return {child.Finish(), output};
}

void ChildProcess::WriteLine(const std::string& line) {
    if (!_input) return;
    std::fprintf(_input, "%s\n", line.c_str());
    std::fflush(_input);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int c; (c = std::fgetc(_output)) != '\n'; line += static_cast<char>(c)) {
        // A last line without a newline is still returned, and the next call gives nothing.
        if (c == EOF) return line.empty() ? std::nullopt : std::optional{line};
    }
    return line;
}

int ChildProcess::Finish() {
    if (_input) std::fclose(std::exchange(_input, nullptr));
    // A child can be waited for only once, so later calls use the kept status. After SIGKILL,
    // signal 9, it is 137.
    if (!_status) {
        int status = 0;
        waitpid(_id, &status, 0);
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *_status;
}

void ChildProcess::Kill() {
    if (!_status) kill(_id, SIGKILL);
    Finish();
}

std::string Program(const std::string& name) { return engine::ProgramFolder() / name; }

}  // namespace test
