/*
 * Keeps text as one UTF-8 string and its attributes as a list of runs counted in UTF-16 units. The
 * run lengths add up to length_, no run is empty and neighbouring runs differ; comparison and
 * appending rely on this. An attribute edit clips its range, splits runs at both ends, changes the
 * runs between and coalesces. A text edit goes through replace, which first widens the range to
 * whole characters, or through append, which touches only the seam. Both must keep text_, runs_
 * and length_ in step.
 */
#include "platform/text/NSAttributedString.hpp"

#include <algorithm>

#include "platform/foundation/TextUnits.hpp"

namespace platform {
namespace {

// Two nulls are equal by the pointer test, a null and a colour are not. Otherwise the values
// decide, so equal colours held in separate objects do not keep two runs apart.
bool sameColor(const std::shared_ptr<UIColor>& a, const std::shared_ptr<UIColor>& b) {
    if (a == b) return true;
    return a && b && a->isEqual(*b);
}

bool sameFont(const std::shared_ptr<UIFont>& a, const std::shared_ptr<UIFont>& b) {
    if (a == b) return true;
    return a && b && a->isEqual(*b);
}

// The UTF-8 offset of a UTF-16 index, moved back to the start of a
// character that the index splits.
std::size_t byteOffsetFloor(std::string_view text, std::size_t index16) {
    // Ends at index 0 at the latest, before --i could wrap around. In "a😀b" the emoji holds units
    // 1 and 2, so index 2 has no byte offset of its own and gives byte 1.
    for (std::size_t i = index16;; --i) {
        if (auto o = TextUnits::utf8Offset(text, i)) return *o;
        if (i == 0) return 0;
    }
}

// The same, moved forward to the end of the split character.
std::size_t byteOffsetCeil(std::string_view text, std::size_t index16) {
    const std::size_t len = TextUnits::utf16Length(text);
    // In "a😀b" index 2 moves on to 3, which is byte 5. An index past the end skips the loop and
    // gives the size of the text.
    for (std::size_t i = index16; i <= len; ++i)
        if (auto o = TextUnits::utf8Offset(text, i)) return *o;
    return text.size();
}

}  // namespace

// Presence decides, not the value: a kern of 0 or an underline style of none is set, so it
// overwrites. An absent member cannot clear anything; that takes remove().
void NSTextAttributes::merge(const NSTextAttributes& o) {
    if (o.font) font = o.font;
    if (o.foregroundColor) foregroundColor = o.foregroundColor;
    if (o.backgroundColor) backgroundColor = o.backgroundColor;
    if (o.kern) kern = o.kern;
    if (o.baselineOffset) baselineOffset = o.baselineOffset;
    if (o.paragraphStyle) paragraphStyle = o.paragraphStyle;
    if (o.underlineStyle) underlineStyle = o.underlineStyle;
    if (o.underlineColor) underlineColor = o.underlineColor;
    if (o.strikethroughStyle) strikethroughStyle = o.strikethroughStyle;
    if (o.strikethroughColor) strikethroughColor = o.strikethroughColor;
    if (o.link) link = o.link;
    // Merged entry by entry: a key both sides hold takes the new value, and the others stay.
    for (const auto& [k, v] : o.custom) custom[k] = v;
}

// Clears one built-in attribute. Entries in `custom` have no key in the enum and are left alone.
void NSTextAttributes::remove(NSAttributedStringKey key) {
    switch (key) {
        case NSAttributedStringKey::font:
            font.reset();
            break;
        case NSAttributedStringKey::foregroundColor:
            foregroundColor.reset();
            break;
        case NSAttributedStringKey::backgroundColor:
            backgroundColor.reset();
            break;
        case NSAttributedStringKey::kern:
            kern.reset();
            break;
        case NSAttributedStringKey::baselineOffset:
            baselineOffset.reset();
            break;
        case NSAttributedStringKey::paragraphStyle:
            paragraphStyle.reset();
            break;
        case NSAttributedStringKey::underlineStyle:
            underlineStyle.reset();
            break;
        case NSAttributedStringKey::underlineColor:
            underlineColor.reset();
            break;
        case NSAttributedStringKey::strikethroughStyle:
            strikethroughStyle.reset();
            break;
        case NSAttributedStringKey::strikethroughColor:
            strikethroughColor.reset();
            break;
        case NSAttributedStringKey::link:
            link.reset();
            break;
    }
}

// A member set to its neutral value, such as a kern of 0, still counts as an attribute, so the
// result is false.
bool NSTextAttributes::empty() const {
    return *this == NSTextAttributes{};
}

// Decides which runs coalesce() may join. Fonts and colours compare by value, custom entries by
// pointer. An absent paragraph style differs from a default one that is set, so such runs stay
// separate.
bool NSTextAttributes::operator==(const NSTextAttributes& o) const {
    return sameFont(font, o.font) && sameColor(foregroundColor, o.foregroundColor) &&
           sameColor(backgroundColor, o.backgroundColor) && kern == o.kern && baselineOffset == o.baselineOffset &&
           paragraphStyle == o.paragraphStyle && underlineStyle == o.underlineStyle &&
           sameColor(underlineColor, o.underlineColor) && strikethroughStyle == o.strikethroughStyle &&
           sameColor(strikethroughColor, o.strikethroughColor) && link == o.link && custom == o.custom;
}

// length_ counts text_ after its repair, not the argument, which works because text_ is declared
// before length_ and so initialised first. Empty text gets no run, and its attributes are dropped.
NSAttributedString::NSAttributedString(std::string_view text, const NSTextAttributes& attributes)
    : text_(TextUnits::toValidUtf8(text)), length_(TextUnits::utf16Length(text_)) {
    if (length_ > 0) runs_.push_back({length_, attributes});
}

// Compares against the room left instead of adding location and length, so a huge length cannot
// overflow. With a length of 5, {3, 10} becomes {3, 2} and {9, 1} becomes {5, 0}.
NSRange NSAttributedString::clip(NSRange r) const {
    if (r.location > length_) return {length_, 0};
    return {r.location, std::min(r.length, length_ - r.location)};
}

std::pair<std::size_t, std::size_t> NSAttributedString::utf8Range(NSRange range) const {
    const NSRange r = clip(range);
    return {byteOffsetFloor(text_, r.location), byteOffsetCeil(text_, r.max())};
}

NSTextAttributes NSAttributedString::attributesAtIndex(std::size_t index, NSRange* effectiveRange) const {
    std::size_t start = 0;
    for (const Run& run : runs_) {
        if (index < start + run.length) {
            if (effectiveRange) *effectiveRange = {start, run.length};
            return run.attributes;
        }
        start += run.length;
    }
    // Reached when the index is at or past the end, which includes any index into an empty string.
    if (effectiveRange) *effectiveRange = {NSNotFound, 0};
    return {};
}

void NSAttributedString::enumerateAttributes(NSRange range,
                                             const std::function<void(const NSTextAttributes&, NSRange)>& block) const {
    const NSRange r = clip(range);
    std::size_t start = 0;
    for (const Run& run : runs_) {
        // The overlap of this run with the range. Runs of 3 and 4 units with the range {2, 3} give
        // {2, 1} and then {3, 2}. The block gets a reference into runs_, so attributes it wants to
        // keep must be copied.
        const std::size_t s = std::max(start, r.location), e = std::min(start + run.length, r.max());
        if (s < e) block(run.attributes, {s, e - s});
        start += run.length;
        if (start >= r.max()) break;
    }
}

std::shared_ptr<NSAttributedString> NSAttributedString::attributedSubstringFromRange(NSRange range) const {
    auto out = std::make_shared<NSAttributedString>();
    const NSRange r = clip(range);
    const auto [b0, b1] = utf8Range(r);
    out->text_ = text_.substr(b0, b1 - b0);
    // Counted again from the bytes taken, since widening to whole characters can make the piece
    // longer than the range. In "a😀b" the range {2, 1} takes bytes 1 to 5, so the result has 2
    // units and its attributes are read from unit 1.
    out->length_ = TextUnits::utf16Length(out->text_);
    // Attributes follow the characters actually taken (a split pair is taken whole).
    const std::size_t from = *TextUnits::utf16Index(text_, b0);
    enumerateAttributes({from, out->length_}, [&](const NSTextAttributes& a, NSRange sub) {
        out->runs_.push_back({sub.length, a});
    });
    out->coalesce();
    return out;
}

// Comparing run by run is enough only because runs are kept coalesced: the same text with the same
// attributes then has one possible division into runs.
bool NSAttributedString::isEqualToAttributedString(const NSAttributedString& o) const {
    if (text_ != o.text_ || runs_.size() != o.runs_.size()) return false;
    for (std::size_t i = 0; i < runs_.size(); ++i)
        if (runs_[i].length != o.runs_[i].length || !(runs_[i].attributes == o.runs_[i].attributes)) return false;
    return true;
}

// With runs of 3 and 4 units, splitting at 5 gives 3, 2, 2 and returns 2. A position that already
// starts a run splits nothing, so no empty run arises, and the end of the text returns
// runs_.size(). Callers must coalesce() afterwards, as the two halves have equal attributes.
std::size_t NSAttributedString::splitAt(std::size_t at) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (start == at) return i;
        if (at < start + runs_[i].length) {
            Run tail{start + runs_[i].length - at, runs_[i].attributes};
            runs_[i].length = at - start;
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return i + 1;
        }
        start += runs_[i].length;
    }
    return runs_.size();
}

