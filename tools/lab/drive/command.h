#pragma once

#include <functional>
#include <string>

#include "lab/drive/driver.h"
#include "lab/drive/words.h"

namespace Lab {

/// Adds a command to the script language. What `run` throws ends the script with its line.
///
///     const DriveCommand kJump("jump HEIGHT", "Jumps", [](Driver& driver, Words& words) { ... });
struct DriveCommand {
    DriveCommand(const char* usage, const char* summary, void (*run)(Driver&, Words&));
};

using Test = std::function<bool()>;

/// Adds something that `wait until` and `expect` can test. `read` takes its words, and gives the
/// test, which is then made once a frame.
struct DriveCondition {
    DriveCondition(const char* usage, const char* summary, Test (*read)(Driver&, Words&));
};

/// Adds a step that runs in each new application, before the script goes on.
struct DriveSetUp {
    explicit DriveSetUp(void (*setUp)(Driver&));
};

void RunCommand(Driver& driver, Words& words);
/// A condition, which may follow `not`.
Test ReadCondition(Driver& driver, Words& words);
/// Reads "< 3", ">= 0.5", "= 2" or a bare number.
std::function<bool(double)> ReadComparison(Words& words);
void RunSetUps(Driver& driver);
std::string DescribeLanguage();

}  // namespace Lab
