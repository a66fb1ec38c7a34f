/*
 * Turns JSON colour files into maps from name to resolved descriptor, and keeps one map per light
 * or dark mode for the life of the cache. A request first looks for a published pointer; failing
 * that, it takes the lock, reads and parses the file, stores the map and publishes it. The
 * inspection table is built from those maps and published in the same way. A file that cannot be
 * read or parsed publishes no map, so the next request tries again.
 */
#include "keelbase/foundation/ThemeColorConfiguration.hpp"

#include "platform/core/AppContext.hpp"
#include "platform/foundation/AtomicFile.hpp"

#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

#include "keelbase/foundation/EXBundle.hpp"
#include "platform/foundation/Json.hpp"

namespace Keelbase {

namespace {

bool isBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Strips blanks and line breaks, ASCII and the few Unicode ones a hand-edited
// file might carry (no-break space, line and paragraph separators, ideographic space).
std::string withoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isBlankByte(text[i])) continue;
        auto rest = text.substr(i);
        if (rest.starts_with("\xC2\xA0") || rest.starts_with("\xC2\x85")) {
            // The loop's own ++i skips the second byte of the pair; the three-byte case below
            // relies on it too.
            ++i;
            continue;
        }
        if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9") || rest.starts_with("\xE3\x80\x80")) {
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Absent and null both give nothing and are acceptable; a value of another type also raises the
// flag. The flag is not cleared here, so a caller can read several keys and test it once.
std::optional<std::string> optionalText(const platform::Value& entry, std::string_view key, bool& bad) {
    auto value = entry.find(key);
    if (!value || value->isNull()) return std::nullopt;
    if (!value->isString()) {
        bad = true;
        return std::nullopt;
    }
    return *value->string();
}

// Loaded once per run; colours handed out are shared, so they outlive it.
struct ThemeColorConfigurationCache {
    std::mutex lock;
    // Index 0 is light and 1 is dark. The slots only point at maps; the vectors below own them
    // through unique_ptr, so a growing vector does not move a map that callers hold by reference.
    std::atomic<const ColorConfiguration*> slots[2] = {nullptr, nullptr};
    std::vector<std::unique_ptr<ColorConfiguration>> loaded;
    std::atomic<const LookinColorAliasTable*> alias{nullptr};
    std::vector<std::unique_ptr<LookinColorAliasTable>> aliasTables;
};

ThemeColorConfigurationCache& cache() {
    return platform::AppContext::current().get<ThemeColorConfigurationCache>();
}

const ColorConfiguration& emptyConfiguration() {
    static const ColorConfiguration empty;
    return empty;
}

}  // namespace

