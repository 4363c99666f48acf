// Blob files. Whatever is accepted must be written back byte for byte.

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "backend/api/blob.h"
#include "backend/api/objects.h"
#include "engine/platform/folders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tolvane::Native;
    // Being static, one folder serves all runs in the process, and each run overwrites the same
    // file.
    static const Engine::ScratchFolder folder;
    const auto file = folder.Path() / "blob";
    const std::string bytes = "TKDB" + std::string(data, data + size);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is read.
    std::ofstream(file, std::ios::binary) << bytes;

    const Handle blob = jxKeyedDataBlob_createWithFilenameR(file.c_str());
    // A refused read skips both the write and the comparison.
    if (jxKeyedDataBlob_readFromFile(blob) && jxKeyedDataBlob_writeToFile(blob)) {
        std::ifstream written(file, std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(written), {}) != bytes) std::abort();
    }
    jxObject_release(blob);
    return 0;
}
