#pragma once

#include <optional>

namespace platform {
struct PhotoAlbumError;
}  // namespace platform

namespace Tradehall {

// The save-to-album toast every screen that saves a picture shows: the
// failure text with an error, else the success text.
void showSaveImageResult(const std::optional<platform::PhotoAlbumError>& error);

}  // namespace Tradehall
