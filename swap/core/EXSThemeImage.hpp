#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/graphics/Geometry.hpp"

namespace platform {
class UIImage;
}  // namespace platform

namespace Swap {

// A vector image of the framework's own bundle, drawn in the current theme
// colour at `size` (its own size when none); null when the file is missing.
std::shared_ptr<platform::UIImage> svg_themeImageNamed(std::string_view imageName,
                                                       std::optional<platform::CGSize> size = std::nullopt);

}  // namespace Swap
