#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class UIButton;
class UIImage;
class UIView;

// The user's pictures folder: XDG_PICTURES_DIR of the user's
// "user-dirs.dirs", else "~/Pictures"; empty when there is none.
std::filesystem::path userPicturesDirectory();

// The pictures a person can pick from: PNG and JPEG files of the program's
// album (where it saves posters and QR codes), then of the user's pictures
// folder, each folder newest first. Sub-folders are not looked into.
std::vector<std::filesystem::path> libraryPictures();

// The first video capture device of the machine (V4L2), if any.
std::optional<std::filesystem::path> videoCaptureDevice();

// One frame from a V4L2 capture device, in its YUYV format; null when the
// device cannot give one.
std::shared_ptr<UIImage> captureFrame(const std::filesystem::path& device);

// The library as a person picks from it: `libraryPictures` as a grid of
// three a row, newest first, under a bar with a close button (a drawn cross:
// the platform's controls carry no words), filling `root`.
struct PhotoGrid {
    // The shown files, in the order of `cells`.
    std::vector<std::filesystem::path> pictures;
    std::vector<std::shared_ptr<UIButton>> cells;
    std::shared_ptr<UIButton> closeButton;

    static PhotoGrid build(const std::shared_ptr<UIView>& root,
                           std::function<void(const std::filesystem::path& picked)> onPick,
                           std::function<void()> onClose);
};

}  // namespace platform
