/*
 * Runs the sheet that closes a position: it gathers a price or price type and a volume, shows the
 * estimated result and hands the order to `closePositionCallback`. `create` builds the parts, then
 * `setPositionM` fills them from a position and can be called again to refresh them. Edits end in
 * `updateEstimated` and `updateButtonEnabled`, which read the fields and `priceType` afresh, so
 * these must be set first. The button rule applies only after `subscribeBtnEnable`. The shared
 * keyboard toolbar is switched off from construction until cancel or destruction, and the body
 * follows the keyboard instead.
 */
#include "swap/positions/EXSClosePositionSheet.hpp"

#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/presenter/KeyboardToolbar.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIResponder.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/orderentry/EXSPersentageField.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSInputLimitDelegate.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// The longest volume text the sheet keeps.
constexpr std::size_t kVolumeLength = 15;

// Scales a distance from a screen 812 points high to the current one: 22 stays 22 there and
// becomes about 18 on a screen of 667.
platform::CGFloat scaledHeight(platform::CGFloat points) {
    return points * EXS_SCREEN_HEIGHT() / 812;
}

// Gives a price button its unselected look. Title and background have a value per state, but the
// layer's border has only one colour, so `clickMarketPriceButton` and `unselectOtherButton` must
// change it by hand with each selection.
void configBtn(Keelbase::RepeatButton& button, const std::string& key) {
    button.setAdjustsImageWhenHighlighted(false);
    button.setTitle(EXLanguageTools::getString(key), platform::UIControlStateNormal);
    button.titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
    // Three to a row: a longer title shrinks a little rather than lose its end.
    button.titleLabel()->setAdjustsFontSizeToFitWidth(true);
    button.titleLabel()->setMinimumScaleFactor(0.75);
    button.setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    button.setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateSelected);
    Keelbase::setBackgroundColor(button, Keelbase::ThemeView::seperator(), platform::UIControlStateNormal);
    Keelbase::setBackgroundColor(button, platform::UIColor::clearColor(), platform::UIControlStateHighlighted);
    Keelbase::setBackgroundColor(button, platform::UIColor::clearColor(), platform::UIControlStateSelected);
    button.layer()->setBorderWidth(1);
    button.layer()->setBorderColor(Keelbase::ThemeView::seperator());
    button.layer()->setCornerRadius(2);
    // Without clipping, the square background fill would show outside the rounded corners.
    button.setClipsToBounds(true);
}

}  // namespace

// `build` needs `shared_from_this()`, so it runs only after the shared pointer exists; a sheet
// made by the constructor alone has no inputs.
std::shared_ptr<EXSClosePositionSheet> EXSClosePositionSheet::create(const platform::CGRect& frame) {
    auto sheet = std::make_shared<EXSClosePositionSheet>(frame);
    sheet->build();
    return sheet;
}

// `enableAutoToolbar()` refers to a setting shared beyond this sheet, so its value is saved before
// it is overwritten.
EXSClosePositionSheet::EXSClosePositionSheet(const platform::CGRect& frame) : EXSPositionSheet(frame, kHeight) {
    // The sheet moves itself above the keyboard and brings no toolbar.
    toolbarBefore_ = Keelbase::KeyboardToolbar::enableAutoToolbar();
    Keelbase::KeyboardToolbar::enableAutoToolbar() = false;
}

// Puts the toolbar setting back on the paths that do not go through `clickCancelButton`.
EXSClosePositionSheet::~EXSClosePositionSheet() {
    Keelbase::KeyboardToolbar::enableAutoToolbar() = toolbarBefore_;
}

// Gives "0" only while the input does not exist yet. An existing but cleared field gives an empty
// string, and `updateButtonEnabled` relies on that difference; `volumeText` works the same way.
std::string EXSClosePositionSheet::priceText() const {
    return priceInput ? priceInput->input->text() : "0";
}

