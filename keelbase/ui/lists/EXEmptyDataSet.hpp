#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "libs/emptydata/EmptyDataSet.hpp"

namespace platform {
class UIImageView;
class UILabel;
class UIScrollView;
class UIView;
}  // namespace platform

namespace Keelbase {

// Keys of a list's placeholder overrides, each with the type of value it takes.
enum class EXEmptyDataSetAttributeKeyType {
    verticalOffset,  // CGFloat; default -135
    tipStr,          // std::string; default `common_tip_nodata`
    tipFont,         // std::shared_ptr<UIFont>; default the secondary regular theme font
    tipColor,        // std::shared_ptr<UIColor>; default the theme's dark label colour (K-line's on K-line lists)
    tipImage,        // std::shared_ptr<UIImage>; default `emptyImage`
    allowScroll,     // bool; default true
};

using EXEmptyDataSetAttributes = std::map<EXEmptyDataSetAttributeKeyType, std::any>;

// The overrides kept on the list itself; nothing when none are stored.
std::optional<EXEmptyDataSetAttributes> exemptyAttributeDict(platform::UIScrollView& scrollView);
// Nothing removes them.
void setExemptyAttributeDict(platform::UIScrollView& scrollView, std::optional<EXEmptyDataSetAttributes> attributes);

// Marks a view as part of a K-line screen, whose dark chart theme needs other text colours.
bool fromKline(platform::UIView& view);
void setFromKline(platform::UIView& view, bool fromKline);

// What the load of a list brought, kept on the list itself. The list's
// placeholder follows it: an empty list says "No records" only once the
// exchange answered that it has none; once its load failed or was refused
// (no answer, a refusal, a body that is no reply, rows none of which could
// be read) it says the page did not load and offers its retry; while the
// first answer is awaited it says nothing. A list never told counts as
// answered.
enum class EXListLoad { awaited, answered, failed };
// Sets the list's load and shows its placeholder anew; `retry` runs the load
// again from the failed placeholder's button. A list no screen answers for
// is given the kit's own answers.
void setListLoad(platform::UIScrollView& list, EXListLoad load, std::function<void()> retry = {});
EXListLoad listLoad(platform::UIScrollView& list);
// Runs the retry of a list whose load failed; false when it has none.
bool retryListLoad(platform::UIScrollView& list);
// A placeholder of its own (an image over its words) told its load: the
// failed load's picture and words once it failed, `emptyImage` and
// `emptyWords` once the exchange answered with nothing, neither while the
// answer is awaited.
void showPlaceholderLoad(platform::UIImageView& image, platform::UILabel& words, EXListLoad load,
                         std::shared_ptr<platform::UIImage> emptyImage, const std::string& emptyWords);

// The kit's answers for the empty-list placeholder: image, description,
// vertical offset and scrolling, each overridable per list through the
// attribute dictionary and per screen by overriding the answer. Screens
// (view controllers or views) adopt it and call `exEmptyDataSet`.
class EXEmptyDataSetable : public emptydata::EmptyDataSetSource, public emptydata::EmptyDataSetDelegate {
public:
    using AttributeBlock = std::function<EXEmptyDataSetAttributes()>;

    // Keeps the block's dictionary (called once, now) on the list, or
    // removes the list's dictionary without a block; then answers for the
    // list as its delegate and its source.
    void exEmptyDataSet(platform::UIScrollView& scrollView, AttributeBlock attributeBlock = {});

    // Each answer follows the list's load (`setListLoad`) first: a failed
    // load's picture, words and retry button, nothing while one is awaited.
    std::shared_ptr<platform::UIImage> imageForEmptyDataSet(platform::UIScrollView& scrollView) override;
    std::shared_ptr<platform::NSAttributedString> descriptionForEmptyDataSet(
        platform::UIScrollView& scrollView) override;
    std::shared_ptr<platform::NSAttributedString> buttonTitleForEmptyDataSet(platform::UIScrollView& scrollView,
                                                                             unsigned state) override;
    platform::CGFloat verticalOffsetForEmptyDataSet(platform::UIScrollView& scrollView) override;
    bool emptyDataSetShouldDisplay(platform::UIScrollView& scrollView) override;
    bool emptyDataSetShouldAllowScroll(platform::UIScrollView& scrollView) override;
    void emptyDataSetDidTapButton(platform::UIScrollView& scrollView, platform::UIButton& button) override;
};

}  // namespace Keelbase
