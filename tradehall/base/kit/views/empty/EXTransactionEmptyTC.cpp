/*
 * Provides the table cell shown when a list has no data: an icon above a centred text. Creation
 * has two steps, since build needs the cell to be owned by a shared pointer already. A tap on the
 * text asks the market catalogue to check its data version; the cell itself does not change.
 */
#include "tradehall/base/kit/views/empty/EXTransactionEmptyTC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/market/EXMarketCatalogueVm.hpp"

namespace Tradehall {

std::shared_ptr<EXTransactionEmptyTC> EXTransactionEmptyTC::create(platform::UITableViewCellStyle style,
                                                                   const std::string& reuseIdentifier) {
    auto cell = std::make_shared<EXTransactionEmptyTC>(style, reuseIdentifier);
    cell->build();
    return cell;
}

EXTransactionEmptyTC::EXTransactionEmptyTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier),
      imgV_(platform::UIImageView::create(Keelbase::UIImageTheme::themeImageNamed("thedefault"))),
      label_(platform::UILabel::create()) {}

void EXTransactionEmptyTC::build() {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    Keelbase::extUseAutoLayout(*imgV_);
    Keelbase::extUseAutoLayout(*label_);
    label_->setTextAlignment(platform::NSTextAlignment::center);
    // Labels ignore touches by default, so without this the tap recogniser below would never fire.
    label_->setUserInteractionEnabled(true);
    platform::NSTextAttributes attributes;
    attributes.font = Keelbase::ThemeFont::BodyRegular();
    attributes.foregroundColor = Keelbase::ThemeLabel::colorMedium();
    label_->setAttributedText(
        platform::NSAttributedString::create(Keelbase::localized("common_tip_nodata"), attributes));

    const auto& content = contentView();
    content->addSubview(imgV_);
    content->addSubview(label_);
    // Counted from the top, the content ends at 30 + 28 + 10 + 17 = 85 points. No constraint
    // reaches the bottom edge, so the row height has to be set by the table or its delegate.
    constraints::makeConstraints(imgV_, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(content).offset(30);
        make.centerX().equalTo(content);
        make.size().equalTo(platform::CGSize{28, 28});
    });
    constraints::makeConstraints(label_, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(imgV_).bottom()).offset(10);
        make.height().equalTo(17);
        make.left().right().equalTo(content);
    });
    // The cell owns the label, which holds the recogniser and its closure. A shared pointer
    // captured there would keep the cell alive for good; with the weak one, a tap after the cell
    // is gone does nothing.
    std::weak_ptr<EXTransactionEmptyTC> weak = std::static_pointer_cast<EXTransactionEmptyTC>(shared_from_this());
    label_->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto cell = weak.lock()) cell->clickLabel();
        }));
}

void EXTransactionEmptyTC::clickLabel() {
    EXMarketCatalogueVm::checkDataVersion();
}

}  // namespace Tradehall