// Restores the run rules after an edit by dropping empty runs and joining equal neighbours. Each
// run is compared with the last one kept, so a whole series of equal runs ends up as one.
void NSAttributedString::coalesce() {
    std::vector<Run> out;
    for (Run& r : runs_) {
        if (r.length == 0) continue;
        if (!out.empty() && out.back().attributes == r.attributes)
            out.back().length += r.length;
        else
            out.push_back(std::move(r));
    }
    runs_ = std::move(out);
}

void NSAttributedString::replace(NSRange range, const NSAttributedString& with) {
    if (range.location > length_) return;
    // The runs and text of `with` are read after runs_ has been changed, so inserting a string
    // into itself needs a copy first.
    if (&with == this) {
        const NSAttributedString copy(with);
        return replace(range, copy);
    }
    // Whole characters only: a range that splits a surrogate pair takes all of it.
    const auto [b0, b1] = utf8Range(range);
    // Run positions must match the widened bytes, not the range asked for. Both lookups hold a
    // value because b0 and b1 lie on character boundaries.
    const std::size_t u0 = *TextUnits::utf16Index(text_, b0), u1 = *TextUnits::utf16Index(text_, b1);
    // The start is split before the end: a later split only adds runs after `first`, so that
    // position stays right. The other order would let the split at u0 shift `last`.
    const std::size_t first = splitAt(u0);
    const std::size_t last = splitAt(u1);
    runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(first), runs_.begin() + static_cast<std::ptrdiff_t>(last));
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(first), with.runs_.begin(), with.runs_.end());
    // b0 and b1 are offsets into the old text, so the new text is assembled in one expression
    // before text_ is assigned.
    text_ = text_.substr(0, b0) + with.text_ + text_.substr(b1);
    length_ = TextUnits::utf16Length(text_);
    coalesce();
}