// Example: " #33 66 99" becomes "336699", then "FF336699", which gives red 0.2, green 0.4, blue
// 0.6 and alpha 1. The "#" is removed before the "0x", so "#0x336699" reads the same, while
// "0x#336699" gives null.
ThemeColor colorFromText(std::string_view text) {
    std::string digits = withoutBlanks(text);
    std::string_view rest = digits;
    if (rest.starts_with('#')) rest.remove_prefix(1);
    if (rest.starts_with("0X") || rest.starts_with("0x")) rest.remove_prefix(2);
    if (rest.empty()) return nullptr;
    std::string upper(rest);
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.size() == 6) upper = "FF" + upper;
    if (upper.size() != 8) return nullptr;
    std::string_view number = upper;
    bool negative = false;
    if (number.starts_with('+') || number.starts_with('-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    std::uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value, 16);
    // Parsing must use up the whole text: from_chars stops quietly at the first character that is
    // not a hexadecimal digit. Eight digits at most fit 32 bits, so overflow cannot occur.
    if (ec != std::errc() || ptr != number.data() + number.size() || number.empty()) return nullptr;
    if (negative) value = 0u - value;
    auto channel = [value](int shift) { return static_cast<double>((value >> shift) & 0xFF) / 255.0; };
    return platform::UIColor::colorWithRed(channel(16), channel(8), channel(0), channel(24));
}

std::optional<double> alphaFromText(std::string_view text) {
    // from_chars takes no leading plus, so it is removed by hand; a second sign is then refused,
    // as in "+-0". Blanks are not stripped here, unlike in colour texts, so " 0.5" gives nothing.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('+') || text.starts_with('-')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    // Written as a negated range test so that NaN, which from_chars can read, is refused as well.
    if (!(value >= 0.0 && value <= 1.0)) return std::nullopt;
    return value;
}

// Must run again after a change to the text fields, since the getters return only what was stored
// here. Alpha comes first because the colour needs it; it is not applied to the list.
void UIColorExDescriptor::resolve() {
    alpha_ = alphaValue ? alphaFromText(*alphaValue) : std::nullopt;
    color_ = colorValue ? colorFromText(*colorValue) : nullptr;
    if (color_ && alpha_) color_ = color_->withAlphaComponent(*alpha_);
    colors_.reset();
    if (colorsValue) {
        ThemeColorList list;
        for (const auto& text : *colorsValue) {
            // Unreadable items are dropped, so the list can be shorter than colorsValue and
            // positions need not correspond. If all are unreadable, the result is an empty list,
            // not an absent one.
            if (auto c = colorFromText(text)) list.push_back(std::move(c));
        }
        colors_ = std::move(list);
    }
}

// Writes the source texts, not the resolved values, so a colour text that could not be read is
// still written out unchanged.
std::string UIColorExDescriptor::encode() const {
    platform::Value::Object object;
    if (category) object.set("category", *category);
    object.set("name", name);
    if (desc) object.set("desc", *desc);
    if (colorValue) object.set("color", *colorValue);
    if (colorsValue) {
        platform::Value::Array list;
        for (const auto& text : *colorsValue) list.emplace_back(text);
        object.set("colors", platform::Value(std::move(list)));
    }
    if (alphaValue) object.set("alpha", *alphaValue);
    if (version) object.set("version", *version);
    return platform::json::serialize(platform::Value(std::move(object)));
}

// A wrong JSON shape or type in one entry rejects the whole file. A colour or alpha string that
// does not read is no such error: the entry stays, without that value.
std::optional<ColorConfiguration> parseColorConfiguration(std::string_view json) {
    auto root = platform::json::parse(json);
    if (!root || !root->isArray()) return std::nullopt;
    ColorConfiguration map;
    for (const auto& entry : *root->array()) {
        if (!entry.isObject()) return std::nullopt;
        auto descriptor = std::make_shared<UIColorExDescriptor>();
        auto name = entry.find("name");
        if (!name || !name->isString()) return std::nullopt;
        descriptor->name = *name->string();
        bool bad = false;
        descriptor->category = optionalText(entry, "category", bad);
        descriptor->desc = optionalText(entry, "desc", bad);
        descriptor->colorValue = optionalText(entry, "color", bad);
        descriptor->alphaValue = optionalText(entry, "alpha", bad);
        descriptor->version = optionalText(entry, "version", bad);
        if (auto colors = entry.find("colors"); colors && !colors->isNull()) {
            if (!colors->isArray()) return std::nullopt;
            std::vector<std::string> texts;
            for (const auto& item : *colors->array()) {
                if (!item.isString()) return std::nullopt;
                texts.push_back(*item.string());
            }
            descriptor->colorsValue = std::move(texts);
        }
        if (bad) return std::nullopt;
        // Has to happen before insertion, because the map holds pointers to const descriptors.
        descriptor->resolve();
        // Copied out first, since the descriptor is moved away in the next statement.
        auto key = descriptor->name;
        map.insert_or_assign(std::move(key), std::move(descriptor));
    }
    return map;
}

const ColorConfiguration& configuartion(UIColorEx::Color mode) {
    auto resolved = mode.resolved();
    auto& c = cache();
    auto& slot = c.slots[resolved == UIColorEx::Color::dark ? 1 : 0];
    // The acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees the finished map, without locking.
    if (auto loaded = slot.load(std::memory_order_acquire)) return *loaded;

    std::lock_guard lock(c.lock);
    // Another thread may have loaded the map while this one waited for the lock; without this
    // second look the file would be read twice.
    if (auto loaded = slot.load(std::memory_order_acquire)) return *loaded;
    auto path = EXThemeBundle().path("EXThemeColor" + resolved.description(), "json", "Color");
    if (!path) return emptyConfiguration();
    auto bytes = platform::AtomicFile::read(*path);
    if (!bytes) return emptyConfiguration();
    auto parsed = parseColorConfiguration(*bytes);
    if (!parsed) return emptyConfiguration();
    c.loaded.push_back(std::make_unique<ColorConfiguration>(std::move(*parsed)));
    // Published last, once the vector owns the map.
    slot.store(c.loaded.back().get(), std::memory_order_release);
    return *c.loaded.back();
}

const LookinColorAliasTable& LookinColorAlias() {
    auto& c = cache();
    if (auto table = c.alias.load(std::memory_order_acquire)) return *table;
    auto table = std::make_unique<LookinColorAliasTable>();
    for (auto mode : UIColorEx::Color::allCases()) {
        auto prefix = mode.description();
        std::map<std::string, ThemeColor> inner;
        // Runs without the lock, because configuartion() may take the same mutex, which is not
        // recursive. Two threads may therefore both build a table.
        for (const auto& [name, descriptor] : configuartion(mode)) {
            // Entries without a single readable colour, such as those holding just a "colors"
            // list, are left out.
            if (!descriptor->color()) continue;
            // With mode text "Light", an entry "title" without a description is filed as "title"
            // in the inner map under "Light", and also as "Light title" at the top level.
            auto alias = descriptor->desc ? "\xE2\x98\x85 " + name + " [" + *descriptor->desc + "]" : name;
            inner[alias] = descriptor->color();
            (*table)[prefix + " " + alias] = descriptor->color();
        }
        (*table)[prefix] = std::move(inner);
    }
    std::lock_guard lock(c.lock);
    // The first table stored wins; a thread that finishes later drops its own, so callers share
    // one table.
    if (auto built = c.alias.load(std::memory_order_acquire)) return *built;
    c.aliasTables.push_back(std::move(table));
    c.alias.store(c.aliasTables.back().get(), std::memory_order_release);
    return *c.aliasTables.back();
}

}  // namespace Keelbase
