#include "platform/services/PhotoAlbum.hpp"

#include <string_view>
#include <system_error>

#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"

namespace platform {
namespace {

using Completion = std::function<void(const std::optional<PhotoAlbumError>&)>;

void finish(const Completion& completion, std::optional<PhotoAlbumError> error) {
    if (completion) DispatchQueue::main().async([completion, error] { completion(error); });
}

std::optional<PhotoAlbumError> writeImage(const std::shared_ptr<UIImage>& image) {
    const auto png = image->pngData();
    if (png.empty()) return PhotoAlbumError{PhotoAlbumError::Code::noImage, "The image has no pixels"};
    const auto folder = photoAlbumDirectory();
    if (folder.empty()) return PhotoAlbumError{PhotoAlbumError::Code::writeFailed, "The album is not available"};
    // Numbered like a camera roll; never replaces an earlier photo.
    std::filesystem::path path;
    std::error_code ec;
    // Takes the lowest free number: with IMG_1 and IMG_3 present the next photo becomes IMG_2. A
    // failed existence check counts as free and ends the loop, leaving the write to report the
    // trouble.
    for (int n = 1;; ++n) {
        path = folder / ("IMG_" + std::to_string(n) + ".png");
        if (!std::filesystem::exists(path, ec)) break;
    }
    const auto result =
        AtomicFile::write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!result) return PhotoAlbumError{PhotoAlbumError::Code::writeFailed, "The photo could not be written"};
    // Recorded only after the write succeeded, so a failed save leaves no entry in the list.
    std::lock_guard lock(DeviceStandIns::mutex());
    DeviceStandIns::shared().savedPhotos.push_back(path);
    return std::nullopt;
}

void saveWithStatus(const std::shared_ptr<UIImage>& image, AuthorizationStatus status, const Completion& completion) {
    // Limited access is enough to add a photo; any other status, including one still undecided
    // after asking, is reported as denied.
    if (status != AuthorizationStatus::Authorized && status != AuthorizationStatus::Limited) {
        finish(completion, PhotoAlbumError{PhotoAlbumError::Code::accessDenied, "Photo access is denied"});
        return;
    }
    finish(completion, writeImage(image));
}

}  // namespace

std::filesystem::path photoAlbumDirectory() {
    const auto folder = Folders::dataDirectory() / "Album";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists is no error here. Real failures become an empty path, which
    // callers test for.
    if (ec) return {};
    return folder;
}

void UIImageWriteToSavedPhotosAlbum(const std::shared_ptr<UIImage>& image, Completion completion) {
    if (!image) {
        finish(completion, PhotoAlbumError{PhotoAlbumError::Code::noImage, "No image"});
        return;
    }
    const auto status = PHPhotoLibrary::authorizationStatus(PHAccessLevel::AddOnly);
    if (status == AuthorizationStatus::NotDetermined) {
        // The closure shares ownership of the image, keeping it alive until the person has
        // answered.
        PHPhotoLibrary::requestAuthorization(PHAccessLevel::AddOnly, [image, completion](AuthorizationStatus answer) {
            saveWithStatus(image, answer, completion);
        });
        return;
    }
    saveWithStatus(image, status, completion);
}

}  // namespace platform
