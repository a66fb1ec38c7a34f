/*
 * Draws one open position as a table row and turns taps into sheets, alerts or calls to the
 * owner's closures. setUpView runs once to style, place and wire the views; updateCell then fills
 * them for each position the row takes. Both sides meet in positionModel: updateCell stores the
 * position there and the click handlers read it at the moment of the tap, so a reused row acts on
 * what it shows now. A position without a known contract is still stored, which is why several
 * handlers test the contract again as well as the position.
 */
#include "swap/positions/EXSwapPositionCell.hpp"

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/services/PhotoAlbum.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/orderentry/EXSPriceTypeAlertView.hpp"
#include "swap/positions/EXChangeMarginAmountSheet.hpp"
#include "swap/positions/EXPositionSheetParts.hpp"
#include "swap/positions/EXSShareSheet.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "swap/ui/EXSUIKitExtensions.hpp"

namespace Swap {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// Joins without a space, so a coin of "USDT" gives the translated title followed by "(USDT)". An
// empty coin would leave bare brackets, so callers pass the coin of a contract they have already
// checked.
std::string withCoin(const char* key, const std::string& coin) {
    return EXLanguageTools::getString(key) + "(" + coin + ")";
}

// The title alert of a figure; its buttons only close it.
void showFigureExplanation(const char* titleKey, const char* messageKey) {
    auto alert = Keelbase::EXCommonAlert::create();
    const auto& texts = Keelbase::EXUIDatasource::shared();
    // The button callback is deliberately empty rather than absent: the alert only informs, and
    // nothing in the cell depends on which button was pressed.
    alert->configAlert(nullptr, EXLanguageTools::getString(titleKey), EXLanguageTools::getString(messageKey), false,
                       texts.cancelTitle, texts.confirmTitle, texts.alertOnlyBtnTitle, std::nullopt, std::nullopt,
                       std::nullopt, true, [](Keelbase::BottomBtnType) {});
    EXAlert::showAlert(alert, 20, false);
}

// The liquidation price as shown: "--" for none or a negative one.
std::string liquidationText(const EXSwapPositionModel& position) {
    const std::string& price = position.reducePrice;
    // The order of the tests matters: the placeholder and texts that are no number are turned away
    // before lessThan compares the price as a number. "-3.2" gives "--", while "0" is not below
    // zero and goes on to be formatted as a price.
    if (price == kNoValue || !exsStrictDouble(price) || lessThan(price, "0")) return std::string(kNoValue);
    return toPricePrecision(price, position.instrument_id);
}

}  // namespace

// The helper order is a requirement. layoutHeader puts the views into the content view, including
// those that layoutFigureRows places, and constraints between siblings need that common parent
// first. wireActions calls shared_from_this, so this must run once a shared_ptr owns the cell,
// never from its constructor.
void EXSwapPositionCell::setUpView() {
    setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    contentView()->setBackgroundColor(Keelbase::UIColorEx().named("bBg1"));
    dealTypeLabel->setFont(Keelbase::ThemeFont::HeadBold());
    nameLabel->setFont(Keelbase::ThemeFont::HeadBold());
    nameLabel->setTextColor(Keelbase::ThemeLabel::colorLite());
    contractTypeLabel->setFont(Keelbase::ThemeFont::MinimumRegular());
    contractTypeLabel->setTextColor(Keelbase::ThemeLabel::colorHighlight());
    contractTypeLabel->setBackgroundColor(Keelbase::UIColorEx().named("main3"));
    contractTypeLabel->layer()->setCornerRadius(2);
    contractTypeLabel->setClipsToBounds(true);
    contractTypeLabel->setTextAlignment(platform::NSTextAlignment::center);
    shareButton->setImage(svg_themeImageNamed("public_icon_share"), platform::UIControlStateNormal);
    shareButton->setContentMode(platform::UIViewContentMode::scaleAspectFit);

    styleFigures();
    buildActionButtons();
    layoutHeader();
    layoutFigureRows();
    wireActions();
}

