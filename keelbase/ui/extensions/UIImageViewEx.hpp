#pragma once

#include <functional>

#include <memory>
#include <string>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIImageView.hpp"

namespace Keelbase {

// Shows the bundle image of the name.
void extSetImageName(platform::UIImageView& view, const std::string& name);
// A remote image when `path` is an address (the kit's themed placeholder
// meanwhile); else "headportrait1" for an empty text; else a 26-point tile
// of the text's first character on "label.colorDark".
void setImageWithUrl(platform::UIImageView& view, const std::string& path, const std::string& text,
                     const std::string& placeHolder);
// A `size`-point tile of the first letter on the colour `backgroundHex`, or
// the remote image of `url` when there is no letter.
void setImagePathOrFirstLetter(platform::UIImageView& view, const std::string& url, const std::string& firstLetter,
                               const std::string& backgroundHex, platform::CGFloat size,
                               const std::shared_ptr<platform::UIFont>& textFont, const std::string& placeHolder);

// Remote images: shown once loaded, on the main queue, and only while the
// view still asks for that address (a later request replaces an earlier
// one). Loaded images are kept in memory for the run. `shown` runs once the
// picture is in the view.
void loadRemoteImage(platform::UIImageView& view, const std::string& url,
                     std::shared_ptr<platform::UIImage> placeholder, std::function<void()> shown = nullptr);
// The image of an address is loaded and kept.
bool hasLoadedRemoteImage(const std::string& url);

}  // namespace Keelbase
