/*
 * Builds a sheet that pairs a typed coin with a market picked from a foldable grid, and keeps its
 * height in step with that grid. Once create() has wired the controls, reloadItems() copies
 * filterModel and the remembered values into the two fields. A tap on the market field runs
 * toggleGrid(), and a tap on a grid button stores the market's key, folds the grid and reloads the
 * fields. confirmBtnAction() then reads coinSymbol and coinMarket, not the field texts. Each
 * height change goes through setCoinMapHeight(), because the frame, the intrinsic size and the
 * layout all depend on coinMapHeight_.
 */
#include "tradehall/base/kit/sheets/EXCoinMapSheet.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIImage.hpp"
#include "tradehall/base/kit/sheets/ChoiceGridLayout.hpp"
#include "tradehall/base/kit/sheets/SheetUI.hpp"

namespace Tradehall {

using namespace platform;

namespace {

constexpr CGFloat kTitleHeight = 52;
constexpr CGFloat kFooterHeight = 104;
// Equals the bottom edge of the field row, which starts at 16 and is 30 tall, so a folded area
// ends exactly under the fields. It must match the initial coinMapHeight_ in the header: the
// constructor sizes the frame with this constant, while layout uses the member.
constexpr CGFloat kFoldedMapHeight = 46;

}  // namespace

// build() calls shared_from_this(), which works only once a shared_ptr owns the object, so it
// can't run from the constructor. A sheet made without create() has null child views.
std::shared_ptr<EXCoinMapSheet> EXCoinMapSheet::create() {
    auto sheet = std::make_shared<EXCoinMapSheet>();
    sheet->build();
    return sheet;
}

EXCoinMapSheet::EXCoinMapSheet()
    : UIView(CGRect{0, 0, EXAppUIDefines::screenWidth(), kTitleHeight + kFoldedMapHeight + kFooterHeight}) {}

void EXCoinMapSheet::build() {
    auto& ui = SheetUI::shared();
    titleView = UIView::create();
    coinMapView = UIView::create();
    footerView = UIView::create();
    // The braced list copies the three pointers, so the views have to be created before the loop.
    for (auto& view : {titleView, coinMapView, footerView}) {
        view->setBackgroundColor(Keelbase::ThemeView::bg());
        addSubview(view);
    }
    // Folding through toggleGrid() only shrinks this view and leaves the grid buttons in it, so
    // clipping is what hides them.
    coinMapView->setClipsToBounds(true);
    titleSeperator = UIView::create();
    titleSeperator->setBackgroundColor(Keelbase::ThemeView::seperator());

    titleLabel = UILabel::create();
    titleLabel->setText(ui.localized("filter_mix_tradeCoinPair"));
    titleLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorLite());

    closeBtn = UIButton::buttonWithType(UIButtonType::custom);
    closeBtn->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    closeBtn->setTitle(ui.localized("common_text_close"), UIControlStateNormal);
    closeBtn->setTitleColor(Keelbase::ThemeLabel::colorMedium(), UIControlStateNormal);
    for (auto view : std::vector<std::shared_ptr<UIView>>{titleLabel, closeBtn, titleSeperator}) {
        titleView->addSubview(view);
    }

