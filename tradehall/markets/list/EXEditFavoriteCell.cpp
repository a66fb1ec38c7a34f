/*
 * Provides the rows, column titles and bottom bar of the favourites editor. Rows and titles both
 * take the pin column's centre from editPinColumnCentre(), which keeps them in line. A row holds
 * no pair of its own: configure() fills it, and a tap on the pin goes out through
 * onTopActionCallback. The title and bottom bar views get their subviews in create(), so build
 * them through it.
 */
#include "tradehall/markets/list/EXEditFavoriteCell.hpp"

#include <cmath>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UITableViewEx.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

namespace {

constexpr platform::CGFloat kPinWidth = 44;

std::shared_ptr<platform::UILabel> headerLabel(const std::string& key, platform::NSTextAlignment alignment) {
    auto label = platform::UILabel::create();
    label->setTextColor(Keelbase::ThemeLabel::colorDark());
    label->setFont(Keelbase::ThemeFont::SecondaryRegular());
    label->setTextAlignment(alignment);
    label->setText(Keelbase::localized(key));
    return label;
}

}  // namespace

// Rounded up to a whole point: a width of 375 gives 273.75, so the centre is at 274.
platform::CGFloat editPinColumnCentre(platform::CGFloat screenWidth) {
    return std::ceil(0.73 * screenWidth);
}

EXEditFavoriteCell::EXEditFavoriteCell(const std::string& reuseIdentifier)
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    Keelbase::extSetCell(*this, Keelbase::UIColorEx().bBg1(), platform::UITableViewCellSelectionStyle::none);
    editCheckBox_ = EXCheckBox::create();
    editCheckBox_->circleStyle = true;
    editCheckBox_->setChecked(false);
    editCheckBox_->updateTextSpacing(10);
    topPin_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    topPin_->setImage(svgIconImage("quotes_top", true), platform::UIControlStateNormal);
    topPin_->addTarget(
        [this](platform::UIControl&, const platform::UIEvent*) {
            // The button lives in this row's content view, so the row is alive when it fires.
            topAction();
        },
        platform::UIControlEventTouchUpInside);
    moveHandler_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    moveHandler_->setImage(svgIconImage("quotes_drag", true), platform::UIControlStateNormal);
    // This button only draws the drag icon. With interaction off, touches on it pass to the views
    // beneath instead of being taken by the button.
    moveHandler_->setUserInteractionEnabled(false);
    contentView()->addSubview(editCheckBox_);
    contentView()->addSubview(topPin_);
    contentView()->addSubview(moveHandler_);
}

// Leaves onTopActionCallback as it was, so a reused row keeps its last callback until the owner
// sets another.
void EXEditFavoriteCell::configure(const std::string& name, bool checked) {
    std::string shown = name;
    if (!name.empty()) {
        // The lookup gives a pointer to a pointer, so both are tested before use. A pair that
        // isn't found, or one with an empty name, leaves the text as the name passed in.
        const auto* pair = EXAppMarketManager::shared()->marketVm->pairNamed(name);
        if (pair && *pair && !(*pair)->name.empty()) shown = (*pair)->showName;
    }
    editCheckBox_->text = shown;
    Keelbase::setCoinMap(*editCheckBox_->checkLabel, shown, Keelbase::UIColorEx().named("bText1"),
                         Keelbase::ThemeFont::HeadMedium(), Keelbase::UIColorEx().named("bText2"),
                         Keelbase::UIFontEx::medium(14), 0);
    editCheckBox_->setChecked(checked);
}

void EXEditFavoriteCell::topAction() {
    if (onTopActionCallback) onTopActionCallback();
}

void EXEditFavoriteCell::layoutSubviews() {
    platform::UITableViewCell::layoutSubviews();
    const auto bounds = contentView()->bounds();
    // Measured from the screen width and not from the row's own, so a row lines up with the header
    // only when both start at the screen's left edge. At 375 the pin spans 252 to 296 and the
    // check box 15 to 242.
    const auto pinCentre = editPinColumnCentre(EXAppUIDefines::screenWidth());
    topPin_->setFrame({pinCentre - kPinWidth / 2, 0, kPinWidth, bounds.size.height});
    const platform::CGFloat boxRight = pinCentre - kPinWidth / 2 - 10;
    editCheckBox_->setFrame({15, 0, std::max<platform::CGFloat>(0, boxRight - 15), bounds.size.height});
    const auto handle = moveHandler_->sizeThatFits({bounds.size.width, bounds.size.height});
    moveHandler_->setFrame(
        {bounds.size.width - 16 - handle.width, (bounds.size.height - handle.height) / 2, handle.width, handle.height});
}

