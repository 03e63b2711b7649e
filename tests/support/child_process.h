#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

/// A program that a test has started, with pipes to its input and output. It never outlives the test.
class ChildProcess {
public:
    struct Options {
        std::vector<std::string> environment;  ///< "NAME=value" sets a variable, and "NAME" removes it.
        bool captureErrors = false;            ///< Standard error joins the output.
    };
    struct Result {
        int status;
        std::string output;  ///< With standard error.
    };

    explicit ChildProcess(const std::vector<std::string>& command) : ChildProcess(command, Options{}) {}
    ChildProcess(const std::vector<std::string>& command, const Options& options);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Runs a program to its end.
    static Result Run(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});

    void WriteLine(const std::string& line);
    /// Nothing once the program has closed its output.
    std::optional<std::string> ReadLine();
    /// Closes its input and waits. The exit status, or 128 plus the signal that ended it.
    int Finish();
    void Kill();
    pid_t Id() const { return _id; }

private:
    pid_t _id = 0;
    std::FILE* _input = nullptr;
    std::FILE* _output = nullptr;
    std::optional<int> _status;
};

/// The path of one of the project's programs, such as "crumple-relay".
std::string Program(const std::string& name);

}  // namespace test