    resetBtn = UIButton::buttonWithType(UIButtonType::custom);
    resetBtn->layer()->setCornerRadius(4);
    resetBtn->setTitle(ui.localized("filter_action_reset"), UIControlStateNormal);
    resetBtn->layer()->setBorderWidth(0.5);
    resetBtn->layer()->setBorderColor(Keelbase::ThemeView::highlight());
    resetBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadRegular());
    resetBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), UIControlStateNormal);
    confirmBtn = EXButton::create();
    confirmBtn->setCornerRadius(4);
    confirmBtn->setTitle(ui.localized("common_text_btnConfirm"), UIControlStateNormal);
    confirmBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadRegular());
    confirmBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    footerView->addSubview(resetBtn);
    footerView->addSubview(confirmBtn);

    input = EXTextField::create({0, 0, 138, 30});
    Keelbase::setPlaceHolderAtt(*input->input(), ui.localized("redpacket_send_inputAmount"),
                                Keelbase::ThemeLabel::colorDark(), 14);
    input->input()->setFont(Keelbase::ThemeFont::BodyMedium());
    input->maxLenth = 10;
    input->forceInputLenth = true;
    selectionField = EXSelectionField::create({0, 0, 138, 30});
    selectionField->input()->setFont(Keelbase::ThemeFont::BodyMedium());
    Keelbase::setPlaceHolderAtt(*selectionField->input(), ui.localized("redpacket_send_inputAmount"),
                                Keelbase::ThemeLabel::colorDark(), 14);
    slashLabel = UILabel::create();
    slashLabel->setText("/");
    slashLabel->setTextAlignment(NSTextAlignment::center);
    slashLabel->setFont(Keelbase::ThemeFont::HeadMedium());
    slashLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    mixContainer = UIView::create();
    for (auto view : std::vector<std::shared_ptr<UIView>>{input, slashLabel, selectionField}) {
        mixContainer->addSubview(view);
    }
    coinMapView->addSubview(mixContainer);

    // The controls belong to the sheet and keep these closures. A strong pointer in them would
    // form a cycle and the sheet would never be freed, so each closure locks a weak one and does
    // nothing once the sheet is gone.
    std::weak_ptr<EXCoinMapSheet> weak = std::static_pointer_cast<EXCoinMapSheet>(shared_from_this());
    auto action = [weak](void (EXCoinMapSheet::*method)()) {
        return [weak, method](UIControl&, const UIEvent*) {
            if (auto self = weak.lock()) ((*self).*method)();
        };
    };
    closeBtn->addTarget(action(&EXCoinMapSheet::closeAction), UIControlEventTouchUpInside);
    resetBtn->addTarget(action(&EXCoinMapSheet::resetBtnAction), UIControlEventTouchUpInside);
    confirmBtn->addTarget(action(&EXCoinMapSheet::confirmBtnAction), UIControlEventTouchUpInside);

    selectionField->baseLine()->setBackgroundColor(Keelbase::ThemeTextField::seperator());
    selectionField->triangle->setChecked(false);
    selectionField->textfieldDidTapBlock = [weak] {
        if (auto self = weak.lock()) self->toggleGrid();
    };
    input->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto self = weak.lock();
        if (!self) return;
        self->coinSymbol = text;
        self->updateConfirm();
    };
    selectionField->textfieldValueChangeBlock = [weak](const std::string&) {
        if (auto self = weak.lock()) self->updateConfirm();
    };
    // With no coin typed yet, this leaves the confirm button disabled from the start.
    updateConfirm();
}

// The close button is placed before the title, whose width is taken from the button's left edge:
// it starts at 15 and ends 15 short of the button, or shrinks to zero. At a width of 375 the field
// row is 345 wide, split 138, 69 and 138 for coin, slash and market. The footer buttons are 165
// wide at 15 and 195, which leaves 15 at the right edge.
void EXCoinMapSheet::layoutSubviews() {
    UIView::layoutSubviews();
    auto w = bounds().size.width;
    titleView->setFrame({0, 0, w, kTitleHeight});
    auto closeSize = closeBtn->intrinsicContentSize();
    closeBtn->setFrame(
        {w - 15 - closeSize.width, (kTitleHeight - closeSize.height) / 2, closeSize.width, closeSize.height});
    titleLabel->setFrame({15, 0, std::max<CGFloat>(0, closeBtn->frame().origin.x - 30), kTitleHeight});
    titleSeperator->setFrame({0, kTitleHeight - 0.5, w, 0.5});
    coinMapView->setFrame({0, kTitleHeight, w, coinMapHeight_});
    auto stackW = w - 30;
    mixContainer->setFrame({15, 16, stackW, 30});
    input->setFrame({0, 0, stackW * 0.4, 30});
    selectionField->setFrame({stackW * 0.6, 0, stackW * 0.4, 30});
    slashLabel->setFrame({stackW * 0.4, 0, stackW * 0.2, 30});
    footerView->setFrame({0, kTitleHeight + coinMapHeight_, w, kFooterHeight});
    auto buttonW = (w - 45) / 2;
    resetBtn->setFrame({15, 30, buttonW, 40});
    confirmBtn->setFrame({30 + buttonW, 30, buttonW, 40});
    Keelbase::roundCorners(*this, UIRectCornerTopLeft | UIRectCornerTopRight, 10);
}

platform::CGSize EXCoinMapSheet::intrinsicContentSize() const {
    return {platform::UIViewNoIntrinsicMetric, kTitleHeight + coinMapHeight_ + kFooterHeight};
}