EXEditFavoriteSectionHeader::EXEditFavoriteSectionHeader(const platform::CGRect& frame) : platform::UIView(frame) {
    setBackgroundColor(Keelbase::ThemeView::bg());
    symbolLabel_ = headerLabel("common_text_coinsymbol", platform::NSTextAlignment::left);
    topLabel_ = headerLabel("market_edit_like_type_top", platform::NSTextAlignment::center);
    rightLabel_ = headerLabel("market_edit_like_type_drag", platform::NSTextAlignment::right);
}

std::shared_ptr<EXEditFavoriteSectionHeader> EXEditFavoriteSectionHeader::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXEditFavoriteSectionHeader>(frame);
    // Added once the view is shared, so that they know it as their superview.
    view->addSubview(view->symbolLabel_);
    view->addSubview(view->topLabel_);
    view->addSubview(view->rightLabel_);
    return view;
}

void EXEditFavoriteSectionHeader::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    const auto symbol = symbolLabel_->sizeThatFits({width, 20});
    symbolLabel_->setFrame({16, 12, symbol.width, symbol.height});
    const auto top = topLabel_->sizeThatFits({width, 20});
    // Half the text's width is taken off so that its middle falls on the pin column: at 375, a
    // text 40 wide starts at 254.
    topLabel_->setFrame(
        {editPinColumnCentre(EXAppUIDefines::screenWidth()) - top.width / 2, 12, top.width, top.height});
    const auto right = rightLabel_->sizeThatFits({width, 20});
    rightLabel_->setFrame({width - 16 - right.width, 12, right.width, right.height});
}

EXEditFavoritesFooter::EXEditFavoritesFooter(const platform::CGRect& frame) : platform::UIView(frame) {
    const auto barColour = Keelbase::ThemeTab::bg()->colorWithAlphaComponent(0.95);
    setBackgroundColor(barColour);
    container_ = platform::UIView::create();
    container_->setBackgroundColor(barColour);
    topLine_ = platform::UIView::create();
    topLine_->setBackgroundColor(barColour);
    selectedAllBtn_ = EXCheckBox::create();
    selectedAllBtn_->circleStyle = true;
    selectedAllBtn_->setChecked(false);
    selectedAllBtn_->text = Keelbase::localized("common_action_sendall");
    selectedAllBtn_->checkLabel->setText(selectedAllBtn_->text);
    selectedAllBtn_->checkLabel->setFont(Keelbase::ThemeFont::BodyMedium());
    selectedAllBtn_->checkLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    selectedAllBtn_->updateTextSpacing(10);
    deleteBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    deleteBtn_->setTitle(Keelbase::localized("address_action_delete"), platform::UIControlStateNormal);
    deleteBtn_->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
    deleteBtn_->setTitleColor(Keelbase::UIColorEx().named("bFall"), platform::UIControlStateNormal);
    // The disabled state gets the same colour, so the title doesn't change when the button is
    // disabled.
    deleteBtn_->setTitleColor(Keelbase::UIColorEx().named("bFall"), platform::UIControlStateDisabled);
    // The title insets push the text 10 points right without narrowing it, and the content inset
    // makes the button 10 wider to hold it. A title 40 wide gives a button of 50 with the text
    // from 10 to 50. Change the two together, or the text leaves the button's bounds.
    deleteBtn_->setTitleEdgeInsets({0, 10, 0, -10});
    deleteBtn_->setContentEdgeInsets({0, 0, 0, 10});
    container_->addSubview(topLine_);
    container_->addSubview(selectedAllBtn_);
    container_->addSubview(deleteBtn_);
}

std::shared_ptr<EXEditFavoritesFooter> EXEditFavoritesFooter::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXEditFavoritesFooter>(frame);
    // Added once the view is shared, so that the bar knows it as its superview.
    view->addSubview(view->container_);
    return view;
}

void EXEditFavoritesFooter::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    // The controls stay in the top 46 points; in a taller footer the rest shows only the
    // background.
    container_->setFrame({0, 0, width, 46});
    // One physical pixel: a third of a point on a screen of scale 3.
    topLine_->setFrame({0, 0, width, 1 / platform::UIScreen::mainScreen().scale()});
    selectedAllBtn_->setFrame({15, 0, width / 2 - 15, 46});
    selectedAllBtn_->layoutIfNeeded();
    const auto del = deleteBtn_->sizeThatFits({width / 2, 46});
    // The fitted width already includes the 10 added by the content inset, so the text itself ends
    // 15 points from the right edge.
    deleteBtn_->setFrame({width - 15 - del.width, 0, del.width, 46});
    deleteBtn_->layoutIfNeeded();
}

}  // namespace Tradehall
