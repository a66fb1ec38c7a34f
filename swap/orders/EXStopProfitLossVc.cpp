#include "swap/orders/EXStopProfitLossVc.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/KeelbaseStanders.hpp"
#include "keelbase/ui/misc/EXPopover.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Timer.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIStackView.hpp"
#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSTools.hpp"
#include "swap/orderentry/EXSPersentageField.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXCOTagView.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSInputLimitDelegate.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

std::string tpslText(const char* key) {
    return EXLanguageTools::getString(key);
}

std::shared_ptr<platform::UILabel> tpslLabel(const platform::UIFontPtr& font, const platform::UIColorPtr& color) {
    auto label = platform::UILabel::create();
    label->setFont(font);
    if (color) label->setTextColor(color);
    return label;
}

std::shared_ptr<platform::UIButton> tpslCheckButton(const char* key) {
    auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    button->setTitle(" " + tpslText(key), platform::UIControlStateNormal);
    button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
    button->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    button->setBackgroundColor(platform::UIColor::clearColor());
    button->setImage(svg_themeImageNamed("public_icon_uncheck"), platform::UIControlStateNormal);
    button->setImage(svg_themeImageNamed("public_icon_check_mark"), platform::UIControlStateSelected);
    button->setSelected(true);
    return button;
}

std::shared_ptr<EXSBorderField> tpslPriceField(const char* titleKey) {
    auto field = EXSBorderField::create();
    field->setTitleTop(true);
    field->leftLabel->setText(tpslText(titleKey));
    field->setPlaceHolder(tpslText("cp_content_text31"), 14);
    field->input->setTextColor(Keelbase::ThemeLabel::colorLite());
    field->unitLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    field->bgView->setBackgroundColor(Keelbase::ThemeView::card2());
    field->bgView->layer()->setCornerRadius(4);
    field->input->setKeyboardType(platform::UIKeyboardType::decimalPad);
    return field;
}

// A row of the screen's stack: as high as it is told, its content pinned
// inside it, so the stack lines the rows up by their heights.
class EXTpslStackRow : public platform::UIView {
public:
    explicit EXTpslStackRow(platform::CGFloat height) : height_(height) {}
    platform::CGSize intrinsicContentSize() const override { return {platform::UIViewNoIntrinsicMetric, height_}; }

private:
    platform::CGFloat height_;
};

std::shared_ptr<platform::UIView> tpslSpacer(platform::CGFloat height) {
    return std::make_shared<EXTpslStackRow>(height);
}

std::shared_ptr<platform::UIView> tpslStackRow(const std::shared_ptr<platform::UIView>& content, platform::CGFloat height) {
    auto row = std::make_shared<EXTpslStackRow>(height);
    row->addSubview(content);
    of(content).makeConstraints([&](ConstraintMaker& make) { make.edges().equalTo(row); });
    return row;
}

}  // namespace

EXStopProfitLossVc::EXStopProfitLossVc()
    : infoVaild(std::make_shared<EXSInputLimitDelegate>()), volumeValid(std::make_shared<EXSInputLimitDelegate>()) {}

EXStopProfitLossVc::~EXStopProfitLossVc() {
    if (updateRateCountdownTimer) updateRateCountdownTimer->invalidate();
    platform::log(platform::LogLevel::Debug, "-EXStopProfitLossVc---");
}

std::shared_ptr<EXStopProfitLossVc> EXStopProfitLossVc::self() {
    return std::static_pointer_cast<EXStopProfitLossVc>(shared_from_this());
}

void EXStopProfitLossVc::viewDidLoad() {
    EXSNavCustomVC::viewDidLoad();
    setTitle(tpslText("cp_overview_text12"), nullptr, 0);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::newbg());
    contentView()->setBackgroundColor(Keelbase::ThemeView::newbg());
    buildViews();
    for (const auto& field : {profitTiggerInput, profitExcutiveInput, lossTiggerInput, lossExcutiveInput})
        field->input->setDelegate(infoVaild);
    volumeTextField->input->setDelegate(volumeValid);
    loaded_ = true;
    setPositionModel(positionModel_);
    requestProfitOrLossOrder();
    clickLimitBtn();
    clickMarketBtn();
}