// The figures in their columns, titles that shrink to fit, and the lines between.
void EXSwapPositionCell::styleFigures() {
    // A null title means the text is set elsewhere: the deposit title just below the loop, the
    // volume title in updateCell once the unit is known. An empty alignment leaves the view's own
    // default. The dashed flag marks the titles that react to a tap, so it must stay in step with
    // the three views wired in wireActions.
    const struct {
        std::shared_ptr<SLSwapVerDetailView> view;
        const char* title;
        std::shared_ptr<platform::UIFont> font;
        std::optional<platform::NSTextAlignment> alignment;
        bool dashed;
    } figures[] = {
        {PLNView, "cl_roi_6", Keelbase::ThemeFont::HeadBold(), std::nullopt, true},
        {PLNRate, "cp_calculator_text15", Keelbase::ThemeFont::HeadBold(), platform::NSTextAlignment::right, false},
        {holdingVolumeView, nullptr, Keelbase::ThemeFont::BodyBold(), platform::NSTextAlignment::left, false},
        {depositView, nullptr, Keelbase::ThemeFont::BodyBold(), std::nullopt, false},
        {marginRateView, "cp_extra_text135", Keelbase::ThemeFont::BodyBold(), platform::NSTextAlignment::right, true},
        {openAverageView, "cp_order_text7", Keelbase::ThemeFont::HeadBold(), std::nullopt, false},
        {targetPriceView, "cp_overview_text20", Keelbase::ThemeFont::BodyBold(), platform::NSTextAlignment::left,
         false},
        {flatPriceView, "cp_order_text9", Keelbase::ThemeFont::HeadBold(), platform::NSTextAlignment::right, true},
    };
    for (const auto& f : figures) {
        if (f.title) f.view->setTopText(EXLanguageTools::getString(f.title));
        f.view->bottomLabel()->setFont(f.font);
        if (f.alignment) f.view->setContentAlignment(*f.alignment);
        f.view->setShowDashline(f.dashed);
        // A long title shrinks to its column instead of running into the next one.
        const auto& top = f.view->topLabel();
        top->setAdjustsFontSizeToFitWidth(true);
        // This is the lower limit of the shrinking: a title set at 10 points goes no smaller than
        // 6 and is cut off after that. The width limit below is what triggers it, because without
        // it the label would simply grow with its text.
        top->setMinimumScaleFactor(0.6);
        of(top).makeConstraints([&f](ConstraintMaker& make) { make.width().lessThanOrEqualTo(f.view); });
    }
    // A starting title for the time before the first position arrives; updateCell replaces it with
    // the margin coin of the contract.
    depositView->setTopText(EXLanguageTools::getString("cp_order_text12") + " (USDT)");
    dottedLineView->setBackgroundColor(Keelbase::ThemeView::seperator());
    horLineView->setBackgroundColor(Keelbase::ThemeView::seperator());
}

// The row of the position's actions.
void EXSwapPositionCell::buildActionButtons() {
    const struct {
        std::shared_ptr<Keelbase::RepeatButton> button;
        const char* title;
    } actions[] = {{adjustDepositButton, "cp_order_text16"},
                   {stopProfitOrLossButton, "cp_overview_text12"},
                   {closeContractButton, "cp_overview_text2"},
                   {speedClosePositionBtn, "cp_order_text18"}};
    btnContainer->setAxis(platform::UILayoutConstraintAxis::horizontal);
    btnContainer->setSpacing(4);
    // Equal widths are shared among the visible buttons only. In a cell 375 wide the row has 345,
    // so four buttons with three gaps of 4 get 83.25 each. When updateCell hides the deposit
    // button, the other three widen to about 112.3.
    btnContainer->setDistribution(platform::UIStackViewDistribution::fillEqually);
    for (const auto& a : actions) {
        a.button->setTitle(EXLanguageTools::getString(a.title), platform::UIControlStateNormal);
        a.button->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryBold());
        a.button->setTitleColor(Keelbase::ThemeLabel::colorLite(), platform::UIControlStateNormal);
        // The disabled colour is what shows the user that the row is inert after
        // setActionsEnabled(false), as the background stays the same in both states.
        a.button->setTitleColor(Keelbase::ThemeLabel::colorDark(), platform::UIControlStateDisabled);
        a.button->setBackgroundColor(Keelbase::ThemeView::card2());
        a.button->layer()->setCornerRadius(4);
        btnContainer->addArrangedSubview(a.button);
    }
}

