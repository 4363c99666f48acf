#pragma once

#include <string_view>

#include "bake/picture/picture.h"

namespace Engine {
class Node;
}

namespace Bake {

/// `adverts` is a list from adverts.yaml and `marks` the text of advert_marks.svg.
Picture AdvertSheet(const Engine::Node& adverts, std::string_view marks);
/// Eight by eight frames: four adverts, then the clip that opens the evening.
Picture VideoSheet(const Engine::Node& adverts, std::string_view marks);

}  // namespace Bake