void EXStopProfitLossVc::buildViews() {
    using F = Keelbase::ThemeFont;
    const auto content = contentView();
    const platform::CGFloat width = Keelbase::Device_W();
    std::weak_ptr<EXStopProfitLossVc> weak = self();

    bottomBtnView = platform::UIView::create();
    bottomBtnView->setBackgroundColor(Keelbase::ThemeView::card1());
    scrollView = platform::UIScrollView::create();
    scrollView->setBackgroundColor(Keelbase::ThemeView::card1());
    scrollView->setDelegate(std::static_pointer_cast<platform::UIScrollViewDelegate>(self()));
    scrollView->setContentSize({width, Keelbase::Device_H() - Keelbase::NAV_H()});
    content->addSubview(scrollView);
    content->addSubview(bottomBtnView);
    of(bottomBtnView).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(content);
        make.height().equalTo(100);
    });
    of(scrollView).makeConstraints([&](ConstraintMaker& make) {
        make.left().right().top().equalTo(content);
        make.bottom().equalTo(of(bottomBtnView).top());
    });

    // The position's panel.
    topView = platform::UIView::create();
    topView->setBackgroundColor(Keelbase::ThemeView::newbg());
    dealTypeLabel = tpslLabel(F::HeadMedium(), nullptr);
    nameLabel = tpslLabel(F::HeadBold(), Keelbase::ThemeLabel::colorLite());
    contractTypeLabel = tpslLabel(F::MinimumRegular(), Keelbase::ThemeLabel::colorHighlight());
    contractTypeLabel->setBackgroundColor(Keelbase::UIColorEx().named("main3"));
    contractTypeLabel->layer()->setCornerRadius(2);
    contractTypeLabel->setClipsToBounds(true);
    questionBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    questionBtn->setImage(svg_themeImageNamed("public_instructions"), platform::UIControlStateNormal);
    questionBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->clickQuestionBtn();
        },
        platform::UIControlEventTouchUpInside);
    headerView = EXCOThreeColumnView::create({0, 0, width - 30, 40});
    headerView->setBackgroundColor(Keelbase::ThemeView::newbg());
    scrollView->addSubview(topView);
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             dealTypeLabel, nameLabel, contractTypeLabel, questionBtn, headerView})
        topView->addSubview(view);
    of(topView).makeConstraints([&](ConstraintMaker& make) {
        make.top().left().equalTo(scrollView);
        make.width().equalTo(width);
        make.height().equalTo(120);
    });
    of(dealTypeLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(topView).offset(15);
        make.top().equalTo(topView).offset(22);
        make.height().equalTo(20);
    });
    of(nameLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(dealTypeLabel).right()).offset(5);
        make.centerY().equalTo(dealTypeLabel);
        make.height().equalTo(20);
    });
    of(contractTypeLabel).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(nameLabel).right()).offset(4);
        make.centerY().equalTo(dealTypeLabel);
    });
    of(questionBtn).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(topView);
        make.centerY().equalTo(dealTypeLabel);
        make.width().height().equalTo(46);
    });
    of(headerView).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(nameLabel).bottom()).offset(12);
        make.left().equalTo(topView).offset(15);
        make.right().equalTo(topView).offset(-15);
        make.height().equalTo(40);
    });

    // The tab strip: the two sides and the price type.
    topBtnContaner = platform::UIView::create();
    topBtnContaner->setBackgroundColor(Keelbase::ThemeView::card1());
    topBtnContaner->layer()->setCornerRadius(15);
    topBtnContaner->layer()->setMaskedCorners(platform::kCALayerMinXMinYCorner | platform::kCALayerMaxXMinYCorner);
    openProfitBtn = tpslCheckButton("cp_stoporder_text1");
    openLossBtn = tpslCheckButton("cp_stoporder_text2");
    for (const auto& button : {openProfitBtn, openLossBtn}) {
        button->addTarget(
            [weak](platform::UIControl& sender, const platform::UIEvent*) {
                if (auto screen = weak.lock()) screen->openProfitOrLoss(static_cast<platform::UIButton&>(sender));
            },
            platform::UIControlEventTouchUpInside);
    }
    priceTypeBtn = EXSDirectionButton::create();
    priceTypeBtn->titleLabel->setFont(F::SecondaryRegular());
    priceTypeBtn->titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    priceTypeBtn->setBackgroundColor(Keelbase::ThemeView::card1());
    priceTypeBtn->btnClickBlock = [weak] {
        if (auto screen = weak.lock()) screen->clickPriceTypeBtn();
    };
    scrollView->addSubview(topBtnContaner);
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{openProfitBtn, openLossBtn, priceTypeBtn})
        topBtnContaner->addSubview(view);
    of(topBtnContaner).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(topView).bottom()).offset(-20);
        make.left().equalTo(scrollView);
        make.width().equalTo(width);
        make.height().equalTo(34);
    });
    of(openProfitBtn).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(topBtnContaner).offset(16);
        make.left().equalTo(topBtnContaner).offset(15);
        make.height().equalTo(18);
    });
    of(openLossBtn).makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(of(openProfitBtn).right()).offset(20);
        make.centerY().height().equalTo(openProfitBtn);
    });
    of(priceTypeBtn).makeConstraints([&](ConstraintMaker& make) {
        make.right().equalTo(topBtnContaner).offset(-15);
        make.centerY().equalTo(openProfitBtn);
        make.height().equalTo(18);
        make.width().equalTo(68);
    });

    // The inputs.
    profitTiggerInput = tpslPriceField("cp_overview_text15");
    profitExcutiveInput = tpslPriceField("cp_order_text36");
    lossTiggerInput = tpslPriceField("cp_overview_text16");
    lossExcutiveInput = tpslPriceField("cp_order_text37");
    profitTipLabel = tpslLabel(F::SecondaryRegular(), Keelbase::ThemekLine::up());
    lossTipLabel = tpslLabel(F::SecondaryRegular(), Keelbase::ThemekLine::down());
    profitTipLabelView = platform::UIView::create();
    lossTipLabelView = platform::UIView::create();
    for (const auto& pair : {std::pair{profitTipLabelView, profitTipLabel}, std::pair{lossTipLabelView, lossTipLabel}}) {
        const auto& box = pair.first;
        const auto& label = pair.second;
        box->addSubview(label);
        of(label).makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(box).offset(4);
            make.leading().equalTo(box);
        });
    }
    profitPlaceholdView = tpslSpacer(10);
    lossPlaceholdView = tpslSpacer(10);
    volumeTextField = EXSPersentageField::create();
    volumeTextField->setBackgroundColor(Keelbase::ThemeView::card1());
    volumeTextField->titlable->setText(tpslText("cp_overview_text8"));
    volumeTextField->input->setAttributedPlaceholder(platform::NSAttributedString::create(
        tpslText("cp_overview_text8"),
        {.font = F::getFont(14, platform::UIFontWeight::regular),
         .foregroundColor = platform::UIColorPtr(Keelbase::ThemeLabel::colorDark())}));
    container = platform::UIStackView::create();
    container->setAxis(platform::UILayoutConstraintAxis::vertical);
    container->setBackgroundColor(Keelbase::ThemeView::card1());
    const std::pair<std::shared_ptr<platform::UIView>, platform::CGFloat> rows[] = {
        {profitTiggerInput, 66}, {profitExcutiveInput, 66}, {profitTipLabelView, 31},
        {lossTiggerInput, 66},   {lossExcutiveInput, 66},   {lossTipLabelView, 31}, {volumeTextField, 100}};
    for (const auto& [view, height] : rows) stackRows_[view.get()] = tpslStackRow(view, height);
    for (const auto& view : std::initializer_list<std::shared_ptr<platform::UIView>>{
             stackRows_[profitTiggerInput.get()], profitPlaceholdView, stackRows_[profitExcutiveInput.get()],
             stackRows_[profitTipLabelView.get()], stackRows_[lossTiggerInput.get()], lossPlaceholdView,
             stackRows_[lossExcutiveInput.get()], stackRows_[lossTipLabelView.get()], tpslSpacer(0),
             stackRows_[volumeTextField.get()], tpslSpacer(16)})
        container->addArrangedSubview(view);
    scrollView->addSubview(container);
    of(container).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(topBtnContaner).bottom()).offset(16);
        make.left().equalTo(scrollView).offset(15);
        make.width().equalTo(width - 30);
    });
    for (const auto& field : {profitTiggerInput, profitExcutiveInput, lossTiggerInput, lossExcutiveInput}) {
        field->textfieldValueChangeBlock = [weak](const std::string&) {
            auto screen = weak.lock();
            if (!screen) return;
            screen->textFieldValueHasChanged();
            screen->emptyLinesWhenInputsEmpty();
            screen->updateConfirmEnabled();
        };
    }
    // Starting to edit an execution price empties it.
    for (const auto& field : {profitExcutiveInput, lossExcutiveInput}) {
        std::weak_ptr<EXSBorderField> weakField = field;
        field->textfieldDidBeginBlock = [weakField] {
            if (auto shown = weakField.lock()) shown->input->setText("");
        };
    }
    volumeTextField->textfieldValueChangeBlock = [weak](const std::string& text) {
        auto screen = weak.lock();
        if (!screen) return;
        if (screen->volumeTextField->input->text() != text) screen->volumeTextField->input->setText(text);
        screen->textFieldValueHasChanged();
        screen->emptyLinesWhenInputsEmpty();
        screen->updateConfirmEnabled();
    };

    // The bottom bar.
    canCloseLabel = tpslLabel(F::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    canCloseLabel->setText(tpslText("cp_order_text35") + " - -");
    confirmButton = EXSButton::create();
    confirmButton->setTitle(tpslText("cp_calculator_text16"), platform::UIControlStateNormal);
    // On the brand face white reads at 1.8:1: the theme's text on it.
    confirmButton->setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
    confirmButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateDisabled);
    confirmButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->clickConfirmButton();
        },
        platform::UIControlEventTouchUpInside);
    bottomBtnView->addSubview(canCloseLabel);
    bottomBtnView->addSubview(confirmButton);
    of(canCloseLabel).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(bottomBtnView);
        make.left().equalTo(bottomBtnView).offset(16);
        make.height().equalTo(16);
    });
    of(confirmButton).makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(of(canCloseLabel).bottom()).offset(8);
        make.left().equalTo(bottomBtnView).offset(16);
        make.right().equalTo(bottomBtnView).offset(-16);
        make.height().equalTo(44);
    });

    // Kept up to date from the lists but placed nowhere.
    revokeAllStopProfitOrderButton = EXSButton::create();
    revokeAllStopLossOrderButton = EXSButton::create();
    for (const auto& button : {revokeAllStopProfitOrderButton, revokeAllStopLossOrderButton}) {
        button->titleLabel()->setFont(F::BodyBold());
        button->setHidden(true);
    }
    revokeAllStopProfitOrderButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->clickRevokeAllStopProfitOrderButton();
        },
        platform::UIControlEventTouchUpInside);
    revokeAllStopLossOrderButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto screen = weak.lock()) screen->clickRevokeAllStopLossOrderButton();
        },
        platform::UIControlEventTouchUpInside);
}