std::string EXSClosePositionSheet::volumeText() const {
    return volumeTextField ? volumeTextField->input->text() : "0";
}

// The order matters: the header comes first because the price input hangs from `dealTypeLabel`,
// the inputs must exist before they are laid out and wired, and both delegates must exist before
// `setPositionM` configures them.
void EXSClosePositionSheet::build() {
    buildFrame();
    infoVaild = std::make_shared<EXSInputLimitDelegate>();
    volumeValid = std::make_shared<EXSInputLimitDelegate>();
    buildHeader("cp_overview_text2", scaledHeight(22), 10, 20);
    dealTypeLabel->setBackgroundColor(Keelbase::UIColorEx().named("main3"));

    buildInputs();
    buildRowsAndButton();
    layoutBody();
    std::weak_ptr<EXSClosePositionSheet> weak = std::static_pointer_cast<EXSClosePositionSheet>(shared_from_this());
    wireActions(weak);
    followKeyboard(weak);
}

// The price and the volume inputs.
void EXSClosePositionSheet::buildInputs() {
    priceInput = EXSBorderField::create();
    priceInput->setTitleTop(true);
    priceInput->leftLabel->setText(EXLanguageTools::getString("cp_calculator_text3"));
    priceInput->input->setTextColor(Keelbase::ThemeLabel::colorMedium());
    priceInput->setPlaceHolder(EXLanguageTools::getString("cp_overview_text6"), 14);
    priceInput->unitLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    priceInput->layer()->setCornerRadius(4);
    priceInput->bgView->layer()->setCornerRadius(4);
    priceInput->maxLenth = 9;
    priceInput->input->setKeyboardType(platform::UIKeyboardType::decimalPad);
    priceInput->setCustomBgColor(Keelbase::ThemeView::alertBg());

    volumeTextField = EXSPersentageField::create();
    volumeTextField->input->setTextColor(Keelbase::ThemeLabel::colorMedium());
    // The sheet starts out as a full close: the last step's index is passed (4 for five steps) and
    // `total` is set, which makes `setPositionM` write the whole closable volume into the field.
    // The maximum stays "0" until a position supplies it.
    volumeTextField->lightSteps(static_cast<int>(volumeTextField->steps.size()) - 1);
    volumeTextField->total = true;
    volumeTextField->maxValue = "0";
    volumeTextField->setPlaceHolder(EXLanguageTools::getString("cp_overview_text8"), 14);
    volumeTextField->symbolLabel->setText(EXLanguageTools::getString("cp_overview_text9"));
    volumeTextField->input->setKeyboardType(platform::UIKeyboardType::numberPad);
    volumeTextField->setCustomBgColor(Keelbase::ThemeView::alertBg());
}

// The market and best-price buttons, the rows below the volume and the close button.
void EXSClosePositionSheet::buildRowsAndButton() {
    configBtn(*marketPriceButton, "cp_overview_text53");
    configBtn(*firstBestButton, "cp_order_text44");
    configBtn(*lastBestButton, "cp_order_text45");
    canCloseLabel->setText(EXLanguageTools::getString("cp_can_be_reduced"));
    canCloseLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    canCloseLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    canCloseValueLabel->setFont(Keelbase::ThemeFont::SecondaryMedium());
    canCloseValueLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    canCloseValueLabel->setTextAlignment(platform::NSTextAlignment::right);
    stopLP->setText(EXLanguageTools::getString("cp_expected_profit_and_loss_simple"));
    stopLP->setFont(Keelbase::ThemeFont::SecondaryMedium());
    stopLP->setTextColor(Keelbase::ThemeLabel::colorMedium());
    // A label ignores touches by default, so the tap that opens the explanation would never arrive
    // without this.
    stopLP->setUserInteractionEnabled(true);
    stopLPvalue->setFont(Keelbase::ThemeFont::SecondaryMedium());
    stopLPvalue->setTextColor(Keelbase::ThemeLabel::colorMedium());
    stopLPvalue->setTextAlignment(platform::NSTextAlignment::right);
    closePositionButton = EXSButton::create();
    closePositionButton->setColor(Keelbase::ThemeView::highlight());
    closePositionButton->setDisabledColor(Keelbase::ThemeBtn::disable());
    closePositionButton->setCornerRadius(4);
    closePositionButton->setTitle(EXLanguageTools::getString("cp_content_text28"), platform::UIControlStateNormal);
    closePositionButton->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
}

