#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "libs/emptydata/EmptyDataSet.hpp"

namespace platform {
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

    std::shared_ptr<platform::UIImage> imageForEmptyDataSet(platform::UIScrollView& scrollView) override;
    std::shared_ptr<platform::NSAttributedString> descriptionForEmptyDataSet(
        platform::UIScrollView& scrollView) override;
    platform::CGFloat verticalOffsetForEmptyDataSet(platform::UIScrollView& scrollView) override;
    bool emptyDataSetShouldAllowScroll(platform::UIScrollView& scrollView) override;
};

}  // namespace Keelbase