void EXStopProfitLossVc::setPositionModel(std::optional<EXSwapPositionModel> position) {
    positionModel_ = std::move(position);
    if (!loaded_) return;
    const EXContractsModel* contract = positionModel_ ? positionModel_->ex_contractInfo() : nullptr;
    marginCoin = contract ? contract->marginCoin : "-";
    infoVaild->setDecail(contract && !contract->px_unit.empty() ? contract->px_unit : "0.01");
    const std::string volumeStep = contract ? volumeDecial(*contract) : "0.01";
    volumeValid->setDecail(volumeStep.empty() ? "0.01" : volumeStep);
    for (const auto& field : {profitTiggerInput, profitExcutiveInput, lossTiggerInput, lossExcutiveInput})
        field->unitLabel->setText(contract ? contract->quote_coin : "-");
    volumeTextField->symbolLabel->setText(contract ? volumeUnit(*contract) : std::string());
    generateHeaderModel();
    if (!positionModel_) return;
    const auto& p = *positionModel_;
    if (p.side == BTPositionType::openMore) {
        dealTypeLabel->setText(tpslText("cp_order_text6"));
        dealTypeLabel->setTextColor(Keelbase::ThemekLine::up());
    } else {
        dealTypeLabel->setText(p.side == BTPositionType::openEmpty ? tpslText("cp_order_text15") : std::string());
        dealTypeLabel->setTextColor(Keelbase::ThemekLine::down());
    }
    nameLabel->setText(contract ? contract->showName() : std::string());
    const std::string mode = p.position_type == 1   ? tpslText("cp_contract_setting_text1")
                             : p.position_type == 2 ? tpslText("cp_contract_setting_text2")
                                                    : std::string();
    contractTypeLabel->setText(mode + p.leverageLevel + "X");
    titleResizeSize(*contractTypeLabel, 1, 4);
    const std::string closable = canCloseVolumeDisplay(p);
    const std::string unit = contract ? volumeUnit(*contract) : std::string();
    auto line = platform::NSMutableAttributedString::create(
        tpslText("cp_order_text35") + " " + closable + " " + unit,
        {.font = Keelbase::ThemeFont::SecondaryRegular(),
         .foregroundColor = platform::UIColorPtr(Keelbase::ThemeLabel::colorMedium())});
    line->addAttributes({.font = Keelbase::ThemeFont::SecondaryMedium()},
                        {0, platform::NSAttributedString::create(tpslText("cp_order_text35"), {})->length()});
    canCloseLabel->setAttributedText(line);
    volumeTextField->maxValue = closable.empty() ? "0" : closable;
    volumeTextField->input->setText(closable);
    volumeTextField->lightSteps(3);
    volumeTextField->total = true;
    volumeTextField->input->setKeyboardType(isCoin() ? platform::UIKeyboardType::decimalPad
                                                     : platform::UIKeyboardType::numberPad);
    updateConfirmEnabled();
}

