#pragma once

#include "economy/packs/pack.h"
#include "online/metrics.h"

namespace Economy {

/// What the analytics say of packs: one given, one unlocked in its slot, and what one held.
class PackMetrics {
public:
    using PackSource = Online::Metrics::PackSource;

    static void PackReceived(Pack::PackType packType, PackSource source, int tier);
    static void PackUnlocked(Pack::PackType packType, int otherPacksCount);
    static void PackOpened(const Pack& pack, PackSource source);
};

}  // namespace Economy