// The side, name, mode and share button, then the profit and its rate.
void EXSwapPositionCell::layoutHeader() {
    const auto content = contentView();
    // Adds the views of the lower rows too, although layoutFigureRows constrains them later. A
    // view that gets constraints in either method must be in this list, or it has no superview to
    // be tied to.
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{
             dealTypeLabel, nameLabel, contractTypeLabel, shareButton, openAverageView, PLNView, PLNRate,
             dottedLineView, targetPriceView, holdingVolumeView, flatPriceView, depositView, marginRateView,
             btnContainer, horLineView})
        content->addSubview(part);

    of(dealTypeLabel).makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(16);
    });
    of(nameLabel).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(of(dealTypeLabel).right()).offset(5);
        make.centerY().equalTo(dealTypeLabel);
    });
    of(contractTypeLabel).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(of(nameLabel).right()).offset(4);
        make.centerY().equalTo(dealTypeLabel);
    });
    of(shareButton).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(dealTypeLabel);
        make.width().height().equalTo(16);
    });
    of(PLNView).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalTo(of(dealTypeLabel).bottom()).offset(12);
        make.height().equalTo(40);
    });
    of(PLNRate).makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.left().equalTo(of(PLNView).right()).offset(10);
        // The equal widths, together with the margins of 15 and the gap of 10, fix both columns: a
        // content width of 375 leaves (375 - 40) / 2 = 167.5 for each. The left figure has no
        // width of its own and depends on this line.
        make.width().equalTo(PLNView);
        make.top().height().equalTo(PLNView);
    });
    of(dottedLineView).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalTo(of(PLNView).bottom()).offset(12);
        make.height().equalTo(0.5);
    });
}

// The two rows of three figures, then the actions and the closing line.
void EXSwapPositionCell::layoutFigureRows() {
    // Lays out three equal columns below a given view. Only the left figure is tied to that view;
    // the other two copy its top, height and width, so the row moves and grows as one. With
    // margins of 15 and gaps of 10, a width of 375 gives (375 - 50) / 3, about 108.3 for each
    // column.
    const auto row = [](const std::shared_ptr<SLSwapVerDetailView>& left,
                        const std::shared_ptr<SLSwapVerDetailView>& middle,
                        const std::shared_ptr<SLSwapVerDetailView>& right,
                        const std::shared_ptr<platform::UIView>& above, platform::CGFloat gap) {
        of(left).makeConstraints([&](ConstraintMaker& make) {
            make.left().equalToSuperview().offset(15);
            make.top().equalTo(of(above).bottom()).offset(gap);
            // As tall as its title and figure: a fixed height squeezed the title under its dashes.
            make.height().greaterThanOrEqualTo(32);
        });
        of(middle).makeConstraints([&](ConstraintMaker& make) {
            make.left().equalTo(of(left).right()).offset(10);
            make.top().height().width().equalTo(left);
        });
        of(right).makeConstraints([&](ConstraintMaker& make) {
            make.left().equalTo(of(middle).right()).offset(10);
            make.right().equalToSuperview().offset(-15);
            make.top().height().width().equalTo(left);
        });
    };
    row(holdingVolumeView, depositView, marginRateView, dottedLineView, 12);
    // Hangs from holdingVolumeView, the left figure of the first row. Since the whole first row
    // shares one height, a taller title there pushes this row down instead of overlapping it.
    row(openAverageView, targetPriceView, flatPriceView, holdingVolumeView, 10);
    of(btnContainer).makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalTo(of(openAverageView).bottom()).offset(16);
        make.height().equalTo(32);
    });
    of(horLineView).makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalTo(of(btnContainer).bottom()).offset(16);
        make.height().equalTo(0.5);
        // Closes the vertical chain from the top of the content view to its bottom, which lets the
        // table work out the row height. With both figure rows at their minimum of 32, the height
        // is 231 plus that of the side label. Without this line the content would have no defined
        // height.
        make.bottom().equalToSuperview();
    });
}

