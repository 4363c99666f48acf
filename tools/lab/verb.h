#pragma once

namespace Lab {

/// One thing that `hockey-lab` can do: `const Verb kVerb("simulate", "Plays matches", &Run);`.
/// `run` gets the arguments from the verb on, and returns the exit code; what it throws is printed.
struct Verb {
    Verb(const char* name, const char* summary, int (*run)(int count, char** arguments));
};

}  // namespace Lab
