/*
 * Checks how network link files become a NetworkStatus and how changes of that status are
 * announced. The mapping test writes its own link folders, so the machine's real network plays no
 * part. The override test works on the shared Reachability and the default center, both
 * process-wide, so it fixes a known status first and clears the override at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/TestSupport.hpp"

using namespace platform;

namespace {

// Lays out one link the way Linux does under /sys/class/net: a folder with the files operstate and
// carrier. The streams are temporaries, closed at the end of their statements, so the files are
// complete before they are read.
void addLink(const std::filesystem::path& root, const std::string& name, const std::string& state,
             const std::string& carrier = "1") {
    std::filesystem::create_directories(root / name);
    std::ofstream(root / name / "operstate") << state << "\n";
    std::ofstream(root / name / "carrier") << carrier << "\n";
}

}  // namespace

TEST(Reachability, SystemLinksMapToThePlatformStatuses) {
    struct Row {
        std::vector<std::tuple<std::string, std::string, std::string>> links;
        NetworkStatus expected;
    };
    // The rows fix these rules: lo never counts, eth0 counts as WiFi, and WiFi wins over WWAN in
    // whatever order the links were made. An "unknown" state counts as up only with carrier 1, as
    // ppp0 against eth0 shows.
    const std::vector<Row> rows = {
        {{{"lo", "unknown", "1"}}, NetworkStatus::NotReachable},
        {{{"lo", "unknown", "1"}, {"eth0", "up", "1"}}, NetworkStatus::ReachableViaWiFi},
        {{{"wlan0", "down", "0"}, {"wwan0", "up", "1"}}, NetworkStatus::ReachableViaWWAN},
        {{{"wwan0", "up", "1"}, {"wlan0", "up", "1"}}, NetworkStatus::ReachableViaWiFi},
        {{{"ppp0", "unknown", "1"}}, NetworkStatus::ReachableViaWWAN},
        {{{"eth0", "unknown", "0"}}, NetworkStatus::NotReachable},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A new folder for each row, or links of earlier rows would add to the result.
        const auto dir = testsupport::makeTempDir("net");
        for (const auto& [name, state, carrier] : rows[i].links) addLink(dir, name, state, carrier);
        EXPECT_EQ(Reachability::readSystemStatus(dir.string()), rows[i].expected) << "row " << i;
    }
    EXPECT_EQ(Reachability::readSystemStatus("/nonexistent"), NetworkStatus::NotReachable);
}

TEST(Reachability, StatusTexts) {
    EXPECT_EQ(Reachability::statusText(NetworkStatus::ReachableViaWiFi), "WIFI");
    EXPECT_EQ(Reachability::statusText(NetworkStatus::ReachableViaWWAN), "WWAN");
    EXPECT_EQ(Reachability::statusText(NetworkStatus::NotReachable), "NONE");
}

TEST(Reachability, OverrideChangesPostOncePerChange) {
    auto& reach = Reachability::shared();
    // Set before the observer exists, so this change is not recorded and the next override is
    // certain to be a change.
    reach.setOverride(NetworkStatus::ReachableViaWiFi);
    std::vector<NetworkStatus> seen;
    auto token = NotificationCenter::defaultCenter().addObserver(
        Reachability::kChangedNotification, nullptr, [&](const Notification& n) {
            if (auto* s = n.info<NetworkStatus>("status")) seen.push_back(*s);
        });
    // Four calls, two posts: repeating the same status and refreshing it change nothing.
    reach.setOverride(NetworkStatus::NotReachable);
    reach.setOverride(NetworkStatus::NotReachable);
    reach.refresh();
    reach.setOverride(NetworkStatus::ReachableViaWWAN);
    EXPECT_EQ(seen, (std::vector<NetworkStatus>{NetworkStatus::NotReachable, NetworkStatus::ReachableViaWWAN}));
    EXPECT_FALSE(reach.currentStatus() == NetworkStatus::NotReachable);
    // This may post once more while the token is alive. That does no harm, as seen was declared
    // earlier and so outlives the token.
    reach.setOverride(std::nullopt);
}
