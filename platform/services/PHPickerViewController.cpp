#include "platform/services/PHPickerViewController.hpp"

#include <algorithm>
#include <cctype>

#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/PhotoLibrary.hpp"

namespace platform {
namespace {

bool hasImageExtension(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The unsigned char parameter matters: tolower is undefined for negative values, which a
    // non-ASCII byte in a plain char can be.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".svg";
}

}  // namespace

bool NSItemProvider::canLoadImage() const {
    return hasImageExtension(file_);
}

void NSItemProvider::loadImage(
    std::function<void(std::shared_ptr<UIImage>, std::optional<std::string>)> completion) const {
    if (!completion) return;
    // The path is copied into the task, so the load still works if the provider is destroyed
    // first.
    DispatchQueue::global().async([file = file_, completion] {
        auto image = UIImage::imageWithContentsOfFile(file);
        if (image) {
            completion(std::move(image), std::nullopt);
        } else {
            completion(nullptr, "The item could not be loaded as an image");
        }
    });
}

std::shared_ptr<PHPickerViewController> PHPickerViewController::create(PHPickerConfiguration configuration) {
    return std::make_shared<PHPickerViewController>(configuration);
}

void PHPickerViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // Appearing again, for example after being covered, must neither count a second presentation
    // nor build a second grid.
    if (answered_) return;
    answered_ = true;

    std::filesystem::path file;
    {
        // The path is copied under the lock, and the lock is released before any view work starts.
        std::lock_guard lock(DeviceStandIns::mutex());
        auto& s = DeviceStandIns::shared();
        ++s.pickerPresentations;
        file = s.libraryImage;
    }
    if (file.empty()) return showLibrary();
    // A filtered picker offers only images; anything else is as if cancelled.
    std::vector<PHPickerResult> results;
    if (configuration_.filter == PHPickerConfiguration::Filter::any || hasImageExtension(file)) {
        results.push_back({std::make_shared<NSItemProvider>(file)});
    }
    answer(std::move(results));
}

void PHPickerViewController::showLibrary() {
    // The grid kept in this object holds these closures through its buttons, so a strong pointer
    // here would form a cycle.
    std::weak_ptr<PHPickerViewController> weak = std::static_pointer_cast<PHPickerViewController>(shared_from_this());
    grid = PhotoGrid::build(
        view(),
        [weak](const std::filesystem::path& file) {
            if (auto self = weak.lock()) self->answer({{std::make_shared<NSItemProvider>(file)}});
        },
        [weak] {
            if (auto self = weak.lock()) self->answer({});
        });
}

void PHPickerViewController::answer(std::vector<PHPickerResult> results) {
    std::weak_ptr<UIViewController> weak = shared_from_this();
    DispatchQueue::main().async([weak, results = std::move(results)] {
        auto self = std::static_pointer_cast<PHPickerViewController>(weak.lock());
        if (!self) return;
        // The delegate is looked up when the task runs, so one that has gone by then is skipped.
        if (auto target = self->delegate.lock()) target->pickerDidFinishPicking(*self, results);
    });
}

}  // namespace platform