// The buttons and the titles that explain their figure.
void EXSwapPositionCell::wireActions() {
    // The closures are stored in views that the cell itself owns. A shared_ptr captured there
    // would form a cycle and the cell would never be freed, so they hold a weak one and do nothing
    // once the cell is gone.
    std::weak_ptr<EXSwapPositionCell> weak = std::static_pointer_cast<EXSwapPositionCell>(shared_from_this());
    const auto wire = [weak](platform::UIButton& button, void (EXSwapPositionCell::*action)()) {
        button.addTarget(
            [weak, action](platform::UIControl&, const platform::UIEvent*) {
                if (auto self = weak.lock()) ((*self).*action)();
            },
            platform::UIControlEventTouchUpInside);
    };
    wire(*shareButton, &EXSwapPositionCell::clickShareButton);
    wire(*adjustDepositButton, &EXSwapPositionCell::clickAdjustDepositButton);
    wire(*stopProfitOrLossButton, &EXSwapPositionCell::clickStopProfitOrLossButton);
    wire(*closeContractButton, &EXSwapPositionCell::clickCloseContractButton);
    wire(*speedClosePositionBtn, &EXSwapPositionCell::clickSpeedClosePositionBtn);
    // Assigns the one block of the view instead of adding a target, so wiring a second action to
    // the same title would replace the first.
    const auto title = [weak](SLSwapVerDetailView& view, void (EXSwapPositionCell::*action)()) {
        view.clickMiddleBtnBlock = [weak, action] {
            if (auto self = weak.lock()) ((*self).*action)();
        };
    };
    title(*PLNView, &EXSwapPositionCell::clickPLNTitle);
    title(*flatPriceView, &EXSwapPositionCell::clickFlatPriceTitle);
    title(*marginRateView, &EXSwapPositionCell::clickMarginRateTitle);
}

// Covers the four action buttons and the share button. The tappable titles are left out, so the
// explanations of the figures still open on a blanked row.
void EXSwapPositionCell::setActionsEnabled(bool enabled) {
    for (const auto& button : {adjustDepositButton, stopProfitOrLossButton, speedClosePositionBtn, closeContractButton})
        button->setEnabled(enabled);
    shareButton->setEnabled(enabled);
}

// Used when the contract is unknown, since units and coins cannot be told without it. The header
// labels are emptied, while the figures get the placeholder so that the grid keeps its shape. The
// actions go off last, and updateCell has to turn them on again when the row is reused.
void EXSwapPositionCell::blank() {
    for (const auto& label : {dealTypeLabel, nameLabel, contractTypeLabel}) label->setText("");
    for (const auto& figure : {openAverageView, PLNView, PLNRate, targetPriceView, holdingVolumeView, flatPriceView,
                               depositView, marginRateView}) {
        figure->setBottomText(std::string(kNoValue));
        figure->bottomLabel()->setTextColor(Keelbase::ThemeLabel::colorMedium());
    }
    setActionsEnabled(false);
}

