/*
 * Holds back work per lane while a counter of live holds is above zero. Hold objects raise and
 * lower the counter, keep() stores work only while it is raised, and the last hold's destructor
 * runs what was stored. afterPicture() and replyOnMain() are the ways in for the frames and
 * replies lanes.
 */
#include "platform/core/AfterPicture.hpp"

#include "platform/core/AppContext.hpp"
#include "platform/core/ThreadCheck.hpp"

namespace platform {

AfterPicture& AfterPicture::shared() {
    return AppContext::current().get<AfterPicture>();
}

AfterPicture::Hold::Hold(Lane lane) : queue_(AppContext::current().getShared<AfterPicture>()), lane_(lane) {
    PLATFORM_DCHECK_MAIN_THREAD();
    ++queue_->lanes_[static_cast<std::size_t>(lane_)].depth;
}

AfterPicture::Hold::~Hold() {
    Queue& queue = queue_->lanes_[static_cast<std::size_t>(lane_)];
    if (--queue.depth > 0) return;
    // Moved out first, so a callback that takes a new hold or keeps more work does not alter the
    // list being walked.
    auto kept = std::move(queue.kept);
    queue.kept.clear();
    for (auto& release : kept) release();
}

bool AfterPicture::held(Lane lane) const {
    return lanes_[static_cast<std::size_t>(lane)].depth > 0;
}

bool AfterPicture::keep(Lane lane, std::function<void()> release) {
    Queue& queue = lanes_[static_cast<std::size_t>(lane)];
    if (queue.depth <= 0) return false;
    queue.kept.push_back(std::move(release));
    return true;
}

void afterPicture(DispatchQueue::Task task) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto post = [task = std::move(task)]() mutable { DispatchQueue::main().async(std::move(task)); };
    // keep() gets a copy, leaving post usable if it is refused. When released, the task is posted
    // to the main queue rather than run inside the hold's destructor.
    if (!AfterPicture::shared().keep(AfterPicture::Lane::frames, post)) post();
}

void replyOnMain(DispatchQueue::Task reply) {
    DispatchQueue::main().async([reply = std::move(reply)]() mutable {
        // Kept answers run in the order they came, when the hold ends and
        // before anything posted after them.
        auto& queue = AfterPicture::shared();
        // Asked before moving, because keep() takes its argument by value and a refused reply
        // would be lost.
        if (queue.held(AfterPicture::Lane::replies)) {
            queue.keep(AfterPicture::Lane::replies, std::move(reply));
            return;
        }
        reply();
    });
}

}  // namespace platform