// The body's parts, top down.
void EXSClosePositionSheet::layoutBody() {
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             priceInput, marketPriceButton, firstBestButton, lastBestButton, volumeTextField, canCloseLabel,
             canCloseValueLabel, stopLP, dashlineLabel, stopLPvalue, closePositionButton})
        containView->addSubview(part);

    of(priceInput).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(of(dealTypeLabel).bottom()).offset(26);
        make.height().equalTo(66);
    });
    of(marketPriceButton).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(of(priceInput).bottom()).offset(scaledHeight(8));
        make.height().equalTo(20);
    });
    // Both best-price buttons take their width from the market button, and the last one is pinned
    // to the right margin, so the three share the row equally: in a body 390 points wide each gets
    // (390 - 32 - 16) / 3 = 114.
    of(firstBestButton).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(of(marketPriceButton).right()).offset(8);
        make.top().height().width().equalTo(marketPriceButton);
    });
    of(lastBestButton).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(of(firstBestButton).right()).offset(8);
        make.right().equalToSuperview().offset(-16);
        make.top().height().width().equalTo(marketPriceButton);
    });
    of(volumeTextField).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(of(marketPriceButton).bottom()).offset(20);
        make.height().equalTo(100);
    });
    of(canCloseLabel).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(of(volumeTextField).bottom()).offset(8);
    });
    of(canCloseValueLabel).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(canCloseLabel);
    });
    of(stopLP).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalTo(of(canCloseLabel).bottom()).offset(10);
    });
    placeDashline(stopLP);
    of(stopLPvalue).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(stopLP);
    });
    of(closePositionButton).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.top().equalTo(of(stopLP).bottom()).offset(28);
        make.height().equalTo(44);
        // Keeps at least 44 points free under the button. `followKeyboard` counts on this strip,
        // so the two numbers belong together.
        make.bottom().lessThanOrEqualTo(containView).offset(-44);
    });
}

// The buttons, the inputs and the estimate's explanation.
void EXSClosePositionSheet::wireActions(const std::weak_ptr<EXSClosePositionSheet>& weak) {
    // Wraps a handler so that it runs only while the sheet is alive. The buttons store these
    // closures and the sheet owns the buttons, so a strong capture would keep the sheet from being
    // destroyed.
    const auto tap = [weak](auto body) {
        return [weak, body](platform::UIControl& sender, const platform::UIEvent*) {
            if (auto self = weak.lock()) body(*self, sender);
        };
    };
    for (const auto& button : {marketPriceButton, firstBestButton, lastBestButton})
        button->addTarget(tap([](EXSClosePositionSheet& s, platform::UIControl& sender) {
                              s.clickMarketPriceButton(static_cast<platform::UIButton&>(sender));
                          }),
                          platform::UIControlEventTouchUpInside);
    closePositionButton->addTarget(
        tap([](EXSClosePositionSheet& s, platform::UIControl&) { s.clickClosePositionButton(); }),
        platform::UIControlEventTouchUpInside);
    priceInput->textfieldValueChangeBlock = [weak](const std::string&) {
        if (auto self = weak.lock()) {
            self->updateEstimated();
            self->updateButtonEnabled();
        }
    };
    volumeTextField->textfieldValueChangeBlock = [weak](const std::string& text) {
        if (auto self = weak.lock()) self->volumeChanged(text);
    };
    stopLP->addGestureRecognizer(
        std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
            if (auto self = weak.lock()) self->click();
        }));
}

