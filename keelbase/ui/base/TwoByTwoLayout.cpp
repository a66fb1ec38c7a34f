/*
 * Builds a content view split into two equal columns, each with a label at its top and one at its
 * bottom, and writes an item's texts and colours into such labels. Building and binding are
 * separate steps joined only by the label pointers, so the same labels can be bound again with
 * another item. The outlet variant builds the same tree and hands its parts to an owner's outlets.
 */
#include "keelbase/ui/base/TwoByTwoLayout.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UILabel.hpp"

namespace Keelbase {

TwoByTwoItem::TwoByTwoItem()
    : ltitleColor(ThemeLabel::colorDark()),
      lcontentColor(ThemeLabel::colorMedium()),
      rtitleColor(ThemeLabel::colorDark()),
      rcontentColor(ThemeLabel::colorMedium()),
      lcontentFont(ThemeFont::BodyBold()),
      rcontentFont(ThemeFont::BodyBold()) {}

TwoByTwoParts makeTwoByTwoContent() {
    TwoByTwoParts parts;
    parts.content = platform::UIView::create();
    parts.leftView = platform::UIView::create();
    parts.rightView = platform::UIView::create();
    parts.content->addSubview(parts.leftView);
    parts.content->addSubview(parts.rightView);
    parts.leftTopLabel = platform::UILabel::create();
    parts.leftBottomLabel = platform::UILabel::create();
    parts.rightTopLabel = platform::UILabel::create();
    parts.rightBottomLabel = platform::UILabel::create();
    const auto& content = parts.content;
    const auto& left = parts.leftView;
    constraints::makeConstraints(left, [&](constraints::ConstraintMaker& make) {
        // The left column is fixed at half the content's width; the right one starts where it ends
        // and takes the rest, so the two meet without a gap.
        make.left().top().bottom().equalTo(content);
        make.width().equalTo(content).multipliedBy(0.5);
    });
    constraints::makeConstraints(parts.rightView, [&](constraints::ConstraintMaker& make) {
        make.right().top().bottom().equalTo(content);
        make.left().equalTo(constraints::of(left).right());
    });
    auto fill = [](const std::shared_ptr<platform::UIView>& area, const std::shared_ptr<platform::UILabel>& top,
                   const std::shared_ptr<platform::UILabel>& bottom) {
        // Labels join the area before they are constrained, because a constraint between two views
        // needs them in one view tree.
        area->addSubview(top);
        area->addSubview(bottom);
        constraints::makeConstraints(top,
                                     [&](constraints::ConstraintMaker& make) { make.left().right().top().equalTo(area); });
        // Nothing ties the bottom label to the top one, so the space between them follows from the
        // height given to the content.
        constraints::makeConstraints(
            bottom, [&](constraints::ConstraintMaker& make) { make.left().right().bottom().equalTo(area); });
    };
    fill(parts.leftView, parts.leftTopLabel, parts.leftBottomLabel);
    fill(parts.rightView, parts.rightTopLabel, parts.rightBottomLabel);
    return parts;
}

void bindTwoByTwo(const TwoByTwoItem& item, platform::UILabel* leftTop, platform::UILabel* leftBottom,
                  platform::UILabel* rightTop, platform::UILabel* rightBottom) {
    auto apply = [](platform::UILabel* label, const std::string& text, const platform::UIColorPtr& color) {
        // A null label is skipped, so a view that shows only some of the four can still be bound.
        if (!label) return;
        label->setText(text);
        label->setTextColor(color);
    };
    apply(leftTop, item.ltitle, item.ltitleColor);
    apply(leftBottom, item.lcontent, item.lcontentColor);
    apply(rightTop, item.rtitle, item.rtitleColor);
    apply(rightBottom, item.rcontent, item.rcontentColor);
    // Alignment is set on the right column only; the left labels keep what they had.
    if (rightTop) rightTop->setTextAlignment(item.rightAlignment);
    if (rightBottom) rightBottom->setTextAlignment(item.rightAlignment);
}

std::shared_ptr<platform::UIView> fillTwoByTwo(TwoByTwoOutlets& outlets) {
    auto parts = makeTwoByTwoContent();
    outlets.leftView = parts.leftView;
    outlets.rightView = parts.rightView;
    outlets.leftTopLabel = parts.leftTopLabel;
    outlets.leftBottomLabel = parts.leftBottomLabel;
    outlets.rightTopLabel = parts.rightTopLabel;
    outlets.rightBottomLabel = parts.rightBottomLabel;
    // The content is returned unattached; the caller has to add it to a view and place it.
    return parts.content;
}

}  // namespace Keelbase
