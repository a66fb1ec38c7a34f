#pragma once

#include "platform/core/DispatchQueue.hpp"

namespace platform {

// While it lives on the main thread, work handed to `afterPicture` waits,
// and is posted to the main queue in the order it came once the last such
// scope ends. A window holds it from an input it handles to the picture
// that input brings: work that may come a frame later (live prices) then
// does not delay the picture a person waits for.
class PictureHold {
public:
    PictureHold();
    ~PictureHold();
    PictureHold(const PictureHold&) = delete;
    PictureHold& operator=(const PictureHold&) = delete;

    // Main thread: true while a scope lives.
    static bool active();
};

// Main thread: `task` waits for the picture under way, or is posted now
// when none is.
void afterPicture(DispatchQueue::Task task);

}  // namespace platform