void EXStopProfitLossVc::generateHeaderModel() {
    if (!positionModel_) return;
    const auto& p = *positionModel_;
    const auto column = [&](const char* key, const std::string& value) {
        auto item = EXCOThreeColumnDataModel::create(tpslText(key));
        item->content = value == "--" ? value : toPricePrecision(value, p.instrument_id);
        item->style->topLabelFont = Keelbase::ThemeFont::MinimumRegular();
        item->style->topLabelColor = Keelbase::ThemeLabel::colorMedium();
        item->style->bottomLabelFont = Keelbase::ThemeFont::BodyRegular();
        item->style->bottomLabelColor = Keelbase::ThemeLabel::colorLite();
        item->style->bgColor = Keelbase::ThemeView::newbg();
        return item;
    };
    auto middle = column("cp_order_text31", lastPrice);
    middle->aliment = EXNEWColumnAlignment::center;
    headerView->bindItems({column("cp_order_text7", p.avg_open_px), middle, column("cp_calculator_text4", p.reducePrice)},
                          true);
}

EXStopProfitLossInputs EXStopProfitLossVc::inputs() const {
    EXStopProfitLossInputs in;
    in.profitChecked = openProfitBtn->isSelected();
    in.lossChecked = openLossBtn->isSelected();
    in.priceType = currentPriceType;
    in.profitTrigger = profitTiggerInput->input->text();
    in.profitExcutive = profitExcutiveInput->input->text();
    in.lossTrigger = lossTiggerInput->input->text();
    in.lossExcutive = lossExcutiveInput->input->text();
    in.volume = volumeTextField->input->text();
    in.volumeUnit = volumeTextField->symbolLabel->text();
    return in;
}

