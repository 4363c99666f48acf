#include "engine/content/formats/model_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Engine::ReadModelFile(std::span(data, size));
    } catch (const Engine::ModelFileError&) {
        // Refusing damaged data is the right answer.
    }
    return 0;
}