// The one place that writes coinMapHeight_ after construction. It updates the intrinsic size, the
// frame and the height constraint together, so a presenter gets the same number whichever of them
// it reads.
void EXCoinMapSheet::setCoinMapHeight(CGFloat height) {
    coinMapHeight_ = height;
    invalidateIntrinsicContentSize();
    auto frame = this->frame();
    frame.size.height = kTitleHeight + height + kFooterHeight;
    setFrame(frame);
    // The constraint is made on the first height change and afterwards only its constant moves;
    // adding a new one each time would leave several active heights in conflict.
    if (!sheetHeight_) {
        sheetHeight_ = heightAnchor().constraintEqualToConstant(frame.size.height);
        sheetHeight_->setActive(true);
    }
    sheetHeight_->setConstant(frame.size.height);
    // The footer's position depends on coinMapHeight_, so it has to be laid out again.
    setNeedsLayout();
}

// Confirming needs a coin that isn't just whitespace and a market field that doesn't show the
// "common_action_sendall" text. reloadItems() puts that same text there when itemListHiddenAll is
// set and no market is remembered, so the button stays disabled until a market is chosen.
void EXCoinMapSheet::updateConfirm() {
    const auto coin = TextUnits::trimmed(input->input()->text());
    const auto& chosen = selectionField->input()->text();
    confirmBtn->setEnabled(!coin.empty() && chosen != SheetUI::shared().localized("common_action_sendall"));
}

// Stores the text in coinSymbol directly as well as sending the event, since in UIKit setting a
// field's text from code raises no control event.
void EXCoinMapSheet::setCoinText(const std::string& text, bool locked) {
    input->input()->setText(text);
    input->input()->sendActionsForControlEvents(UIControlEventValueChanged);
    coinSymbol = text;
    input->setUserInteractionEnabled(!locked);
}

// The coin field is handled first and only if the model has items; the market part needs
// extraItems and is skipped without them. An unset lastLeftValue leaves the coin text alone,
// whereas an empty one clears it.
void EXCoinMapSheet::reloadItems() {
    const auto& model = *filterModel;
    if (!model.items.empty()) {
        Keelbase::setPlaceHolderAtt(*input->input(), model.items.front()->inputPlaceHolder,
                                    Keelbase::ThemeLabel::colorDark(), 14);
        if (lastLeftValue) {
            input->input()->setText(*lastLeftValue);
            input->input()->sendActionsForControlEvents(UIControlEventValueChanged);
        }
    }
    if (model.extraItems.empty()) return;
    // The buttons carry indexes into the extraItems they were built from, so they are dropped here
    // and made anew when the grid next unfolds.
    for (auto& button : btnsAry) button->removeFromSuperview();
    btnsAry.clear();

    EXFilterItemPtr defaultEntry = model.extraItems.front();
    if (model.itemListHiddenAll) {
        defaultEntry = EXFilterItem::create();
        defaultEntry->text = SheetUI::shared().localized("common_action_sendall");
    }
    const std::string all = SheetUI::shared().localized("common_text_allDay");
    // A remembered market wins over the default entry; an empty key counts as none.
    if (lastRightValue && !lastRightValue->empty()) {
        selectedItemValue = *lastRightValue;
        // For the all-pairs key the coin field shows a fixed label and is locked, which also gives
        // updateConfirm() a non-empty coin. Any other key unlocks the field again.
        if (*lastRightValue == kFilterForceAll) {
            setCoinText(all, true);
        } else {
            input->setUserInteractionEnabled(true);
        }
        // Stays empty if no entry has the remembered key, and the market field is then blank.
        std::string shown;
        for (const auto& item : model.extraItems) {
            if (item->valueKey == *lastRightValue) {
                shown = item->text;
                break;
            }
        }
        selectionField->setInputText(shown);
        return;
    }
    selectedItemValue.clear();
    if (defaultEntry->valueKey == kFilterForceAll) {
        setCoinText(all, true);
    } else {
        input->setUserInteractionEnabled(true);
    }
    selectionField->setInputText(defaultEntry->text);
}

