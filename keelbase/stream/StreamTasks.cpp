/*
 * Keeps two duplicate-free lists of texts, one to resume a stream's tasks and one to suspend them.
 */
#include "keelbase/stream/StreamTasks.hpp"

#include <algorithm>

namespace Keelbase {

namespace {

void addOnce(std::vector<std::string>& list, const std::string& text) {
    if (!text.empty() && std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

void removeEvery(std::vector<std::string>& list, const std::string& text) {
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
}

}  // namespace

void StreamTasks::add(const std::string& subscription, const std::string& cancellation) {
    addOnce(resume, subscription);
    // The lists don't pair up by position: two subscriptions sharing one cancellation leave two
    // texts in `resume` and one in `suspend`.
    addOnce(suspend, cancellation);
}

void StreamTasks::remove(const std::string& subscription, const std::string& cancellation) {
    removeEvery(resume, subscription);
    removeEvery(suspend, cancellation);
}

}  // namespace Keelbase