// Replaces the whole attribute set, so whatever `attributes` lacks is lost in the range;
// addAttributes keeps it. The range is clipped but not widened to whole characters as replace()
// does.
void NSMutableAttributedString::setAttributes(const NSTextAttributes& attributes, NSRange range) {
    const NSRange r = clip(range);
    if (r.length == 0) return;
    const std::size_t a = splitAt(r.location), b = splitAt(r.max());
    for (std::size_t i = a; i < b; ++i) runs_[i].attributes = attributes;
    coalesce();
}

// Merges into each run separately, so a colour added across two fonts leaves both fonts in place.
// Runs that become equal are joined at the end.
void NSMutableAttributedString::addAttributes(const NSTextAttributes& attributes, NSRange range) {
    const NSRange r = clip(range);
    if (r.length == 0) return;
    const std::size_t a = splitAt(r.location), b = splitAt(r.max());
    for (std::size_t i = a; i < b; ++i) runs_[i].attributes.merge(attributes);
    coalesce();
}

// Runs that differed only in this attribute become equal once it is gone, hence the coalesce().
void NSMutableAttributedString::removeAttribute(NSAttributedStringKey key, NSRange range) {
    const NSRange r = clip(range);
    if (r.length == 0) return;
    const std::size_t a = splitAt(r.location), b = splitAt(r.max());
    for (std::size_t i = a; i < b; ++i) runs_[i].attributes.remove(key);
    coalesce();
}

void NSMutableAttributedString::replaceCharactersInRange(NSRange range, std::string_view text) {
    if (range.location > length_) return;
    // New characters take the attributes of the first replaced one, or of
    // the character before an insertion point.
    const NSRange r = clip(range);
    // At the end of the text there is no character at the location, so the last one is read. An
    // empty string leaves the attributes empty.
    NSTextAttributes attrs;
    if (r.location < length_)
        attrs = attributesAtIndex(r.location);
    else if (r.location > 0)
        attrs = attributesAtIndex(r.location - 1);
    // The temporary holds its own copy of the characters, so `text` may even be a view of this
    // string's own text.
    replace(r, NSAttributedString(text, attrs));
}

void NSMutableAttributedString::replaceCharactersInRange(NSRange range, const NSAttributedString& text) {
    replace(clip(range), text);
}

// A location equal to the length appends; one beyond it is ignored by replace().
void NSMutableAttributedString::insertAttributedString(const NSAttributedString& text, std::size_t location) {
    replace({location, 0}, text);
}

// Texts built run by run append often: nothing to split or search, and the
// runs already held are neither copied nor compared again.
void NSAttributedString::append(const NSAttributedString& with) {
    if (&with == this) {
        const NSAttributedString copy(with);
        return append(copy);
    }
    if (with.runs_.empty()) return;
    auto run = with.runs_.begin();
    // Only the seam can hold equal neighbours, as both lists are coalesced already. Runs 3, 4
    // followed by 2, 5 with an equal seam become 3, 6, 5; run++ then keeps the joined run out of
    // the insert below.
    if (!runs_.empty() && runs_.back().attributes == run->attributes) runs_.back().length += (run++)->length;
    runs_.insert(runs_.end(), run, with.runs_.end());
    text_ += with.text_;
    length_ += with.length_;
}

void NSMutableAttributedString::appendAttributedString(const NSAttributedString& text) {
    append(text);
}

// Goes through replace(), so a range covering half of a surrogate pair deletes the whole
// character.
void NSMutableAttributedString::deleteCharactersInRange(NSRange range) {
    replace(clip(range), NSAttributedString());
}

// Assigns through the base class, which holds all the state; this class adds no fields of its own.
void NSMutableAttributedString::setAttributedString(const NSAttributedString& text) {
    static_cast<NSAttributedString&>(*this) = text;
}

}  // namespace platform
