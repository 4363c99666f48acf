#include <stdexcept>

#include "match/teams/formation_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        HockeyBase::LoadBinaryFormationData(std::span(data, size));
    } catch (const std::runtime_error&) {
        // Refusing damaged data is the right answer.
    }
    return 0;
}