void EXSwapPositionCell::updateCell(const EXSwapPositionModel& model) {
    // The row always takes its new position, so no action reaches the one shown before.
    positionModel = model;
    // Null when the contract of the position is not known. The pointer is dereferenced freely
    // below, so the early return has to stay ahead of the first use.
    const EXContractsModel* contract = model.ex_contractInfo();
    if (!contract) {
        blank();
        return;
    }
    setActionsEnabled(true);
    const std::int64_t id = model.instrument_id;
    // Margin can be adjusted only on a position that is not in allType mode. The flag is set on
    // each update in both directions, because a reused row may have hidden the button for its
    // previous position.
    adjustDepositButton->setHidden(model.openType() == BTPositionOpenType::allType);
    dealTypeLabel->setTextColor(Keelbase::RiseFallColor::color(model.isLong()));
    // A side that is neither openMore nor openEmpty gets an empty text instead of being passed off
    // as one of the two.
    dealTypeLabel->setText(model.side == BTPositionType::openMore    ? EXLanguageTools::getString("cp_order_text6")
                           : model.side == BTPositionType::openEmpty ? EXLanguageTools::getString("cp_order_text15")
                                                                     : "");
    nameLabel->setText(contract->showName());
    contractTypeLabel->setText(positionModeAndLeverage(model));
    titleResizeSize(*contractTypeLabel, 1, 4);
    openAverageView->setBottomText(toPricePrecision(model.avg_open_px, id));
    depositView->setTopText(withCoin("cp_order_text12", contract->margin_coin));
    PLNView->setTopText(withCoin("cl_roi_6", contract->margin_coin));
    // The title names two quantities, the volume held and the volume that can be closed, in the
    // same order as the figure set at the end of this method. Change the order in both places or
    // in neither.
    holdingVolumeView->setTopText(EXLanguageTools::getString("cp_order_text11") + "/" +
                                  EXLanguageTools::getString("cp_can_be_reduced") + " (" + volumeUnit(*contract) + ")");

    // The profit and its rate at one price, the mark shown beside them.
    setUpAndDownText(*PLNView->bottomLabel(), toValuePrecision(model.unrealisedProfit(), id, true));
    setUpAndDownText(*PLNRate->bottomLabel(), toPercentString(model.returnRate, 2, false));
    // Set after the text call so that this colour is the one that stays. It follows the sign of
    // the rate itself, with the medium label colour handed over as the alternative to rise and
    // fall.
    PLNRate->bottomLabel()->setTextColor(
        Keelbase::RiseFallColor::color(riseFallOf(model.returnRate), Keelbase::ThemeLabel::colorMedium()));
    targetPriceView->setBottomText(toPricePrecision(model.index_px, id));
    flatPriceView->setBottomText(liquidationText(model));
    depositView->setBottomText(toValuePrecision(model.im, id, true));
    marginRateView->setBottomText(toPercentString(model.marginRate, 2, false));
    holdingVolumeView->setBottomText(curQtyVolume(model) + "/" + canCloseVolumeDisplay(model));
}

void EXSwapPositionCell::clickShareButton() {
    // Without a position there is nothing to share.
    if (!positionModel) return;
    auto sheet = EXSShareSheet::create({0, 0, EXSCREEN_WIDTH(), EXS_SCREEN_HEIGHT()});
    sheet->position = positionModel;
    sheet->updateShareSheetInfo(*positionModel);
    // The callback is stored inside the sheet, so a strong pointer to the sheet would keep it
    // alive through itself. The cell is held weakly too, since the row may be gone from the list
    // by the time the user chooses.
    std::weak_ptr<EXSwapPositionCell> weakCell = std::static_pointer_cast<EXSwapPositionCell>(shared_from_this());
    std::weak_ptr<EXSShareSheet> weakSheet = sheet;
    sheet->alertCallback = [weakCell, weakSheet](int choice, const std::shared_ptr<platform::UIImage>& poster) {
        if (!poster) return;
        // Choice 1 saves the poster and leaves the sheet open. The result closure captures
        // nothing, so its message appears even if the cell and the sheet are gone by then.
        if (choice == 1) {
            platform::UIImageWriteToSavedPhotosAlbum(poster, [](const std::optional<platform::PhotoAlbumError>& error) {
                if (error) {
                    EXAlert::showFail(EXLanguageTools::getString("common_tip_saveImgFail"));
                } else {
                    EXAlert::showSuccess(EXLanguageTools::getString("common_tip_saveImgSuccess"));
                }
            });
            return;
        }
        // Choice 2 goes on to the system share screen; other values are ignored. That screen needs
        // a controller to present it, found through the cell, so nothing happens if the cell has
        // left the view tree.
        if (choice != 2) return;
        auto cell = weakCell.lock();
        const auto controller = cell ? ex_viewController(*cell) : nullptr;
        if (!controller) return;
        auto share = platform::UIActivityViewController::create({platform::UIActivityItem::makeImage(poster)});
        share->excludedActivityTypes = {platform::UIActivityType::copyToPasteboard,
                                        platform::UIActivityType::assignToContact};
        share->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
        // Runs when the system screen closes. Both arguments are ignored, so the poster sheet goes
        // away whether the user shared or cancelled.
        share->completionWithItemsHandler = [weakSheet](const std::optional<std::string>&, bool) {
            if (auto shown = weakSheet.lock()) EXSShareSheet::dismiss(shown);
        };
        controller->presentViewController(share, true, nullptr);
    };
    sheet->show();
}