// The flag flips first, so the rest of the method works on the new state. Folding keeps the
// buttons; unfolding rebuilds them from the current extraItems.
void EXCoinMapSheet::toggleGrid() {
    isExpand = !isExpand;
    if (!isExpand) {
        setCoinMapHeight(kFoldedMapHeight);
        return;
    }
    // A grid unfolded again replaces the last one instead of piling on it.
    for (auto& button : btnsAry) button->removeFromSuperview();
    btnsAry.clear();
    const auto& extras = filterModel->extraItems;
    std::weak_ptr<EXCoinMapSheet> weak = std::static_pointer_cast<EXCoinMapSheet>(shared_from_this());
    for (std::size_t i = 0; i < extras.size(); ++i) {
        auto button = EXTextButton::create(choiceFrame(i, 51, 36, 66));
        button->supportCheckHighlight = true;
        button->titleLabel()->setFont(Keelbase::ThemeFont::BodyMedium());
        button->setColor(Keelbase::ThemeView::bgTab());
        button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), UIControlStateNormal);
        button->setTitleColor(Keelbase::ThemeLabel::colorLite(), UIControlStateSelected);
        button->setTitle(extras[i]->text, UIControlStateNormal);
        // The tag is the entry's index in extraItems, which itemDidTapAction() uses to find it
        // again.
        button->setTag(static_cast<int>(i));
        button->addTarget(
            [weak](UIControl& sender, const UIEvent*) {
                if (auto self = weak.lock()) self->itemDidTapAction(static_cast<UIButton&>(sender));
            },
            UIControlEventTouchUpInside);
        // With a chosen key, only entries with that key are highlighted. Without one, the first
        // entry is highlighted, unless itemListHiddenAll is set, in which case none is.
        bool selected = !selectedItemValue.empty() ? extras[i]->valueKey == selectedItemValue
                                                   : (!filterModel->itemListHiddenAll && i == 0);
        button->setSelected(selected);
        coinMapView->addSubview(button);
        btnsAry.push_back(button);
    }
    // One 51-point step per row plus 51 more: two rows give 153, and with title and footer a sheet
    // of 52 + 153 + 104 = 309.
    auto rows = static_cast<CGFloat>(choiceRows(extras.size()));
    setCoinMapHeight(51 * rows + 51);
}

void EXCoinMapSheet::itemDidTapAction(UIButton& sender) {
    for (auto& button : btnsAry) button->setSelected(button.get() == &sender);
    auto tag = static_cast<std::size_t>(sender.tag());
    // filterModel is a public member and may have been replaced since the grid was built, so the
    // index is checked before use.
    if (tag >= filterModel->extraItems.size()) return;
    auto item = filterModel->extraItems[tag];
    selectionField->setInputText(item->text);
    selectionField->normalStyle();
    lastRightValue = item->valueKey;
    coinMarket = item->valueKey;
    if (isExpand) toggleGrid();
    // This takes the tapped button out of its superview and out of btnsAry, so sender must not be
    // used after it.
    reloadItems();
}

void EXCoinMapSheet::confirmBtnAction() {
    auto& ui = SheetUI::shared();
    // The market is tested before the coin, because the all-pairs choice puts its label into
    // coinSymbol through setCoinText() and that label would otherwise be reported as a coin.
    if (coinMarket == kFilterForceAll) {
        if (onCoinMapCallback) onCoinMapCallback("");
        ui.dismiss();
        return;
    }
    // A missing coin shows a message and keeps the sheet open, with no callback.
    if (coinSymbol.empty()) {
        ui.fail(ui.localized("filter_input_coinsymbol"));
        return;
    }
    // For example, "btc" and "usdt" are reported as "BTC/USDT".
    if (onCoinMapCallback)
        onCoinMapCallback(TextUnits::uppercased(coinSymbol) + "/" + TextUnits::uppercased(coinMarket));
    ui.dismiss();
}

// lastLeftValue becomes an empty string rather than unset, so that reloadItems() wipes the typed
// coin when the model has items. Unsetting lastRightValue brings back the default market entry,
// and the all-pairs key makes a following confirm report "". The callback isn't called and the
// sheet stays open.
void EXCoinMapSheet::resetBtnAction() {
    lastLeftValue = "";
    lastRightValue.reset();
    coinMarket = kFilterForceAll;
    coinSymbol.clear();
    reloadItems();
}

void EXCoinMapSheet::closeAction() {
    SheetUI::shared().dismiss();
}

}  // namespace Tradehall