void EXStopProfitLossVc::setShown(const std::shared_ptr<platform::UIView>& view, bool shown) {
    view->setHidden(!shown);
    if (const auto row = stackRows_.find(view.get()); row != stackRows_.end()) row->second->setHidden(!shown);
}

void EXStopProfitLossVc::configProfitView() {
    const bool on = openProfitBtn->isSelected();
    const bool limit = currentPriceType == EXStopProfitLossPriceType::limit;
    setShown(profitTiggerInput, on);
    setShown(profitTipLabelView, on);
    setShown(profitExcutiveInput, on && limit);
    setShown(profitPlaceholdView, on && limit);
}

void EXStopProfitLossVc::configLossView() {
    const bool on = openLossBtn->isSelected();
    const bool limit = currentPriceType == EXStopProfitLossPriceType::limit;
    setShown(lossTiggerInput, on);
    setShown(lossTipLabelView, on);
    setShown(lossExcutiveInput, on && limit);
    setShown(lossPlaceholdView, on && limit);
}

void EXStopProfitLossVc::openProfitOrLoss(platform::UIButton& sender) {
    auto& partner = &sender == openProfitBtn.get() ? *openLossBtn : *openProfitBtn;
    // At least one side stays checked.
    if (sender.isSelected() && !partner.isSelected()) return;
    sender.setSelected(!sender.isSelected());
    configProfitView();
    configLossView();
    bindBtnEnable();
}

