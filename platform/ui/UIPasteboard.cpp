/*
 * Holds either strings or one image, as storing one kind drops the other. Each write adds one to
 * the change count under the same lock as the content, and reads return copies.
 */
#include "platform/ui/UIPasteboard.hpp"

namespace platform {

UIPasteboard& UIPasteboard::general() {
    static UIPasteboard board;
    return board;
}

std::optional<std::string> UIPasteboard::string() const {
    std::lock_guard lock(mutex_);
    if (strings_.empty()) return std::nullopt;
    return strings_.front();
}

// Takes no lock here: setStrings locks the mutex, which is not recursive.
void UIPasteboard::setString(std::string text) {
    setStrings({std::move(text)});
}

std::vector<std::string> UIPasteboard::strings() const {
    std::lock_guard lock(mutex_);
    return strings_;
}

void UIPasteboard::setStrings(std::vector<std::string> texts) {
    std::lock_guard lock(mutex_);
    strings_ = std::move(texts);
    image_.reset();
    ++changeCount_;
}

// The answer may be out of date by a following string() call, which locks anew, so check that
// result too.
bool UIPasteboard::hasStrings() const {
    std::lock_guard lock(mutex_);
    return !strings_.empty();
}

std::any UIPasteboard::image() const {
    std::lock_guard lock(mutex_);
    return image_;
}

void UIPasteboard::setImage(std::any image) {
    std::lock_guard lock(mutex_);
    strings_.clear();
    image_ = std::move(image);
    ++changeCount_;
}

bool UIPasteboard::hasImages() const {
    std::lock_guard lock(mutex_);
    return image_.has_value();
}

long UIPasteboard::changeCount() const {
    std::lock_guard lock(mutex_);
    return changeCount_;
}

void UIPasteboard::clear() {
    std::lock_guard lock(mutex_);
    strings_.clear();
    image_.reset();
    ++changeCount_;
}

}  // namespace platform
