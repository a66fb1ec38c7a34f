/*
 * Shows one position that is about to be closed whole, with its volume and estimated result, and
 * passes a press of the close button on to the owner. `create` constructs the sheet and then runs
 * `build`, which places the labels and connects the touches. `setPositionModel` stores a position,
 * refills the texts and ends in `updateEstimated`, which works from that stored position, so no
 * estimate appears until one has been set. The press itself sends no order and does not take the
 * sheet down; both are left to `closePositionCallback`.
 */
#include "swap/positions/EXSpeedClosePositionSheet.hpp"

#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// A null `key` leaves the text alone, for the value labels that are filled later from the
// position. The medium colour is set on every call, so a label that needs another colour must get
// it afterwards.
void speedLabel(platform::UILabel& label, const char* key, std::shared_ptr<platform::UIFont> font) {
    if (key) label.setText(EXLanguageTools::getString(key));
    label.setFont(std::move(font));
    label.setTextColor(Keelbase::ThemeLabel::colorMedium());
}

}  // namespace

// Construction takes two steps because `build` calls `shared_from_this()`, which works only once a
// shared pointer owns the object. A sheet made with the constructor alone has no layout, no
// handlers and a null `closePositionButton`.
std::shared_ptr<EXSpeedClosePositionSheet> EXSpeedClosePositionSheet::create(const platform::CGRect& frame) {
    auto sheet = std::make_shared<EXSpeedClosePositionSheet>(frame);
    sheet->build();
    return sheet;
}

EXSpeedClosePositionSheet::EXSpeedClosePositionSheet(const platform::CGRect& frame) : EXSPositionSheet(frame, kHeight) {
    for (const auto& box : {priceContainer, volumContainer}) {
        box->setBackgroundColor(Keelbase::ThemeView::newbg());
        box->layer()->setCornerRadius(4);
        box->setClipsToBounds(true);
    }
}

void EXSpeedClosePositionSheet::build() {
    buildFrame();
    // Header sizes grow with the screen height relative to 812: at 812 the scale is 1 and the
    // header gets 28 and 16, at 1624 it gets 56 and 32. The 8 between them is passed unscaled.
    const platform::CGFloat scale = EXS_SCREEN_HEIGHT() / 812;
    buildHeader("cp_order_text18", 28 * scale, 8, 16 * scale);
    speedLabel(*priceTitle, "cp_overview_text6", Keelbase::ThemeFont::SecondaryBold());
    speedLabel(*newPriceTopTipTitle, "cp_order_text48", Keelbase::ThemeFont::BodyMedium());
    speedLabel(*newPriceBottomTipTitle, "cp_order_text49", Keelbase::ThemeFont::MinimumRegular());
    newPriceTopTipTitle->setTextAlignment(platform::NSTextAlignment::right);
    newPriceBottomTipTitle->setTextAlignment(platform::NSTextAlignment::right);
    speedLabel(*volmnTitle, "cp_overview_text8", Keelbase::ThemeFont::SecondaryBold());
    speedLabel(*volmnValueLabel, nullptr, Keelbase::ThemeFont::BodyMedium());
    // Has to follow `speedLabel`, which has just given this label the medium colour.
    volmnValueLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    volmnValueLabel->setTextAlignment(platform::NSTextAlignment::right);
    speedLabel(*stopLP, "cp_expected_profit_and_loss_simple", Keelbase::ThemeFont::SecondaryBold());
    // Labels ignore touches by default, so without this the tap recognizer added below would never
    // fire.
    stopLP->setUserInteractionEnabled(true);
    speedLabel(*stopLPvalue, nullptr, Keelbase::ThemeFont::SecondaryRegular());
    stopLPvalue->setTextAlignment(platform::NSTextAlignment::right);
    closePositionButton = EXSButton::create();
    closePositionButton->setColor(Keelbase::ThemeView::highlight());
    closePositionButton->setCornerRadius(4);
    closePositionButton->setTitle(EXLanguageTools::getString("cp_content_text29"), platform::UIControlStateNormal);
    closePositionButton->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());

    // Parts join their parents before any constraint is made, since the constraints refer to the
    // superview and to sibling views.
    for (const auto& part :
         std::initializer_list<std::shared_ptr<platform::UIView>>{priceContainer, volumContainer, closePositionButton})
        containView->addSubview(part);
    for (const auto& part : {priceTitle, newPriceTopTipTitle, newPriceBottomTipTitle}) priceContainer->addSubview(part);
    for (const auto& part : {volmnTitle, volmnValueLabel, stopLP, stopLPvalue}) volumContainer->addSubview(part);

    // The parts hang in one column below `dealTypeLabel`: 24 + 64 + 8 + 74 + 32 + 42 puts the
    // bottom of the close button 244 under it. `kHeight` is a fixed 360, so a taller box or an
    // extra row has to be weighed against that number.
    of(priceContainer).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(of(dealTypeLabel).bottom()).offset(24);
        make.height().equalTo(64);
    });
    of(priceTitle).makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.centerY().equalToSuperview();
    });
    of(newPriceTopTipTitle).makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(12);
        make.right().equalToSuperview().offset(-10);
    });
    of(newPriceBottomTipTitle).makeConstraints([](ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-12);
        make.right().equalToSuperview().offset(-10);
    });
    of(volumContainer).makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalTo(priceContainer);
        make.top().equalTo(of(priceContainer).bottom()).offset(8);
        make.height().equalTo(74);
    });
    of(volmnTitle).makeConstraints([](ConstraintMaker& make) { make.left().top().equalToSuperview().offset(12); });
    of(volmnValueLabel).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-10);
        make.centerY().equalTo(volmnTitle);
    });
    of(stopLP).makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.bottom().equalToSuperview().offset(-10);
    });
    of(stopLPvalue).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-10);
        make.centerY().equalTo(stopLP);
    });
    placeDashline(stopLP);
    of(closePositionButton).makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalTo(priceContainer);
        make.top().equalTo(of(volumContainer).bottom()).offset(32);
        make.height().equalTo(42);
    });

    // The sheet owns the button and the label, and they keep these handlers, so a strong pointer
    // here would form a cycle and the sheet would never be freed. While a handler runs, the locked
    // `self` keeps the sheet alive, even if the owner drops it inside the callback.
    std::weak_ptr<EXSpeedClosePositionSheet> weak =
        std::static_pointer_cast<EXSpeedClosePositionSheet>(shared_from_this());
    closePositionButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickClosePositionButton();
        },
        platform::UIControlEventTouchUpInside);
    stopLP->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->click();
        }));
}

