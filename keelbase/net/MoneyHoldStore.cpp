/*
 * Keeps holds as one JSON object per account, whose "holds" array has an entry for each hold. load
 * and save reach the same file through fileOf, and neither touches the disk for an empty account.
 * The keys save writes are the ones load looks up, so a key renamed on one side is lost on
 * reading. Reading is lenient by entry but strict about the outer shape.
 */
#include "keelbase/net/MoneyHoldStore.hpp"

#include <system_error>

#include "platform/core/Log.hpp"
#include "platform/core/Status.hpp"
#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Value.hpp"

namespace Keelbase {

namespace {

constexpr const char* kFileName = "money-holds.json";
// Larger than the holds of any account could be; a bigger file is no store of ours.
constexpr std::size_t kReadLimit = 4u * 1024u * 1024u;

// Values stay JSON strings because showsEvidence compares them as text: "1.10" coming back as
// "1.1" would count as a moved fact.
platform::Value markValue(const MoneyMark& mark) {
    platform::ValueObject object;
    for (const auto& [fact, value] : mark) object.set(fact, platform::Value(value));
    return platform::Value(std::move(object));
}

// No mark and an empty mark stay distinct: a missing "before" gives nullopt, which showsEvidence
// cannot compare, while {} gives an empty mark, against which any fact counts as new.
std::optional<MoneyMark> markOf(const platform::Value* value) {
    if (!value || !value->object()) return std::nullopt;
    MoneyMark mark;
    // A fact that is not a string is skipped alone: {"a":"1","b":2} gives a mark with only a.
    for (const auto& [fact, text] : *value->object())
        if (const auto* s = text.string()) mark[fact] = *s;
    return mark;
}

std::string textOf(const platform::Value& entry, std::string_view key) {
    const auto* found = entry.find(key);
    return found && found->string() ? *found->string() : std::string();
}

}  // namespace

MoneyHoldStore::MoneyHoldStore(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::filesystem::path MoneyHoldStore::folder() const {
    return (dataFolder_.empty() ? platform::Folders::dataDirectory() : dataFolder_) / "accounts";
}

std::filesystem::path MoneyHoldStore::fileOf(std::string_view account) const {
    // The account's own folder, named so that the login does not show in it.
    return folder() / platform::Digest::sha256Hex(account) / kFileName;
}

std::vector<KeptMoneyHold> MoneyHoldStore::load(std::string_view account) const {
    std::vector<KeptMoneyHold> holds;
    if (account.empty()) return holds;
    const auto file = fileOf(account);
    (void)platform::AtomicFile::removeStaleTemporaries(file);
    std::string error;
    const auto text = platform::AtomicFile::read(file, &error, {.maxBytes = kReadLimit, .mode = 0600});
    // An absent text without an error is silent and simply means no holds.
    if (!text) {
        if (!error.empty()) platform::log(platform::LogLevel::Error, "the money holds could not be read: " + error);
        return holds;
    }
    const auto parsed = platform::json::parse(*text);
    const auto* list = parsed ? parsed->find("holds") : nullptr;
    // Catches invalid JSON, a missing "holds" and one that is not an array; an empty array passes.
    // Moving the file matters because the next save writes to the same path.
    if (!list || !list->array()) {
        platform::log(platform::LogLevel::Error, "the money holds are no store of ours; kept aside");
        (void)platform::AtomicFile::moveAside(file, "unreadable");
        return holds;
    }
    for (const auto& entry : *list->array()) {
        KeptMoneyHold hold;
        hold.concern = textOf(entry, "concern");
        hold.set = textOf(entry, "set");
        hold.name = textOf(entry, "name");
        hold.path = textOf(entry, "path");
        hold.before = markOf(entry.find("before"));
        // Without a number sentAt stays 0, so MoneyHolds::answered reckons the hold's age from
        // 1970.
        if (const auto* at = entry.find("sentAt"); at && at->number()) hold.sentAt = at->toDouble();
        // textOf gives an empty string for a missing or mistyped concern, so that entry is dropped
        // and the rest still load.
        if (!hold.concern.empty()) holds.push_back(std::move(hold));
    }
    return holds;
}

bool MoneyHoldStore::save(std::string_view account, const std::vector<KeptMoneyHold>& holds) const {
    if (account.empty()) return false;
    const auto file = fileOf(account);
    std::error_code ec;
    if (holds.empty()) {
        // Removing a file that is not there sets no error, so saving no holds twice returns true
        // both times.
        std::filesystem::remove(file, ec);
        return !ec;
    }
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        platform::log(platform::LogLevel::Error, "the money holds could not be kept: " + ec.message());
        return false;
    }
    // Also narrows a folder that already existed; a refusal here does not stop the save.
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
    platform::Value::Array list;
    list.reserve(holds.size());
    for (const auto& hold : holds) {
        platform::ValueObject entry{{"concern", platform::Value(hold.concern)},
                                    {"set", platform::Value(hold.set)},
                                    {"name", platform::Value(hold.name)},
                                    {"path", platform::Value(hold.path)},
                                    {"sentAt", platform::Value(hold.sentAt)}};
        if (hold.before) entry.set("before", markValue(*hold.before));
        list.emplace_back(std::move(entry));
    }
    const auto text = platform::json::serialize(platform::Value(platform::ValueObject{{"holds", platform::Value(std::move(list))}}));
    // MoneyHolds::keepOnDisk ignores this result, so a failed write leaves its holds in memory
    // unchanged.
    return platform::reportFailure(platform::AtomicFile::write(file, text, 0600), "keep the money holds");
}

}  // namespace Keelbase
