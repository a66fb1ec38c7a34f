/*
 * Lays out a table cell with a picture in the middle and one centred line of text beneath it.
 * Everything happens in the constructor: the cell is styled, both views are made and added, and
 * constraints then hold them in place, so the cell needs no further setup before it is shown.
 */
#include "swap/info/EXSTransactionEmptyTC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

EXSTransactionEmptyTC::EXSTransactionEmptyTC(platform::UITableViewCellStyle style, const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    // The shared picture is read once, so a cell that already exists keeps the one it was made
    // with.
    imgV_ = platform::UIImageView::create(Keelbase::EXUIDatasource::shared().emptyImage);
    label_ = platform::UILabel::create();
    label_->setAttributedText(platform::NSAttributedString::create(
        EXLanguageTools::getString("cp_extra_text52"),
        {.font = Keelbase::ThemeFont::SecondaryBold(), .foregroundColor = Keelbase::ThemeLabel::colorMedium()}));
    label_->setTextAlignment(platform::NSTextAlignment::center);
    // Labels ignore touches by default, so the recognizer added next would get none without this.
    label_->setUserInteractionEnabled(true);
    label_->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>());
    const auto& content = contentView();
    // Both views must be in the content view before the constraints that tie them to it.
    content->addSubview(imgV_);
    content->addSubview(label_);
    constraints::makeConstraints(imgV_, [&](constraints::ConstraintMaker& make) { make.center().equalTo(content); });
    constraints::makeConstraints(label_, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(imgV_).bottom()).offset(10);
        make.height().equalTo(17);
        make.left().right().equalTo(content);
    });
}

}  // namespace Swap
