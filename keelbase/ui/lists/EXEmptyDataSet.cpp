/*
 * Answers what an empty list shows, from state kept on the list itself as associated objects: its
 * overrides, its K-line mark and its load with a retry. `setListLoad` stores the load and then
 * reloads the placeholder, whose answers read that state back through `listLoad` and `attribute`.
 * A failed load comes first for image, words and button, then the list's override, then the shared
 * default. A tap on the button leads back to the stored retry.
 */
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"

#include <string>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIViewController.hpp"

namespace Keelbase {

using platform::UIScrollView;
using Key = EXEmptyDataSetAttributeKeyType;

namespace {

// Each key goes with one exact stored type, which its reader names in an `any_cast`; storing
// another type under it reads as nothing stored.
const std::string kAttributesKey = "Keelbase.exemptyAttributeDict";
const std::string kFromKlineKey = "Keelbase.fromKline";
const std::string kListLoadKey = "Keelbase.listLoad";
const std::string kOwnPlaceholderKey = "Keelbase.ownPlaceholder";

// The load and its retry are replaced together, so a load told without a retry drops the earlier
// one.
struct ListLoadState {
    EXListLoad load = EXListLoad::answered;
    std::function<void()> retry;
};

// Points into the value held by the list, so it is good only until the load is set again; null
// when no load was ever told.
const ListLoadState* listLoadState(UIScrollView& list) {
    if (!list.hasAssociatedObject(kListLoadKey)) return nullptr;
    return std::any_cast<ListLoadState>(&list.associatedObject(kListLoadKey));
}

bool loadFailed(UIScrollView& list) {
    return listLoad(list) == EXListLoad::failed;
}

// Font and colour go in together as the attributes of the whole text; used for the failed load's
// words and button.
std::shared_ptr<platform::NSAttributedString> textIn(const std::string& text, std::shared_ptr<platform::UIFont> font,
                                                     std::shared_ptr<platform::UIColor> color) {
    platform::NSTextAttributes attributes;
    attributes.font = std::move(font);
    attributes.foregroundColor = std::move(color);
    return platform::NSMutableAttributedString::create(text, attributes);
}

// The attribute of the key when the list has one of type T; a value of another type counts as absent.
template <typename T>
std::optional<T> attribute(UIScrollView& scrollView, Key key) {
    // This is a copy of the dictionary that ends with the call, so the value found is returned by
    // copy, not by pointer.
    const auto attributes = exemptyAttributeDict(scrollView);
    if (!attributes) return std::nullopt;
    const auto it = attributes->find(key);
    if (it == attributes->end()) return std::nullopt;
    // The match is by exact type, without conversion: a string literal stored for `tipStr` is a
    // `const char*`, not a `std::string`, and the default text is shown.
    if (const T* value = std::any_cast<T>(&it->second)) return *value;
    return std::nullopt;
}

}  // namespace

std::optional<EXEmptyDataSetAttributes> exemptyAttributeDict(UIScrollView& scrollView) {
    if (!scrollView.hasAssociatedObject(kAttributesKey)) return std::nullopt;
    if (const auto* dict = std::any_cast<EXEmptyDataSetAttributes>(&scrollView.associatedObject(kAttributesKey)))
        return *dict;
    return std::nullopt;
}

// An empty dictionary is still stored, unlike nothing, but both leave every answer at its default.
void setExemptyAttributeDict(UIScrollView& scrollView, std::optional<EXEmptyDataSetAttributes> attributes) {
    if (attributes) {
        scrollView.associatedObject(kAttributesKey) = std::move(*attributes);
    } else {
        scrollView.removeAssociatedObject(kAttributesKey);
    }
}

bool fromKline(platform::UIView& view) {
    if (!view.hasAssociatedObject(kFromKlineKey)) return false;
    const auto* flag = std::any_cast<bool>(&view.associatedObject(kFromKlineKey));
    return flag && *flag;
}

void setFromKline(platform::UIView& view, bool fromKline) {
    view.associatedObject(kFromKlineKey) = fromKline;
}

// The load is stored before the reload at the end, because the placeholder's answers read it from
// the list.
void setListLoad(UIScrollView& list, EXListLoad load, std::function<void()> retry) {
    list.associatedObject(kListLoadKey) = ListLoadState{load, std::move(retry)};
    // A list told its load says it even when no screen answers for its
    // placeholder: the kit's answers, kept on the list, stand in.
    if (!emptydata::emptyDataSetSource(list)) {
        // This object is neither a view nor a controller, so `exEmptyDataSet` would find no owner
        // for it; its source and delegate are set directly.
        auto own = std::make_shared<EXEmptyDataSetable>();
        emptydata::setEmptyDataSetSource(list, std::static_pointer_cast<emptydata::EmptyDataSetSource>(own));
        emptydata::setEmptyDataSetDelegate(list, std::static_pointer_cast<emptydata::EmptyDataSetDelegate>(own));
        // The list refers to its source and delegate weakly, so this entry is what keeps the
        // object alive after the block ends.
        list.associatedObject(kOwnPlaceholderKey) = std::shared_ptr<EXEmptyDataSetable>(own);
    }
    emptydata::reloadEmptyDataSet(list);
}

EXListLoad listLoad(UIScrollView& list) {
    const auto* state = listLoadState(list);
    return state ? state->load : EXListLoad::answered;
}

bool retryListLoad(UIScrollView& list) {
    const auto* state = listLoadState(list);
    // A retry is run only for a failed load that has one; awaited and answered loads keep theirs
    // unused.
    if (!state || state->load != EXListLoad::failed || !state->retry) return false;
    // The retry may set the list's load anew: run a copy.
    const auto retry = state->retry;
    retry();
    // True says that the retry was run, not that the load then succeeded.
    return true;
}

void showPlaceholderLoad(platform::UIImageView& image, platform::UILabel& words, EXListLoad load,
                         std::shared_ptr<platform::UIImage> emptyImage, const std::string& emptyWords) {
    const bool failed = load == EXListLoad::failed;
    image.setImage(failed ? EXUIDatasource::shared().netFailImage : std::move(emptyImage));
    words.setText(failed ? localized("common_tip_loadFailed") : emptyWords);
    // Both views are set on every call, so a placeholder hidden while awaited comes back with the
    // next answered or failed load.
    image.setHidden(load == EXListLoad::awaited);
    words.setHidden(load == EXListLoad::awaited);
}

void EXEmptyDataSetable::exEmptyDataSet(UIScrollView& scrollView, AttributeBlock attributeBlock) {
    // Stored before an owner is looked for, so the dictionary is replaced or removed even when the
    // call returns early below.
    setExemptyAttributeDict(scrollView, attributeBlock ? std::optional(attributeBlock()) : std::nullopt);
    // The list keeps weak references: borrow the adopter's owner, a screen or a view.
    std::shared_ptr<EXEmptyDataSetable> self;
    if (auto* controller = dynamic_cast<platform::UIViewController*>(this)) {
        // Shares the controller's ownership while pointing at this base of it, so no second owner
        // is made and the list's weak reference ends with the screen.
        self = std::shared_ptr<EXEmptyDataSetable>(controller->weak_from_this().lock(), this);
    } else if (auto* view = dynamic_cast<platform::UIView*>(this)) {
        self = std::shared_ptr<EXEmptyDataSetable>(view->weak_from_this().lock(), this);
    }
    // An adopter that is neither a controller nor a view has no owner to borrow, and the list's
    // source and delegate stay as they were.
    if (!self) return;
    emptydata::setEmptyDataSetDelegate(scrollView, std::static_pointer_cast<emptydata::EmptyDataSetDelegate>(self));
    emptydata::setEmptyDataSetSource(scrollView, std::static_pointer_cast<emptydata::EmptyDataSetSource>(self));
    // A load told before the placeholder had its answers shows at once.
    if (listLoadState(scrollView)) emptydata::reloadEmptyDataSet(scrollView);
}

std::shared_ptr<platform::UIImage> EXEmptyDataSetable::imageForEmptyDataSet(UIScrollView& scrollView) {
    if (loadFailed(scrollView)) return EXUIDatasource::shared().netFailImage;
    // A null image stored under the key counts as none, so the shared one is used.
    if (auto image = attribute<std::shared_ptr<platform::UIImage>>(scrollView, Key::tipImage); image && *image)
        return *image;
    return EXUIDatasource::shared().emptyImage;
}

std::shared_ptr<platform::NSAttributedString> EXEmptyDataSetable::descriptionForEmptyDataSet(UIScrollView& scrollView) {
    // Failed words take no overrides: `tipStr`, `tipFont` and `tipColor` apply only to the other
    // loads.
    if (loadFailed(scrollView))
        return textIn(localized("common_tip_loadFailed"), ThemeFont::BodyRegular(), themeColor("label.colorMedium"));
    const std::string text =
        attribute<std::string>(scrollView, Key::tipStr).value_or(EXUIDatasource::shared().common_tip_nodata);
    // A missing font and a stored null one both end as null here and take the default below; the
    // colour works the same way.
    auto font = attribute<std::shared_ptr<platform::UIFont>>(scrollView, Key::tipFont).value_or(nullptr);
    if (!font) font = ThemeFont::SecondaryRegular();
    auto color = attribute<std::shared_ptr<platform::UIColor>>(scrollView, Key::tipColor).value_or(nullptr);
    // The K-line mark matters only when the list gives no colour of its own.
    if (!color) color = themeColor(fromKline(scrollView) ? "kline.labelcolorDark" : "label.colorDark");

    auto description = platform::NSMutableAttributedString::create(text);
    // The length is asked of the built string, as `text.size()` would count bytes, which can be
    // more than the characters.
    const platform::NSRange all{0, description->length()};
    platform::NSTextAttributes fontAttribute;
    fontAttribute.font = font;
    description->addAttributes(fontAttribute, all);
    platform::NSTextAttributes colorAttribute;
    colorAttribute.foregroundColor = color;
    description->addAttributes(colorAttribute, all);
    return description;
}

std::shared_ptr<platform::NSAttributedString> EXEmptyDataSetable::buttonTitleForEmptyDataSet(UIScrollView& scrollView,
                                                                                           unsigned state) {
    // Only a failed load has a title, and only for the normal state; other states get null.
    if (!loadFailed(scrollView) || state != platform::UIControlStateNormal) return nullptr;
    return textIn(EXUIDatasource::shared().check_refresh_more, ThemeFont::BodyRegular(),
                  themeColor("label.colorHighlight"));
}

// The image and description answers do not test for an awaited load themselves; this one keeps
// them from showing.
bool EXEmptyDataSetable::emptyDataSetShouldDisplay(UIScrollView& scrollView) {
    return listLoad(scrollView) != EXListLoad::awaited;
}

void EXEmptyDataSetable::emptyDataSetDidTapButton(UIScrollView& scrollView, platform::UIButton&) {
    // The result is dropped: without a stored retry the tap does nothing.
    retryListLoad(scrollView);
}

platform::CGFloat EXEmptyDataSetable::verticalOffsetForEmptyDataSet(UIScrollView& scrollView) {
    // A list that stores a CGFloat of -60 gets -60; one that stores none gets -135.
    return attribute<platform::CGFloat>(scrollView, Key::verticalOffset).value_or(-135);
}

bool EXEmptyDataSetable::emptyDataSetShouldAllowScroll(UIScrollView& scrollView) {
    return attribute<bool>(scrollView, Key::allowScroll).value_or(true);
}

}  // namespace Keelbase
