#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class UIImage;

// Why an image did not reach the album.
struct PhotoAlbumError {
    enum class Code { accessDenied, noImage, writeFailed };
    Code code = Code::writeFailed;
    std::string message;
};

// The photo album: a folder "Album" inside the data folder.
std::filesystem::path photoAlbumDirectory();

// Saves the image as a PNG into the album after checking add-only photo
// access (asking first when undecided). The completion runs on the main
// queue with no error on success.
void UIImageWriteToSavedPhotosAlbum(const std::shared_ptr<UIImage>& image,
                                    std::function<void(const std::optional<PhotoAlbumError>&)> completion);

}  // namespace platform