bool EXStopProfitLossVc::confirmEnabledByInputs() const {
    for (const auto& field : {profitTiggerInput, profitExcutiveInput, lossTiggerInput, lossExcutiveInput})
        if (!field->isHidden() && field->input->text().empty()) return false;
    return !volumeTextField->input->text().empty();
}

void EXStopProfitLossVc::updateConfirmEnabled() {
    if (confirmButton) confirmButton->setEnabled(confirmEnabledByInputs());
}

void EXStopProfitLossVc::bindBtnEnable() {
    updateConfirmEnabled();
}

void EXStopProfitLossVc::clickPriceTypeBtn() {
    setEndEditing();
    auto popover = Keelbase::EXPopover::create(Keelbase::EXPopover::commonTradePopOption(), nullptr, nullptr);
    popover->popoverColor = Keelbase::ThemeView::alertBg();
    std::vector<std::shared_ptr<EXSBouncedModel>> rows;
    for (const auto& [key, type] : {std::pair{"cp_overview_text53", EXStopProfitLossPriceType::market},
                                    std::pair{"cp_overview_text54", EXStopProfitLossPriceType::limit}}) {
        auto row = EXSBouncedModel::create();
        row->name = tpslText(key);
        const bool current = type == currentPriceType;
        row->selectedColor = current ? platform::UIColorPtr(Keelbase::ThemeView::bgTab())
                                     : platform::UIColorPtr(Keelbase::ThemeView::newbg());
        row->titleColor = current ? platform::UIColorPtr(Keelbase::ThemeLabel::colorHighlight())
                                  : platform::UIColorPtr(Keelbase::ThemeLabel::colorLite());
        row->bgColor = current ? platform::UIColorPtr(Keelbase::ThemeView::bgIconh())
                               : platform::UIColorPtr(Keelbase::ThemeView::newbg());
        rows.push_back(row);
    }
    auto menu = EXSBouncedView::create({0, 0, 130, 72});
    menu->setData(rows, 36);
    std::weak_ptr<Keelbase::EXPopover> weakPopover = popover;
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    menu->clickViewIndexBlock = [weak, weakPopover](int index) {
        if (auto shown = weakPopover.lock()) shown->dismiss();
        if (auto screen = weak.lock()) screen->choosePriceType(index);
    };
    popover->show(menu, priceTypeBtn);
}

void EXStopProfitLossVc::choosePriceType(int index) {
    priceTypeBtn->normalStyle();
    if (index == 0) {
        clickMarketBtn();
    } else {
        clickLimitBtn();
    }
    for (const auto& field : {profitTiggerInput, profitExcutiveInput, lossTiggerInput, lossExcutiveInput})
        field->input->setText("");
    profitTipLabel->setText("");
    lossTipLabel->setText("");
    updateConfirmEnabled();
}

void EXStopProfitLossVc::clickMarketBtn() {
    currentPriceType = EXStopProfitLossPriceType::market;
    priceTypeBtn->text(tpslText("cp_overview_text53"));
    setEndEditing();
    configProfitView();
    configLossView();
    bindBtnEnable();
}

void EXStopProfitLossVc::clickLimitBtn() {
    currentPriceType = EXStopProfitLossPriceType::limit;
    priceTypeBtn->text(tpslText("cp_overview_text54"));
    setEndEditing();
    configProfitView();
    configLossView();
    bindBtnEnable();
}

void EXStopProfitLossVc::textFieldValueHasChanged() {
    const auto in = inputs();
    const EXSwapPositionModel* position = positionModel_ ? &*positionModel_ : nullptr;
    const auto write = [&](platform::UILabel& label, bool profit) {
        const std::string& source = EXStopProfitLossRules::priceSource(in, profit);
        if (source.empty()) return;
        const std::string estimate = EXStopProfitLossRules::calculatePorfit(source, in, position);
        const bool gain = greaterThan(estimate, "0");
        label.setText(tpslText(gain ? "cp_order_text38" : "cp_extra_text95") + ":" + estimate + marginCoin);
        label.setTextColor(gain ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down());
    };
    write(*lossTipLabel, false);
    write(*profitTipLabel, true);
}

