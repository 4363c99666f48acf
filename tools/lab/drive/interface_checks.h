#pragma once

#include <string>
#include <vector>

/// Faults of a screen that are easy to overlook in a picture, one line each.
namespace Lab {

/// Texts that spill out of their boxes.
std::vector<std::string> TextsThatSpill();
/// Texts whose letters are drawn over another text's, with nothing solid between the two.
std::vector<std::string> TextsOverTexts();

}  // namespace Lab