void EXSpeedClosePositionSheet::setPositionModel(std::optional<EXSwapPositionModel> position) {
    if (!position) return;
    // The contract is looked up through the stored position, as the argument has been moved from
    // by then.
    positionModel_ = std::move(position);
    const EXContractsModel* contract = positionModel_->ex_contractInfo();
    nameLabel->setText(contract ? contract->showName() : "");
    contractTypeLabel->setText(positionModeAndLeverage(*positionModel_));
    titleResizeSize(*contractTypeLabel, 1, 4);
    // A position without contract information still shows its volume, with an empty unit, just as
    // its name is left empty above.
    volmnValueLabel->setText(
        Keelbase::joinedText({EXLanguageTools::getString("cp_order_text50") + ":", curQtyVolume(*positionModel_),
                              contract ? volumeUnit(*contract) : ""}));
    updateEstimated();
}

// Also callable on its own to refresh the estimate for the stored position. Before a position is
// set it returns and leaves the label as it was.
void EXSpeedClosePositionSheet::updateEstimated() {
    if (!positionModel_) return;
    const EXContractsModel* contract = positionModel_->ex_contractInfo();
    // The whole position at market: the best bid for a long, the best ask for a short.
    const std::string whole = curQtyVolume(*positionModel_);
    // The volume is the full current quantity and the price argument stays empty, as the order
    // type is market. Without contract information the estimate is shown with an empty coin name.
    showCloseEstimate(
        *stopLPvalue,
        positionModel_->calculateEstimatedProfitAndLoss(EXSwapMarketOrderPriceType::marketPrice, whole, std::nullopt),
        contract ? contract->marginCoin : "");
}

// With no callback set a press does nothing, and the sheet stays up either way until someone
// dismisses it.
void EXSpeedClosePositionSheet::clickClosePositionButton() {
    if (closePositionCallback) closePositionCallback();
}

// Reached by a tap on the `stopLP` caption, not on the value beside it.
void EXSpeedClosePositionSheet::click() {
    showEstimateExplanation("cp_contract_quick_close_expected_profit_and_loss_msg");
}

}  // namespace Swap
