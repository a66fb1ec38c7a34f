/*
 * Builds the search history header from a title, a remove button and a tag container, each made on
 * the first call of its getter and kept for later calls. create() attaches the parts; the
 * constructor alone attaches none. reloadHistory() swaps the tags, and layoutSubviews() places the
 * three parts from the current bounds.
 */
#include "tradehall/markets/search/EXTopSearchHistoryV.hpp"

#include <algorithm>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"

namespace Tradehall {

std::shared_ptr<EXTopSearchHistoryV> EXTopSearchHistoryV::create(const platform::CGRect& frame) {
    auto header = std::make_shared<EXTopSearchHistoryV>(frame);
    // Added once the header is shared, so its parts know it as their superview.
    header->addSubview(header->titleLabel());
    header->addSubview(header->removeBtn());
    header->addSubview(header->historyContainer());
    return header;
}

EXTopSearchHistoryV::EXTopSearchHistoryV(const platform::CGRect& frame) : platform::UIView(frame) {}

const std::shared_ptr<platform::UILabel>& EXTopSearchHistoryV::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = platform::UILabel::create();
        titleLabel_->setText(Keelbase::localized("common_action_history"));
        titleLabel_->setTextColor(Keelbase::UIColorEx().bText2());
        titleLabel_->setFont(Keelbase::ThemeFont::BodyMedium());
    }
    return titleLabel_;
}

const std::shared_ptr<platform::UIButton>& EXTopSearchHistoryV::removeBtn() {
    if (!removeBtn_) {
        removeBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        removeBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("public_delete_default"),
                             platform::UIControlStateNormal);
        Keelbase::setEnlargeEdgeWithTop(*removeBtn_, 10, 10, 10, 10);
    }
    return removeBtn_;
}

const std::shared_ptr<Keelbase::EKTagView>& EXTopSearchHistoryV::historyContainer() {
    if (!historyContainer_) {
        historyContainer_ = Keelbase::EKTagView::create({});
        historyContainer_->setBackgroundColor(Keelbase::UIColorEx().bBg1());
    }
    return historyContainer_;
}

void EXTopSearchHistoryV::reloadHistory(const std::vector<std::string>& terms) {
    // The list is copied before the loop, because removing a tag changes the container's own list
    // of subviews.
    const auto old = historyContainer()->subviews();
    for (const auto& tag : old) tag->removeFromSuperview();
    historyContainer()->bindingTags(terms);
}

void EXTopSearchHistoryV::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    // The header may start with a zero frame, so the width is held at 0 or more.
    titleLabel()->setFrame({20, 25, std::max<platform::CGFloat>(0, size.width - 20), 20});
    // The button's top is 23 and its height 24, so its middle is at 35, the same as the title's
    // (25 plus half of 20).
    removeBtn()->setFrame({size.width - 20 - 24, 25 + 10 - 12, 24, 24});
    // The tags start at 57. A header made 64 higher than its tags therefore leaves 7 spare below
    // them.
    const platform::CGFloat top = 25 + 20 + 12;
    historyContainer()->setFrame(
        {20, top, std::max<platform::CGFloat>(0, size.width - 40), std::max<platform::CGFloat>(0, size.height - top)});
}

}  // namespace Tradehall
