#include "keelbase/foundation/LocalizedText.hpp"

#include <mutex>

#include "platform/core/NoDestructor.hpp"

namespace Keelbase {
namespace {

struct TextSourceSlot {
    std::mutex mutex;
    std::shared_ptr<TextSource> source;
};

TextSourceSlot& textSourceSlot() {
    static platform::NoDestructor<TextSourceSlot> slot;
    return *slot;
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