void EXSwapPositionCell::clickAdjustDepositButton() {
    if (!positionModel || !positionModel->ex_contractInfo()) return;
    auto sheet = EXChangeMarginAmountSheet::create({0, 0, EXSCREEN_WIDTH(), 420});
    // The sheet gets its position before clickAddButton runs, so that the add side opens with the
    // figures of this position.
    sheet->setPositionModel(positionModel);
    sheet->clickAddButton();
    std::weak_ptr<EXSwapPositionCell> weak = std::static_pointer_cast<EXSwapPositionCell>(shared_from_this());
    // Copied now because the closure runs later, when the row may have been reused and
    // positionModel may hold a position with another margin coin.
    const std::string coin = positionModel->ex_contractInfo()->margin_coin;
    sheet->transferBtn->addTarget(
        [weak, coin](platform::UIControl&, const platform::UIEvent*) {
            EXAlert::dismiss();
            auto self = weak.lock();
            // The controller is looked up from the parent of the cell at the time of the tap. A
            // cell that was freed or taken out of the list yields none, and the transfer is then
            // not started.
            auto host = self ? self->superview() : nullptr;
            auto controller = host ? ex_viewController(*host) : nullptr;
            if (controller) EXSwapPlatformSDK::shared().transferOnClickedCallBack(coin, controller);
        },
        platform::UIControlEventTouchUpInside);
    sheet->confimModelCallBack = [weak] {
        // The success message is passed as a closure to the dismissal, so it does not depend on
        // the cell. Only the reload below needs the cell, and it is skipped if the cell is gone or
        // the owner set no block.
        EXAlert::dismissEnd([] { EXAlert::showSuccess(EXLanguageTools::getString("cp_content_text24")); }, 0.5);
        if (auto self = weak.lock())
            if (self->needReloadCellBlock) self->needReloadCellBlock();
    };
    EXAlert::showSheet(sheet, true, true, false);
}

void EXSwapPositionCell::clickStopProfitOrLossButton() {
    if (!positionModel || !positionModel->ex_contractInfo()) return;
    // The owner receives the position first and the push notice second. The two are independent:
    // willPushVcBlock still runs when StopPLBlock is not set.
    if (StopPLBlock) StopPLBlock(*positionModel);
    if (willPushVcBlock) willPushVcBlock();
}

void EXSwapPositionCell::clickCloseContractButton() {
    // Calling an empty std::function throws, hence the test of the block. The owner gets a
    // reference to the stored position, which the next updateCell overwrites in place, so it must
    // copy whatever it wants to keep.
    if (positionModel && positionModel->ex_contractInfo() && CloseBlock) CloseBlock(*positionModel);
}

void EXSwapPositionCell::clickSpeedClosePositionBtn() {
    if (positionModel && positionModel->ex_contractInfo() && SpeedCloseBlock) SpeedCloseBlock(*positionModel);
}

void EXSwapPositionCell::clickPLNTitle() {
    // Unlike the other two titles, this one opens a sheet that works on the position rather than
    // an alert with fixed text.
    auto chooser = EXSPriceTypeAlertView::create({0, 0, EXSCREEN_WIDTH(), 280});
    chooser->positionModel = positionModel;
    EXAlert::showSheet(chooser, true, true, false);
}

void EXSwapPositionCell::clickFlatPriceTitle() {
    // The text is general and uses nothing from the position, so it opens on a row that has not
    // been filled yet.
    showFigureExplanation("cp_calculator_text4", "cp_extra_text130");
}

void EXSwapPositionCell::clickMarginRateTitle() {
    if (positionModel) showFigureExplanation("cp_extra_text135", "cp_extra_text129");
}

}  // namespace Swap