// The body rises with the keyboard.
void EXSClosePositionSheet::followKeyboard(const std::weak_ptr<EXSClosePositionSheet>& weak) {
    auto& center = platform::NotificationCenter::defaultCenter();
    keyboardShow_ = center.addObserver(
        platform::UIKeyboardWillShowNotification, nullptr, [weak](const platform::Notification& note) {
            auto self = weak.lock();
            const auto* frame = note.info<platform::CGRect>(platform::UIKeyboardFrameEndUserInfoKey);
            if (self && frame) {
                // The body rises by the keyboard's height less the 44 free points under the close
                // button, which may lie behind the keyboard: a height of 336 gives -292, and the
                // button still ends at or above the keyboard's top edge.
                self->setBodyBottom(44 - frame->size.height);
                self->layoutIfNeeded();
            }
        });
    keyboardHide_ =
        center.addObserver(platform::UIKeyboardWillHideNotification, nullptr, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) {
                self->setBodyBottom(0);
                self->layoutIfNeeded();
            }
        });
}

// Takes a position or a refreshed copy of it. An empty argument keeps the former position. A
// position without contract data is stored, but the fields, units and limits stay as they were,
// since all of them derive from the contract. The price text and the price type are not touched by
// a refresh.
void EXSClosePositionSheet::setPositionM(std::optional<EXSwapPositionModel> position) {
    if (!position) return;
    positionM_ = std::move(position);
    const EXContractsModel* contract = positionM_->ex_contractInfo();
    if (!contract) return;
    const std::string closable = canCloseVolumeDisplay(*positionM_);
    // Only while `total` is set does a refresh rewrite the volume, so that a full close follows
    // the closable amount; otherwise the amount in the field stays.
    if (volumeTextField->total) volumeTextField->input->setText(closable);
    const std::string unit = volumeUnit(*contract);
    canCloseValueLabel->setText(Keelbase::joinedText(closable, unit));
    volumeTextField->maxValue = closable;
    volumeTextField->symbolLabel->setText(unit);
    // The delegate gets the contract's decimals first, and the field's `decimal` is then read from
    // the delegate, so both work with the same limit.
    volumeValid->setDecail(volumeDecial(*contract));
    volumeTextField->decimal = std::to_string(volumeValid->limetValue);
    infoVaild->setDecail(contract->px_unit);
    priceInput->input->setDelegate(infoVaild);
    volumeTextField->input->setDelegate(volumeValid);
    // A number pad has no decimal separator, so volumes that can have a fraction need the decimal
    // pad.
    volumeTextField->input->setKeyboardType(isVolumeDecialOne(*contract) ? platform::UIKeyboardType::numberPad
                                                                         : platform::UIKeyboardType::decimalPad);
    updateEstimated();
    updateButtonEnabled();
}

// Switches the button rule on and applies it at once, so it may be called before or after
// `setPositionM`. Until then the text and price type have no influence on whether the button is
// enabled.
void EXSClosePositionSheet::subscribeBtnEnable() {
    buttonRuleTied_ = true;
    updateButtonEnabled();
}

// Tests only whether something is entered: a volume is needed in any case, a price only for a
// limit close. With volume "5" and no price the button is enabled for a market close and disabled
// for a limit one. Whether the values are acceptable is decided by `closeRefusal` on the tap.
void EXSClosePositionSheet::updateButtonEnabled() {
    if (!buttonRuleTied_) return;
    const bool enabled =
        !volumeText().empty() && (priceType != EXSwapMarketOrderPriceType::limitPrice || !priceText().empty());
    closePositionButton->setEnabled(enabled);
}

// An overlong text is cut in the field first, because `updateEstimated` reads the field and not
// `text`: of 18 digits the first 15 stay and the estimate is made from those.
void EXSClosePositionSheet::volumeChanged(const std::string& text) {
    if (text.size() > kVolumeLength) {
        volumeTextField->input->setText(text.substr(0, kVolumeLength));
    }
    // A cleared volume shows no estimate rather than the last one.
    updateEstimated();
    updateButtonEnabled();
}

