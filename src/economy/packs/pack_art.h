#pragma once

#include <string>
#include <string_view>

#include "economy/packs/pack.h"
#include "engine/math/color.h"

/// How a pack of each kind looks in the menus: the wrapper's colour and its stripe's.
struct PackLook {
    Engine::Color Wrapper, Stripe;
};

namespace PackArt {

PackLook LookOf(Pack::PackType type);
/// The term of the kind's name, as "CardPackInfo/BronzeCardPack".
std::string_view NameTermOf(Pack::PackType type);

}  // namespace PackArt
