// Seed the corpus with the baked shell/device_database.snorvel.

#include <cstring>

#include "shell/quality/device_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using WexmoorPackages::AutoQualitySettings::ReadSnorvelDeviceDatabase;
    std::vector<std::uint8_t> file(data, data + size);
    ReadSnorvelDeviceDatabase(file);

    // Again with the right length in the header, or nearly every input would end there.
    if (size < WexmoorPackages::SnorvelDb::kFileHeaderLength) return 0;
    constexpr std::size_t kLengthOffset = 8;
    const auto length = static_cast<std::int32_t>(size);
    std::memcpy(&file[kLengthOffset], &length, sizeof length);
    ReadSnorvelDeviceDatabase(file);
    return 0;
}
