#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Keelbase {

// What a money action would change, as a screen (or a source of the
// program's) shows it: facts by name, such as a coin's balance in an account,
// an order's state, the ids of a pair's orders.
using MoneyMark = std::map<std::string, std::string>;

// One hold as it outlives the run: what it concerns, the row it sent, the
// mark of what it would change from when it sent, and when.
struct KeptMoneyHold {
    std::string concern;
    std::string set;
    std::string name;
    std::string path;
    std::optional<MoneyMark> before;
    // Seconds since 1970.
    double sentAt = 0;

    bool operator==(const KeptMoneyHold&) const = default;
};

// The holds of each account on disk, beside the account's other stores in
// the data folder ("accounts/<digest of the account>/money-holds.json", 0600),
// written whole through a temporary file and a rename, so a crash leaves the
// holds before or after a change, never a mix. They name no secret: no
// token, code or password, nor the account in clear.
class MoneyHoldStore {
public:
    // The store under `dataFolder` (the program's data folder by default).
    explicit MoneyHoldStore(std::filesystem::path dataFolder = {});

    // The account's holds; none for an account with none, or a file that
    // cannot be read (kept aside to be looked at).
    std::vector<KeptMoneyHold> load(std::string_view account) const;
    // Replaces the account's holds; none removes its file. False when the
    // disk refused (the holds stay this run's).
    bool save(std::string_view account, const std::vector<KeptMoneyHold>& holds) const;

    std::filesystem::path fileOf(std::string_view account) const;

private:
    std::filesystem::path folder() const;
    std::filesystem::path dataFolder_;
};

}  // namespace Keelbase
