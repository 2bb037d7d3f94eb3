#pragma once

#include "support/temp_folder.hpp"

#include <chrono>
#include <functional>

namespace dunmarrow {

// A shell command running beside the test, with its output kept. It is killed if it outlives this object.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process();

    int id() const { return pid_; }
    void signal(int number) const;
    // Waits for its end. Gives its exit status, or -1 when a signal ended it.
    int finish();

    std::string output() const { return folder_.read("output"); }
    std::string errors() const { return folder_.read("errors"); }

private:
    TempFolder folder_;
    int pid_ = 0;
};

// Asks again and again, in real time; false after a minute of no.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds every = std::chrono::milliseconds(100));

// A program of this build, by its whole path in quotes.
std::string programPath(const std::string& name);

} // namespace dunmarrow
