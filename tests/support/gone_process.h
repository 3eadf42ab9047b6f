#pragma once
// The id of a process that has ended, so that it names nobody now: for the
// temporaries a save cut short left behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testsupport {

inline std::string GoneProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    EXPECT_GT(child, 0);
    waitpid(child, nullptr, 0);
    return std::to_string(child);
}

}  // namespace testsupport