void EXStopProfitLossVc::emptyLinesWhenInputsEmpty() {
    const auto in = inputs();
    const bool market = in.priceType == EXStopProfitLossPriceType::market;
    const auto empty = [&](bool profit) {
        const std::string& trigger = profit ? in.profitTrigger : in.lossTrigger;
        const std::string& execution = profit ? in.profitExcutive : in.lossExcutive;
        return market ? trigger.empty() : trigger.empty() && execution.empty() && in.volume.empty();
    };
    if (empty(true)) profitTipLabel->setText("");
    if (empty(false)) lossTipLabel->setText("");
}

void EXStopProfitLossVc::clickConfirmButton() {
    if (!positionModel_) return;
    const auto in = inputs();
    if (const auto failure = EXStopProfitLossRules::checkInputs(in)) {
        EXAlert::showFail(tpslText(failure->c_str()));
        return;
    }
    const auto profit = EXStopProfitLossRules::takeProfitOrder(in, *positionModel_);
    if (profit.failure) {
        EXAlert::showFail(tpslText(profit.failure->c_str()));
        return;
    }
    const auto loss = EXStopProfitLossRules::takeLossOrder(in, *positionModel_);
    if (loss.failure) {
        EXAlert::showFail(tpslText(loss.failure->c_str()));
        return;
    }
    if (EXStoreData::storeBool(EXAlertCheckListCell::kSkipKey)) {
        exuteSsumintOrder(profit.order, loss.order);
        return;
    }
    auto alert = EXCOCustomBaseView::create<EXStoplossAlert>();
    alert->title = tpslText("cp_extra_text96");
    alert->titleLabel->setText(alert->title);
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    alert->alertCallback = [weak, profitOrder = profit.order, lossOrder = loss.order](int) {
        auto screen = weak.lock();
        if (!screen || !screen->positionModel_ || (!profitOrder && !lossOrder)) return;
        screen->exuteSsumintOrder(profitOrder, lossOrder);
    };
    alert->setDataList(currentPriceType == EXStopProfitLossPriceType::limit
                           ? EXStopProfitLossRules::messageForLimitAlert(in)
                           : EXStopProfitLossRules::messageForMarketAlert(in));
    EXAlert::showAlert(alert, 20, false);
}

void EXStopProfitLossVc::exuteSsumintOrder(const std::optional<SLContractStopProfitOrStopLossOrder>& profit,
                                           const std::optional<SLContractStopProfitOrStopLossOrder>& loss) {
    if ((!profit && !loss) || !positionModel_) return;
    confirmButton->setEnabled(false);
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    EXContractNetwork::creatOrderStopProfitOrStopLossOrder(
        *positionModel_, profit ? std::optional(profit->toDictionary()) : std::nullopt,
        loss ? std::optional(loss->toDictionary()) : std::nullopt,
        [weak] {
            auto screen = weak.lock();
            if (!screen) return;
            screen->updateConfirmEnabled();
            if (screen->clickStopProfitLoss) screen->clickStopProfitLoss(true);
            EXAlert::showSuccess(tpslText("cp_extra_text109"));
            if (auto nav = screen->navigationController()) nav->popViewControllerAnimated(true);
        },
        [weak](bool refused) {
            auto screen = weak.lock();
            if (!screen) return;
            if (refused) screen->requestProfitOrLossOrder();
            screen->updateConfirmEnabled();
        });
}

void EXStopProfitLossVc::requestProfitOrLossOrder() {
    if (!positionModel_) return;
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    EXContractNetwork::queryProfitAndLossList(
        positionModel_->instrument_id, positionModel_->orderSide,
        [weak](const EXContractProfitAndLossListModel& lists) {
            auto screen = weak.lock();
            if (!screen) return;
            screen->stopProfitList = lists.takeProfitList;
            screen->stopLossList = lists.stopLossList;
            const auto title = [](const char* key, std::size_t count) {
                return " " + tpslText(key) + "：" + std::to_string(count) + " ";
            };
            screen->revokeAllStopProfitOrderButton->setHidden(lists.takeProfitList.empty());
            screen->revokeAllStopProfitOrderButton->setTitle(title("cp_extra_text176", lists.takeProfitList.size()),
                                                              platform::UIControlStateNormal);
            screen->revokeAllStopLossOrderButton->setHidden(lists.stopLossList.empty());
            screen->revokeAllStopLossOrderButton->setTitle(title("cp_extra_text177", lists.stopLossList.size()),
                                                            platform::UIControlStateNormal);
        },
        nullptr);
}

