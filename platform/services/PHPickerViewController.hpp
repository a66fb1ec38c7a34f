#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PhotoLibrary.hpp"
#include "platform/ui/UIViewController.hpp"

namespace platform {

class UIImage;
class PHPickerViewController;

// Hands over one picked item. Loading reads the file on a background
// thread and answers there, as the phone does: callers move to main.
class NSItemProvider {
public:
    explicit NSItemProvider(std::filesystem::path file) : file_(std::move(file)) {}
    // True when the item can become an image (its type is an image type).
    bool canLoadImage() const;
    // Exactly one of image and error is set.
    void loadImage(
        std::function<void(std::shared_ptr<UIImage> image, std::optional<std::string> error)> completion) const;

private:
    std::filesystem::path file_;
};

struct PHPickerResult {
    std::shared_ptr<NSItemProvider> itemProvider;
};

struct PHPickerConfiguration {
    enum class Filter { any, images };
    Filter filter = Filter::any;
    int selectionLimit = 1;
};

class PHPickerViewControllerDelegate {
public:
    virtual ~PHPickerViewControllerDelegate() = default;
    // Empty results mean the user cancelled.
    virtual void pickerDidFinishPicking(PHPickerViewController& picker, const std::vector<PHPickerResult>& results) = 0;
};

// The one-image photo picker: the pictures of the program's album and of the
// user's pictures folder as a grid (`PhotoGrid`) to tap one of, its close
// button cancelling. Where `DeviceStandIns` names a library file, that file
// is picked instead. It tells the delegate on the main queue; the caller
// dismisses it.
class PHPickerViewController : public UIViewController {
public:
    static std::shared_ptr<PHPickerViewController> create(PHPickerConfiguration configuration);
    explicit PHPickerViewController(PHPickerConfiguration configuration) : configuration_(configuration) {}

    const PHPickerConfiguration& configuration() const { return configuration_; }
    std::weak_ptr<PHPickerViewControllerDelegate> delegate;

    void viewDidAppear(bool animated) override;

    // The library's grid, once shown.
    PhotoGrid grid;

private:
    void showLibrary();
    void answer(std::vector<PHPickerResult> results);

    PHPickerConfiguration configuration_;
    bool answered_ = false;
};

}  // namespace platform
