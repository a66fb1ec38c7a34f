#pragma once

#include <memory>
#include <string_view>

namespace platform {
class UIImage;
}  // namespace platform

namespace Tradehall {

// A themed icon from the vector sets of the "ImageBundle" bundle:
// "images/svg/<6.0|5.0>/<night|day>/<name>.svg", the night file only under the
// night theme with the day file as fallback. Null when no file exists.
std::shared_ptr<platform::UIImage> svgIconImage(std::string_view name, bool newerSet);

}  // namespace Tradehall