void EXStopProfitLossVc::revoke(bool profit) {
    if (!positionModel_) return;
    const auto& list = profit ? stopProfitList : stopLossList;
    std::vector<std::string> ids;
    for (const auto& order : list) ids.push_back(std::to_string(order.oid));
    if (ids.empty()) return;
    auto button = profit ? revokeAllStopProfitOrderButton : revokeAllStopLossOrderButton;
    button->setUserInteractionEnabled(false);
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    std::weak_ptr<EXSButton> weakButton = button;
    EXContractNetwork::revokeOrderForStopProfitOrStopLoss(
        positionModel_->instrument_id, ids,
        [weak, weakButton, profit] {
            if (auto shown = weakButton.lock()) shown->setUserInteractionEnabled(true);
            EXAlert::showSuccess(tpslText(profit ? "cp_extra_text180" : "cp_extra_text179"));
            if (auto screen = weak.lock()) screen->requestProfitOrLossOrder();
        },
        [weakButton](const std::optional<EXSError>&) {
            // Taken again, so the user may retry.
            if (auto shown = weakButton.lock()) shown->setUserInteractionEnabled(true);
        });
}

void EXStopProfitLossVc::clickRevokeAllStopProfitOrderButton() {
    revoke(true);
}

void EXStopProfitLossVc::clickRevokeAllStopLossOrderButton() {
    revoke(false);
}

void EXStopProfitLossVc::clickQuestionBtn() {
    auto alert = EXCOCustomBaseView::create<EXStoplossAlert>();
    alert->title = tpslText("cp_tip_text15");
    alert->titleLabel->setText(alert->title);
    alert->setDataList(AlertInfo::getStopPLInfo());
    EXAlert::showAlert(alert, 20, false);
}

void EXStopProfitLossVc::viewWillAppear(bool animated) {
    EXSNavCustomVC::viewWillAppear(animated);
    startPriceTimer();
}

void EXStopProfitLossVc::viewDidAppear(bool animated) {
    EXSNavCustomVC::viewDidAppear(animated);
    if (EXStoreData::storeBool(kFirstTipKey)) return;
    clickQuestionBtn();
    EXStoreData::setStoreObjectAndKey(platform::Value(true), kFirstTipKey);
}

void EXStopProfitLossVc::viewDidDisappear(bool animated) {
    EXSNavCustomVC::viewDidDisappear(animated);
    stopPriceTimer();
}

// Started on every appearance, so a screen shown again keeps its price live.
void EXStopProfitLossVc::startPriceTimer() {
    if (updateRateCountdownTimer) return;
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    updateRateCountdownTimer = platform::Timer::scheduledTimer(1.0, true, [weak](platform::Timer&) {
        if (auto screen = weak.lock()) screen->refreshLastPrice();
    });
    refreshLastPrice();
}

void EXStopProfitLossVc::stopPriceTimer() {
    if (!updateRateCountdownTimer) return;
    updateRateCountdownTimer->invalidate();
    updateRateCountdownTimer.reset();
}

void EXStopProfitLossVc::refreshLastPrice() {
    if (!positionModel_) return;
    // A reply slower than a beat is dropped, so requests never pile up.
    priceRequest_.dispose();
    std::weak_ptr<EXStopProfitLossVc> weak = self();
    priceRequest_ = EXContractNetwork::getPriceList(
        [weak](const std::vector<EXPricelistModel>& list) {
            auto screen = weak.lock();
            if (!screen || !screen->positionModel_) return;
            const EXContractsModel* contract = screen->positionModel_->ex_contractInfo();
            if (!contract) return;
            for (const auto& entry : list) {
                if (entry.icon != contract->contractName) continue;
                if (!entry.priceModel.lastPrice.empty()) screen->lastPrice = entry.priceModel.lastPrice;
                break;
            }
            screen->generateHeaderModel();
        },
        nullptr);
}

void EXStopProfitLossVc::scrollViewDidScroll(platform::UIScrollView& scroll) {
    if (scroll.contentOffset().y < 0) scroll.setContentOffset({0, 0});
}

}  // namespace Swap
