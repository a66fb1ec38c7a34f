#pragma once

#include <string>
#include <vector>

namespace Keelbase {

// The subscription texts a stream sends again after every reconnection, and
// the matching cancellations; each text is kept once.
struct StreamTasks {
    std::vector<std::string> resume;
    std::vector<std::string> suspend;

    void add(const std::string& subscription, const std::string& cancellation);
    // A cancelled task stays cancelled: no reconnection brings it back.
    void remove(const std::string& subscription, const std::string& cancellation);
    void clear() {
        resume.clear();
        suspend.clear();
    }
};

}  // namespace Keelbase
