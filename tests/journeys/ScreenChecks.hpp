#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/graphics/Geometry.hpp"
#include "tests/journeys/KnownScreenFaults.hpp"
#include "tests/journeys/ScreenAudit.hpp"

namespace platform {
class UIView;
}  // namespace platform

namespace journey {

// What a person must never meet on a screen: a layout the engine could not
// satisfy, and everything the screen audit finds in the views and pixels of
// each screen looked at. Faults of the known list are kept apart until their
// mends.
class ScreenChecks {
public:
    ScreenChecks();
    ~ScreenChecks();
    ScreenChecks(const ScreenChecks&) = delete;
    ScreenChecks& operator=(const ScreenChecks&) = delete;

    // Takes the layout warnings of the log from now on.
    void listen();
    void stopListening();

    // Audits a screen as shown; what it finds is kept (once each) for `problems`.
    void look(const ShownScreen& screen, const ScreenPicture& picture);
    // The same for a set of text views alone, on a screen of no name.
    void look(const std::vector<std::shared_ptr<platform::UIView>>& texts, const ScreenPicture& picture);

    // Everything found so far that the known list does not hold, layout
    // warnings first, then lines of the list that are no entry.
    std::vector<std::string> problems() const;
    // Every audit fault found so far, known or not, in the order found.
    std::vector<ScreenFault> faults() const;
    // The test whose known faults are expected ("Suite.Name"); set before its end.
    void setTest(std::string name) { test_ = std::move(name); }
    const std::string& test() const { return test_; }

    // The contrast ratio of two colours (0xRRGGBB), 1 to 21.
    static double contrast(std::uint32_t rgb1, std::uint32_t rgb2) { return ScreenAudit::contrast(rgb1, rgb2); }
    // True for a text that reads as a type's name ("EXOTCHomeContainerVc").
    static bool looksLikeClassName(const std::string& text) { return ScreenAudit::looksLikeClassName(text); }
    bool isLookupKey(const std::string& text) const { return audit_.isLookupKey(text); }
    const ScreenAudit& audit() const { return audit_; }
    // How much of each look the audit's second reader reads.
    void setReaderReach(ReaderReach reach) { audit_.setReaderReach(reach); }
    // Over every look so far: the labels painted on the screen, those read, and the looks.
    long labelsPainted() const { return labelsPainted_; }
    long labelsRead() const { return labelsRead_; }
    long looks() const { return looks_; }

private:
    ScreenAudit audit_;
    KnownScreenFaults known_;
    std::string test_;
    mutable std::mutex mutex_;
    std::vector<std::string> layout_;
    std::vector<ScreenFault> found_;
    std::set<std::string> seen_;
    platform::LogSink previous_;
    bool listening_ = false;
    long labelsPainted_ = 0, labelsRead_ = 0, looks_ = 0;
};

}  // namespace journey