// Does nothing before a position is set. With an empty volume no estimate is computed and the
// label gets none; a position without contract data leaves the coin's name empty.
void EXSClosePositionSheet::updateEstimated() {
    if (!positionM_) return;
    const EXContractsModel* contract = positionM_->ex_contractInfo();
    const std::string coin = contract ? contract->marginCoin : "";
    const std::string volume = volumeText();
    const std::string price = priceText();
    std::optional<std::string> estimate;
    if (!volume.empty()) estimate = positionM_->calculateEstimatedProfitAndLoss(priceType, volume, price);
    showCloseEstimate(*stopLPvalue, estimate, coin);
}

// A tap toggles the button, so tapping the selected one returns to a limit price. The selection
// must change first, since the border, `changePriceType` and `showMarketPrice` read it, and the
// price type must be set before the estimate and the button rule use it.
void EXSClosePositionSheet::clickMarketPriceButton(platform::UIButton& sender) {
    sender.setSelected(!sender.isSelected());
    sender.layer()->setBorderColor(sender.isSelected() ? platform::UIColorPtr(Keelbase::ThemeBtn::highlight())
                                                       : platform::UIColorPtr(Keelbase::ThemeView::seperator()));
    unselectOtherButton(sender);
    changePriceType(sender);
    priceInput->showMarketPrice(sender.titleForState(platform::UIControlStateNormal).value_or(""), sender.isSelected());
    updateEstimated();
    updateButtonEnabled();
}

// Together with the toggle this keeps at most one of the three buttons selected.
void EXSClosePositionSheet::unselectOtherButton(platform::UIButton& sender) {
    for (const auto& button : {marketPriceButton, firstBestButton, lastBestButton}) {
        if (button.get() == &sender) continue;
        button->setSelected(false);
        button->layer()->setBorderColor(Keelbase::ThemeView::seperator());
    }
}

// Starts from the limit price, so a button that was just deselected needs no case of its own.
void EXSClosePositionSheet::changePriceType(platform::UIButton& sender) {
    priceType = EXSwapMarketOrderPriceType::limitPrice;
    if (!sender.isSelected()) return;
    if (&sender == marketPriceButton.get()) priceType = EXSwapMarketOrderPriceType::marketPrice;
    if (&sender == firstBestButton.get()) priceType = EXSwapMarketOrderPriceType::sameSideOptimal;
    if (&sender == lastBestButton.get()) priceType = EXSwapMarketOrderPriceType::oppositeSideOptimal;
}

// Restores the toolbar setting right away instead of waiting for the destructor, which runs only
// when the last owner lets go of the sheet.
void EXSClosePositionSheet::clickCancelButton() {
    Keelbase::KeyboardToolbar::enableAutoToolbar() = toolbarBefore_;
    dismissSelf();
}

// Without a callback the tap has no effect, not even a refusal message. With a position the input
// must pass `closeRefusal`; without one it goes to the callback unchecked, together with an empty
// position. The price text is passed along for every price type, so the receiver has to go by
// `priceType`. This method does not dismiss the sheet after the callback.
void EXSClosePositionSheet::clickClosePositionButton() {
    if (!closePositionCallback) return;
    const std::string price = priceText();
    const std::string volume = volumeText();
    if (positionM_)
        if (auto refusal = closeRefusal(price, priceType, volume, *positionM_)) {
            // The sheet stays with what was typed, so the user can correct it.
            EXAlert::showFail(*refusal);
            return;
        }
    closePositionCallback(price, priceType, volume, positionM_);
}

void EXSClosePositionSheet::click() {
    showEstimateExplanation("cp_contract_close_expected_profit_and_loss_msg");
}

}  // namespace Swap
