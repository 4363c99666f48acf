#pragma once

#include <string>
#include <string_view>

#include "economy/packs/pack.h"
#include "engine/math/color.h"

namespace Economy {

/// How a pack of each kind looks in the menus: the wrapper's colour and its stripe's.
struct PackLook {
    Engine::Color Wrapper, Stripe;
};

PackLook PackLookOf(Pack::PackType type);
/// The term of the kind's name, as "CardPackInfo/BronzeCardPack".
std::string_view PackNameTermOf(Pack::PackType type);

}  // namespace Economy
