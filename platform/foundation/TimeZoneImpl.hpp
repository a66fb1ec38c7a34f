#pragma once

// Private to the platform's sources: the ICU zone behind a TimeZone.

#include <unicode/timezone.h>

#include <memory>

#include "platform/foundation/TimeZone.hpp"

namespace platform {

struct TimeZone::Impl {
    // Only const members are called once shared; formatters and calendars take clones.
    std::unique_ptr<icu::TimeZone> zone;
};

}  // namespace platform
