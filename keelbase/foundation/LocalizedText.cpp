#include "keelbase/foundation/LocalizedText.hpp"

#include <mutex>

#include "platform/core/AppContext.hpp"

namespace Keelbase {
namespace {

// The program hands its texts in for its run; a test's never reaches the next.
struct LocalizedTextSourceSlot {
    std::mutex mutex;
    std::shared_ptr<TextSource> source;
};

LocalizedTextSourceSlot& textSourceSlot() {
    return platform::AppContext::current().get<LocalizedTextSourceSlot>();
}

}  // namespace

std::string localized(std::string_view key) {
    std::shared_ptr<TextSource> source;
    {
        auto& slot = textSourceSlot();
        std::lock_guard lock(slot.mutex);
        source = slot.source;
    }
    return source ? source->localizedString(std::string(key)) : std::string(key);
}

std::shared_ptr<TextSource> setTextSource(std::shared_ptr<TextSource> source) {
    auto& slot = textSourceSlot();
    std::lock_guard lock(slot.mutex);
    std::swap(slot.source, source);
    return source;
}

}  // namespace Keelbase
