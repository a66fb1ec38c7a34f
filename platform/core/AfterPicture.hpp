#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/DispatchQueue.hpp"

namespace platform {

// What waits for the picture under way, one queue of the application
// context. While a hold of a lane lives on the main thread, what is handed
// to that lane waits, and is let go in the order it came once the lane's
// last hold ends. A window holds the frames lane from before it handles an
// input to the picture that input brings (what the input itself hands on, and
// work that may come a frame later, as live prices, then do not delay the
// picture a person waits for), and the sends
// lane over each turn of its loop (on one processor the exchange answering
// and the network thread would otherwise run inside that picture). Other
// threads' work is never held. A window holds the replies lane beside the
// frames lane: the network's answers that reach the main queue meanwhile
// (to requests sent before the input) wait for that picture too, and run
// in the order they came as soon as it is out.
class AfterPicture {
public:
    enum class Lane { frames, sends, replies };

    // The current application context's queue.
    static AfterPicture& shared();

    class Hold {
    public:
        explicit Hold(Lane lane);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        // The queue it was taken on, whichever context is current when it ends.
        std::shared_ptr<AfterPicture> queue_;
        Lane lane_;
    };

    // Main thread: true while a hold of `lane` lives.
    bool held(Lane lane) const;
    // Main thread: keeps `release` for when the lane's last hold ends and
    // answers true; false, keeping nothing, when the lane is not held.
    bool keep(Lane lane, std::function<void()> release);

private:
    struct Queue {
        int depth = 0;
        std::vector<std::function<void()>> kept;
    };
    std::array<Queue, 3> lanes_;
};

// Main thread: `task` waits for the picture under way, or is posted to the
// main queue now when none is.
void afterPicture(DispatchQueue::Task task);

// Any thread: hands an answer of the network to the main queue, where it
// runs at once unless the replies lane is held; then it waits for the
// picture under way and runs as that lane's last hold ends.
void replyOnMain(DispatchQueue::Task reply);

}  // namespace platform
