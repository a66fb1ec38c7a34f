#include "tests/journeys/ScreenChecks.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/graphics/CGContext.hpp"

#include "platform/ui/UIView.hpp"

namespace journey {

ScreenChecks::ScreenChecks() = default;

ScreenChecks::~ScreenChecks() {
    stopListening();
}

void ScreenChecks::listen() {
    if (listening_) return;
    listening_ = true;
    previous_ = platform::setLogSink([this](platform::LogLevel level, std::string_view line) {
        // A presentation the platform refused is a screen the person never got.
        if (line.starts_with("layout:") || line.starts_with("constraints:") ||
            line.starts_with("refused to present")) {
            std::lock_guard lock(mutex_);
            if (layout_.size() < 200) layout_.emplace_back(line);
        }
        if (level >= platform::LogLevel::Warning || std::getenv("JOURNEY_LOG")) {
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fputc('\n', stderr);
        }
    });
}

void ScreenChecks::stopListening() {
    if (!listening_) return;
    listening_ = false;
    platform::setLogSink(std::move(previous_));
}

namespace {

// JOURNEY_FAULT_SHOTS=<folder> keeps the picture of each fault's screen with its view outlined.
void keepFaultShot(const ScreenFault& fault, const ScreenPicture& picture, std::size_t number) {
    const char* folder = std::getenv("JOURNEY_FAULT_SHOTS");
    if (!folder) return;
    auto pixels = picture.pixels;
    auto context = platform::CGContext::createWithData(reinterpret_cast<std::uint8_t*>(pixels.data()), picture.width,
                                                       picture.height, picture.width * 4, picture.scale);
    if (!context) return;
    context->setStrokeColor(1, 0, 0.6, 1);
    context->stroke(fault.frame.insetBy(-1, -1), 2);
    std::string name = std::to_string(number) + "-" + fault.rule + ".png";
    std::replace(name.begin(), name.end(), ' ', '-');
    const auto png = context->pngData();
    std::ofstream(std::filesystem::path(folder) / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::fprintf(stderr, "fault shot %s at %.0f,%.0f %.0fx%.0f: %s\n", name.c_str(), fault.frame.origin.x,
                 fault.frame.origin.y, fault.frame.size.width, fault.frame.size.height, fault.line().c_str());
}

}  // namespace

const std::set<std::string>& ScreenChecks::rulesBeingMended() {
    // A new rule that finds faults on the program's screens may stand here
    // while they are mended one by one: until its last is mended its faults
    // are counted and said, not failed, and it leaves for good with its last.
    // Every rule is held today.
    static const std::set<std::string> rules{};
    return rules;
}

void ScreenChecks::look(const ShownScreen& screen, const ScreenPicture& picture) {
    TextsRead read;
    auto found = audit_.run(screen, picture, &read);
    std::lock_guard lock(mutex_);
    labelsShown_ += read.shown;
    labelsRead_ += read.read;
    ++looks_;
    for (auto& fault : found) {
        // Once each: a screen looked at before every tap shows the same fault each time.
        const std::string key = fault.rule + "\n" + fault.screen + "\n" + fault.view + "\n" + fault.text;
        if (!seen_.insert(key).second) continue;
        keepFaultShot(fault, picture, found_.size() + 1);
        found_.push_back(std::move(fault));
    }
}

std::vector<std::string> ScreenChecks::problems() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> all;
    std::set<std::string> once;
    for (const auto& line : layout_)
        if (once.insert(line).second) all.push_back(line);
    for (const auto& fault : found_)
        if (!known_.holds(test_, fault) && !rulesBeingMended().contains(fault.rule)) all.push_back(fault.line());
    // A fault that comes and goes with the timing of a run (a price cut at one
    // update and not the next) may miss a run: an entry not met is said, not failed.
    for (const auto& entry : known_.unmet(test_, found_))
        std::fprintf(stderr,
                     "KnownScreenFaults.txt:%d is not met by this run; once mended, remove it (%s on %s: %s \"%s\")\n",
                     entry.line, entry.rule.c_str(), entry.screen.c_str(), entry.view.c_str(), entry.text.c_str());
    for (const auto& line : known_.malformed()) all.push_back("KnownScreenFaults.txt:" + line + " is no entry");
    return all;
}

std::vector<ScreenFault> ScreenChecks::faults() const {
    std::lock_guard lock(mutex_);
    std::vector<ScreenFault> failing;
    for (const auto& fault : found_)
        if (!rulesBeingMended().contains(fault.rule)) failing.push_back(fault);
    return failing;
}

std::map<std::string, std::size_t> ScreenChecks::beingMended() const {
    std::lock_guard lock(mutex_);
    std::map<std::string, std::size_t> count;
    for (const auto& fault : found_)
        if (rulesBeingMended().contains(fault.rule)) ++count[fault.rule];
    return count;
}

}  // namespace journey
