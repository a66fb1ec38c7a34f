/*
 * Files regions under the initial of their name and answers searches over them. Names are first
 * turned into Latin letters without accents, so a Chinese name is filed by its Latin reading.
 * RegionSearchIndex prepares upper-case names and initials once, which leaves a search with plain
 * text comparison. A region whose name gives no initial appears neither in the groups nor in
 * search results.
 */
#include "tradehall/base/kit/region/RegionVM.hpp"

#include <mutex>
#include <unordered_map>

#include "platform/foundation/StringTransform.hpp"

namespace Tradehall {

namespace {

// The order matters: NFD splits an accented letter into letter and mark, and only then can the
// mark be removed. "中国" becomes "zhong guo", and so falls under Z.
constexpr const char* kLatinRules = "Han-Latin; NFD; [:Nonspacing Mark:] Remove; NFC";

std::string initialFromLatin(const std::string& latin) {
    if (latin.empty()) return {};
    const unsigned char first = static_cast<unsigned char>(latin.front());
    if (first >= 0x80) return {};  // not a Latin capital after the transform
    const char upper = static_cast<char>(first >= 'a' && first <= 'z' ? first - 32 : first);
    // "@" comes directly before "A" in ASCII, so a name of "@" passes and gets a group of its own.
    // A digit such as "1" lies lower and gives no initial.
    if (upper < '@' || upper > 'Z') return {};
    return std::string(1, upper);
}

// Built once, at first use. It may be null, and initialOf then works on the name as it stands.
const platform::StringTransform* latinTransform() {
    static const std::unique_ptr<platform::StringTransform> transform = platform::StringTransform::create(kLatinRules);
    return transform.get();
}

// The member pointer lets one loop serve both names. Regions are added to what `groups` already
// holds; nothing is cleared.
const RegionGroups& groupBy(RegionGroups& groups, const std::vector<RegionEntity>& regions,
                            std::string RegionEntity::*name) {
    for (const auto& region : regions) {
        const auto initial = RegionVM::initialOf(region.*name);
        if (!initial.empty()) groups[initial].push_back(region);
    }
    return groups;
}

}  // namespace

// Remembers each name's initial, an empty one included, so the transform runs once per name. The
// lock guards the map and is held during the transform as well.
std::string RegionVM::initialOf(const std::string& name) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::string> known;
    std::lock_guard lock(mutex);
    if (auto it = known.find(name); it != known.end()) return it->second;
    const auto* transform = latinTransform();
    std::string initial = initialFromLatin(transform ? transform->apply(name) : name);
    known.emplace(name, initial);
    return initial;
}

std::string RegionVM::initialOfUncached(const std::string& name) {
    auto transform = platform::StringTransform::create(kLatinRules);
    return initialFromLatin(transform ? transform->apply(name) : name);
}

const RegionGroups& RegionVM::groupByCnName(const std::vector<RegionEntity>& regions) {
    return groupBy(arr, regions, &RegionEntity::cnName);
}

const RegionGroups& RegionVM::groupByEnName(const std::vector<RegionEntity>& regions) {
    return groupBy(arr, regions, &RegionEntity::enName);
}

// Works on UTF-8 bytes: "É" is C3 89 and becomes C3 A9, "é". Letters outside ASCII and this block
// stay as they are, and the length never changes.
std::string regionNameLower(const std::string& name) {
    std::string out = name;
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00C0..U+00DE but the multiplication sign: the capital's small letter is 0x20 on.
            auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return out;
}

std::string regionNameUpper(const std::string& name) {
    std::string out = name;
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            auto next = static_cast<unsigned char>(out[i + 1]);
            // The way back: "é", C3 A9, becomes C3 89. B7 is the division sign, and "ÿ" at BF is
            // left out because its capital lies outside this block.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return out;
}

// Rows are stored in the order of the groups, which search relies on. `han` must be the one the
// groups were made with, or the initials would not match them.
RegionSearchIndex::RegionSearchIndex(const RegionGroups& all, bool han) : han_(han) {
    for (const auto& [initial, regions] : all) {
        for (const auto& region : regions) {
            Row row{region, regionNameUpper(region.enName), RegionVM::initialOf(han ? region.cnName : region.enName)};
            rows_.push_back(std::move(row));
        }
    }
    std::map<std::string, std::size_t> sizes;
    for (const auto& row : rows_) ++sizes[row.initial];
    // The size of the full group is the most a search can find under that initial, so one reserve
    // is enough.
    for (auto& row : rows_) row.groupSize = sizes[row.initial];
}

RegionGroups RegionSearchIndex::search(const std::string& text) const {
    RegionGroups out;
    // Rows come in initial order, so each group is appended at the end once.
    auto group = out.end();
    // A name matches in any case: a person types "Germany" as often as "GERMANY".
    const auto upperText = regionNameUpper(text);
    for (const auto& row : rows_) {
        const auto& e = row.entity;
        // Chinese names are matched as typed and English ones in upper case. The dialling code is
        // matched in both, so typing "4" finds every code with a 4 in it.
        const bool hit =
            han_ ? e.cnName.find(text) != std::string::npos || e.dialingCode.find(text) != std::string::npos
                 : row.upper.find(upperText) != std::string::npos || e.dialingCode.find(text) != std::string::npos;
        if (!hit || row.initial.empty()) continue;
        // A group is made only at its first hit, so the result has no empty sections.
        if (group == out.end() || group->first != row.initial) {
            group = out.try_emplace(out.end(), row.initial);
            group->second.reserve(row.groupSize);
        }
        group->second.push_back(e);
    }
    return out;
}

}  // namespace Tradehall
