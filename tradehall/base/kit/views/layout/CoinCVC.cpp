/*
 * Lays out a coin chip as a title button over a short bar, fills it from an entity and reports the
 * size its title needs. The two subviews are built on first use and then kept, so the constructor,
 * configure and the size calculation share the same objects. Configure must come before the size
 * calculation, which measures the text already in the button's label.
 */
#include "tradehall/base/kit/views/layout/CoinCVC.hpp"

#include <limits>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

CoinCVC::CoinCVC(const platform::CGRect& frame) : platform::UICollectionViewCell(frame) {
    const auto& content = contentView();
    content->addSubview(btn());
    content->addSubview(hline());
    // The chain hangs from the bottom edge: a bar of 3, a gap of 10 and a button of 17, so the
    // title starts 30 points above the bottom of the cell.
    constraints::makeConstraints(btn(), [&](constraints::ConstraintMaker& make) {
        make.left().right().equalTo(content);
        make.height().equalTo(17);
        make.bottom().equalTo(constraints::of(hline()).top()).offset(-10);
    });
    constraints::makeConstraints(hline(), [&](constraints::ConstraintMaker& make) {
        make.width().equalTo(20);
        make.height().equalTo(3);
        make.centerX().equalTo(btn());
        make.bottom().equalTo(content);
    });
}

const std::shared_ptr<platform::UIButton>& CoinCVC::btn() {
    if (!btn_) {
        btn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        btn_->setUserInteractionEnabled(false);
        btn_->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateSelected);
        btn_->setTitleColor(Keelbase::ThemekLine::labcolorMedium(), platform::UIControlStateNormal);
        btn_->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    }
    return btn_;
}

const std::shared_ptr<platform::UIView>& CoinCVC::hline() {
    if (!hline_) {
        hline_ = platform::UIView::create();
        hline_->setBackgroundColor(Keelbase::ThemekLine::viewHighlight());
    }
    return hline_;
}

void CoinCVC::configure(const CoinEntity& entity) {
    btn()->setSelected(entity.showLine);
    // The entity's own name is the fallback title. It stays when the market store has no entry for
    // the name, or has an entry without a coin.
    std::string title = entity.name;
    if (!entity.name.empty()) {
        const auto* found = EXAppMarketManager::shared()->marketVm->coinNamed(entity.name);
        if (found && found->coin) title = found->coin->showName;
    }
    // Only the normal state gets a title; the selected state falls back to it, so selection
    // changes the colour and not the text.
    btn()->setTitle(title, platform::UIControlStateNormal);
}

// Replaces only the size and keeps the rest of the attributes. A title measured at 42 by 17 gives
// a cell of 72 by 27. An empty title returns the attributes as they came.
platform::UICollectionViewLayoutAttributes CoinCVC::preferredLayoutAttributesFittingAttributes(
    const platform::UICollectionViewLayoutAttributes& attributes) {
    auto preferred = attributes;
    const auto& label = btn()->titleLabel();
    const std::string text = label->text();
    if (text.empty()) return preferred;
    // The button's frame height is read below as the measuring limit, so pending layout has to be
    // done first.
    layoutIfNeeded();
    platform::NSTextAttributes font;
    font.font = label->font();
    const auto measured = platform::boundingRectWithSize(
        text, {std::numeric_limits<platform::CGFloat>::max(), btn()->frame().size.height},
        platform::NSStringDrawingUsesLineFragmentOrigin, font);
    preferred.frame.size = {measured.size.width + 30, measured.size.height + 10};
    return preferred;
}

}  // namespace Tradehall
