/*
 * Draws the contract account's page: a table of margin-coin accounts under a header with totals
 * and a row of actions, plus the card that offers to open an account. The view model `vm` holds
 * the account rows and reports through callbacks set in bindModel, while the totals arrive through
 * setAssetModel. A tap on an action travels from button to toolbar to page, which pushes a screen,
 * opens a web page or calls a block set by the host. Toolbar, card and page take weak pointers to
 * themselves, so they must already be owned by a shared_ptr when those steps run.
 */
#include "swap/assets/EXSwapAssetListVC.hpp"

#include <cmath>

#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/lists/EXRefreshHeaderView.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/assets/EXContractAssetsDetailVC.hpp"
#include "swap/assets/EXSAssetsRecordVC.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXSGeometry.hpp"

namespace Swap {

using constraints::ConstraintMaker;

namespace {

// viewDidLoad listens under this name, so the text has to equal the one the logout is posted with;
// with a mismatch refreshLogout would not run and the page would keep the old user's rows.
constexpr const char* kAssetListLogout = "Logout_notification_name";
// The two lines of message the alert card leaves below its picture.
constexpr platform::CGFloat kAlertContentHeight = 44;

std::shared_ptr<platform::UILabel> assetListLabel(platform::UIFontPtr font, std::shared_ptr<platform::UIColor> colour,
                                                  platform::NSTextAlignment alignment = platform::NSTextAlignment::left) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(std::move(colour));
    label->setTextAlignment(alignment);
    return label;
}

}  // namespace

// The order here is the order on screen, because SLAssetToolBar lays its buttons out left to right
// in list order. The titles are looked up on each call, so calling again picks up the current
// language and coupon settings.
std::vector<EXContractAssetToolBarItem> EXContractAssetToolBarItem::getSwapToolbars() {
    std::vector<EXContractAssetToolBarItem> items{
        {EXLanguageTools::getString("assets_action_transfer"), "assets_transfer",
         EXContractAssetToolBarAction::co_transfer},
        {EXLanguageTools::getString("cp_extra_text143"), "assets_capitalflow",
         EXContractAssetToolBarAction::co_journalAccount}};
    const auto& config = EXSwapPrivateConfig::shared();
    // Both conditions must hold, and the switch is compared as text: an address with status "0",
    // or status "1" with an empty address, leaves two entries instead of three.
    if (!config.coCouponSwitchUrl.empty() && config.coCouponSwitchUrlStatus == "1")
        items.push_back({EXLanguageTools::getString("contract_swap_gift"), "assets_contractbill",
                         EXContractAssetToolBarAction::co_swapGift});
    return items;
}

// Looks the coin up by its exact name. A coin listed with 0 decimals keeps 0, since only a missing
// entry falls back to 8; testing the value instead of the iterator would mix up the two cases.
std::string exsAssetAmount(const std::string& amount, const std::string& coin) {
    const auto& precisions = EXSwapPrivateConfig::shared().coinPrecisionMap;
    const auto found = precisions.find(coin);
    return exs_decimalString(amount, found == precisions.end() ? 8 : found->second);
}

// --- info view ---

std::shared_ptr<EXCOAssetsInfoView> EXCOAssetsInfoView::create(const platform::CGRect& frame) {
    // The labels are made in onCreate, not in the constructor, so a view built directly with
    // make_shared has null labels and bindAssetModel would dereference them.
    auto view = std::make_shared<EXCOAssetsInfoView>(frame);
    view->onCreate();
    return view;
}

EXCOAssetsInfoView::EXCOAssetsInfoView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXCOAssetsInfoView::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    titleLabel = assetListLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    assetsLabel = assetListLabel(Keelbase::ThemeFont::H3Medium(), Keelbase::ThemeLabel::colorLite());
    assetsSubLabel = assetListLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    pieChartButton = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    // The pie button and the earnings view start hidden and get no constraints here, so showing
    // either one also means giving it a place.
    pieChartButton->setHidden(true);
    earningsView = platform::UIView::create();
    earningsView->setHidden(true);
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{titleLabel, assetsLabel, assetsSubLabel,
                                                                            pieChartButton, earningsView})
        addSubview(view);
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(8);
        make.height().equalTo(16);
    });
    constraints::makeConstraints(assetsLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(titleLabel);
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(6);
        make.height().equalTo(26);
    });
    constraints::makeConstraints(assetsSubLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(titleLabel);
        make.top().equalTo(constraints::of(assetsLabel).bottom()).offset(2);
        make.height().equalTo(14);
    });
}

// Masking happens here, when the text is set, and not when it is drawn. The labels therefore keep
// their old look when the privacy setting changes until this is called again with the same model,
// which is what updatePrivacy does.
void EXCOAssetsInfoView::bindAssetModel(const EXContractBlance& model) {
    titleLabel->setText(model.title);
    assetsLabel->setText(exsMaskedFigure(model.btcAccount));
    assetsSubLabel->setText(exsMaskedFigure(model.rmbAccount));
}

// --- toolbar ---

std::shared_ptr<EXSCoTopIconBtn> EXSCoTopIconBtn::create(const platform::CGRect& frame) {
    auto button = std::make_shared<EXSCoTopIconBtn>(frame);
    button->onCreate();
    return button;
}

EXSCoTopIconBtn::EXSCoTopIconBtn(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXSCoTopIconBtn::onCreate() {
    topIcon = platform::UIImageView::create();
    topIcon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    titleLabel = assetListLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorLite(),
                                platform::NSTextAlignment::center);
    // White read on the day's highlight, not on the night's brighter one.
    newLabel = assetListLabel(Keelbase::ThemeFont::MinimumRegular(),
                              Keelbase::titleColorOn(Keelbase::ThemeLabel::colorHighlight()),
                              platform::NSTextAlignment::center);
    newLabel->setText(EXLanguageTools::getString("contract_text_newBadge"));
    newLabel->setBackgroundColor(Keelbase::ThemeLabel::colorHighlight());
    // The rounded corners need the clipping set on the next line, as a label's own background may
    // otherwise be drawn past them.
    newLabel->layer()->setCornerRadius(1.5);
    newLabel->setClipsToBounds(true);
    // Hidden by default; bindToolBarItems decides for each button whether the badge shows.
    newLabel->setHidden(true);
    addSubview(topIcon);
    addSubview(titleLabel);
    addSubview(newLabel);
    // With the icon 12 points down and 28 high, it ends at 40 and the title runs from 48 to 64.
    // The badge hangs on the icon's upper right corner: it starts 5 points inside the right edge
    // and its bottom lies 8 below the icon's top, so it spans 8 to 20.
    constraints::makeConstraints(topIcon, [&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(12);
        make.width().height().equalTo(28);
    });
    constraints::makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalTo(constraints::of(topIcon).bottom()).offset(8);
        make.height().equalTo(16);
    });
    constraints::makeConstraints(newLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(topIcon).right()).offset(-5);
        make.bottom().equalTo(constraints::of(topIcon).top()).offset(8);
        make.width().equalTo(30);
        make.height().equalTo(12);
    });
    auto tap = std::make_shared<platform::UITapGestureRecognizer>([this](platform::UIGestureRecognizer&) {
        // The recogniser lives on this view, so the view outlives it.
        tapAction();
    });
    addGestureRecognizer(tap);
}

void EXSCoTopIconBtn::tapAction() {
    if (onTapGesture) onTapGesture();
}

std::shared_ptr<SLAssetToolBar> SLAssetToolBar::create(const platform::CGRect& frame) {
    return std::make_shared<SLAssetToolBar>(frame);
}

SLAssetToolBar::SLAssetToolBar(const platform::CGRect& frame) : platform::UIView(frame) {}

// Replaces the whole row, so it can be called again whenever the configuration may have changed.
// The old buttons leave the view tree before the list is cleared; clearing alone would leave them
// on screen under the new ones, since their parent view still holds them.
void SLAssetToolBar::bindToolBarItems(std::vector<EXContractAssetToolBarItem> items) {
    for (const auto& button : iconBtnsContainer) button->removeFromSuperview();
    iconBtnsContainer.clear();
    toolbarItems = std::move(items);
    std::weak_ptr<SLAssetToolBar> weak = std::static_pointer_cast<SLAssetToolBar>(shared_from_this());
    for (const auto& item : toolbarItems) {
        auto button = EXSCoTopIconBtn::create();
        button->titleLabel->setText(item.title);
        button->topIcon->setImage(svg_themeImageNamed(item.iconImageName));
        // The bar owns its buttons, so a strong pointer to the bar in here would form a cycle and
        // neither would be freed. The item is copied, which keeps the closure valid after
        // toolbarItems is replaced. onToolBarSelected is read at the tap, so it may be set after
        // the items are bound, as handleToolbar does.
        button->onTapGesture = [weak, item] {
            auto bar = weak.lock();
            if (bar && bar->onToolBarSelected) bar->onToolBarSelected(item);
        };
        button->newLabel->setHidden(item.action != EXContractAssetToolBarAction::co_swapGift);
        addSubview(button);
        iconBtnsContainer.push_back(std::move(button));
    }
    // New buttons have an empty frame until layoutSubviews runs, so a layout pass has to be
    // requested here.
    setNeedsLayout();
}

void SLAssetToolBar::layoutSubviews() {
    platform::UIView::layoutSubviews();
    // Without buttons there is nothing to place, and the share below would divide by zero. On a
    // screen 375 points wide, two buttons get 187.5 each and three get 125 each, with the third
    // starting at 250.
    if (iconBtnsContainer.empty()) return;
    // Equal shares of the screen-wide row.
    const platform::CGFloat width = EXSCREEN_WIDTH() / static_cast<platform::CGFloat>(iconBtnsContainer.size());
    for (std::size_t i = 0; i < iconBtnsContainer.size(); ++i)
        iconBtnsContainer[i]->setFrame({width * static_cast<platform::CGFloat>(i), 0, width, 84});
}

std::shared_ptr<SLSwapTableHeader> SLSwapTableHeader::create(const platform::CGRect& frame) {
    auto header = std::make_shared<SLSwapTableHeader>(frame);
    header->build();
    return header;
}

SLSwapTableHeader::SLSwapTableHeader(const platform::CGRect& frame) : platform::UIView(frame) {}

// Splits the given height: the figures take the top 72 points and the toolbar takes the rest, so
// the page's 153-point header leaves 81 for the actions. The frame must have its final size when
// create is called, as the split is computed once.
void SLSwapTableHeader::build() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    const auto size = frame().size;
    assetsInfoView = EXCOAssetsInfoView::create({0, 0, size.width, 72});
    toolBar = SLAssetToolBar::create({0, 72, size.width, size.height - 72});
    addSubview(assetsInfoView);
    addSubview(toolBar);
}

// --- row ---

EXContractAssetInfoCell::EXContractAssetInfoCell(platform::UITableViewCellStyle style,
                                                 const std::string& reuseIdentifier)
    : platform::UITableViewCell(style, reuseIdentifier) {
    // Captions, colours and constraints are set once here because they are the same for each row.
    // The table reuses cells, so whatever differs between accounts must be written in
    // setAssetModel, or a recycled cell would show the previous account's value.
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    const auto& content = contentView();
    content->setBackgroundColor(Keelbase::ThemeView::bg());
    coinLabel = assetListLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::UIColorEx().named("main4"));
    coinLabel->setText("USDT");
    accountRights = SLSwapVerDetailView::create();
    accountRights->setTopText(EXLanguageTools::getString("cp_order_text22"));
    accountRights->setShowDashline(true);
    accountRights->clickMiddleBtnBlock = [] { exsShowEquityTip(); };
    depositBalance = assetListLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorDark(),
                                    platform::NSTextAlignment::right);
    depositBalance->setText(EXLanguageTools::getString("contract_assets_margin_totalAsset"));
    accountNum = assetListLabel(Keelbase::themeHNMediumFont(14), Keelbase::ThemeLabel::colorLite());
    accountNum->setText("--");
    depositNum = assetListLabel(Keelbase::themeHNMediumFont(14), Keelbase::ThemeLabel::colorLite(),
                                platform::NSTextAlignment::right);
    depositNum->setText("--");
    lineView = platform::UIView::create();
    lineView->setBackgroundColor(Keelbase::ThemeView::seperator());
    for (const auto& view : std::vector<std::shared_ptr<platform::UIView>>{coinLabel, accountRights, depositBalance,
                                                                            accountNum, depositNum, lineView})
        content->addSubview(view);
    // Down the row, the coin spans 15 to 34, the captions 50 to 66 and the figures 73 to 89, which
    // fits the fixed row height of 100 that the page returns.
    constraints::makeConstraints(coinLabel, [&](ConstraintMaker& make) {
        make.left().top().equalTo(content).offset(15);
        make.height().equalTo(19);
    });
    constraints::makeConstraints(accountRights, [&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(15);
        make.top().equalTo(constraints::of(coinLabel).bottom()).offset(16);
        make.height().equalTo(16);
    });
    // Left and right edges are both pinned and the width is tied to accountRights, so the two
    // columns share the space evenly: in a row 375 wide each gets (375 - 15 - 20 - 15) / 2 =
    // 162.5. The figures below copy these widths and stay under their captions.
    constraints::makeConstraints(depositBalance, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(accountRights).right()).offset(20);
        make.right().equalTo(content).offset(-15);
        make.top().width().height().equalTo(accountRights);
    });
    constraints::makeConstraints(accountNum, [&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(15);
        make.top().equalTo(constraints::of(accountRights).bottom()).offset(7);
        make.height().equalTo(16);
        make.width().equalTo(accountRights);
    });
    constraints::makeConstraints(depositNum, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(accountNum).right()).offset(20);
        make.top().width().height().equalTo(accountNum);
    });
    constraints::makeConstraints(lineView, [&](ConstraintMaker& make) {
        make.left().equalTo(content).offset(15);
        make.right().equalTo(content).offset(-15);
        make.bottom().equalTo(content);
        make.height().equalTo(0.5);
    });
}

// The amount is first cut to the precision of the account's own coin and then masked, so the mask
// works on the finished text. The coin label also replaces the "USDT" the constructor put there.
void EXContractAssetInfoCell::setAssetModel(const EXContractAssetModel& model) {
    coinLabel->setText(model.symbol);
    accountNum->setText(exsMaskedFigure(exsAssetAmount(model.canUseAmount, model.symbol)));
    depositNum->setText(exsMaskedFigure(exsAssetAmount(model.totalAmount, model.symbol)));
}

// --- open-account card ---

std::shared_ptr<EXSwapAssetAlertView> EXSwapAssetAlertView::createAlert(const std::string& contentStr,
                                                                       const std::string& btnTitle,
                                                                       const platform::CGRect& frame) {
    // The view itself covers the whole screen as a dimmed backdrop, while `frame` only sizes the
    // card in it; the card is centred, so the frame's origin has no effect.
    auto alert = std::make_shared<EXSwapAssetAlertView>(platform::CGRect{0, 0, EXSCREEN_WIDTH(), EXS_SCREEN_HEIGHT()});
    alert->build(frame);
    alert->contentLabel->setText(contentStr);
    // A message longer than the two lines the card leaves it grows the card, so all of it reads.
    const auto needed = std::ceil(alert->contentLabel->sizeThatFits({frame.size.width - 40, 1000}).height);
    // The measuring width is the card's width less the label's two 20-point margins, so 311 gives
    // 271. If the text needs 66 points instead of 44, the label's height becomes 66 and a card of
    // 298 grows by 22 to 320. The buttons hang below the label and move down with it. The card is
    // centred again because a larger frame grows downwards from its origin.
    if (needed > kAlertContentHeight) {
        constraints::updateConstraints(alert->contentLabel,
                                       [needed](ConstraintMaker& make) { make.height().equalTo(needed); });
        auto card = alert->mainView->frame();
        card.size.height += needed - kAlertContentHeight;
        alert->mainView->setFrame(card);
        alert->mainView->setCenter({EXSCREEN_WIDTH() / 2, EXS_SCREEN_HEIGHT() / 2});
    }
    // Overrides the title that build gave the confirm button; the cancel button keeps its own.
    alert->confirm->setTitle(btnTitle, platform::UIControlStateNormal);
    return alert;
}

EXSwapAssetAlertView::EXSwapAssetAlertView(const platform::CGRect& frame) : platform::UIView(frame) {}

void EXSwapAssetAlertView::build(const platform::CGRect& frame) {
    setBackgroundColor(Keelbase::ThemeView::mask());
    // The recogniser and both buttons belong to this view, so their handlers hold it weakly; a
    // strong pointer would keep the card alive after it has left the window.
    std::weak_ptr<EXSwapAssetAlertView> weak = std::static_pointer_cast<EXSwapAssetAlertView>(shared_from_this());
    addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([weak](platform::UIGestureRecognizer&) {
        // A tap on the backdrop closes the card without calling alertCallback, so the caller hears
        // neither 1 nor 0.
        if (auto self = weak.lock()) dismiss(self);
    }));
    mainView = platform::UIView::create();
    mainView->setFrame(frame);
    mainView->setBackgroundColor(Keelbase::UIColorEx().named("fill1"));
    mainView->layer()->setCornerRadius(3);
    // Clipping keeps the coloured head inside the rounded corners and cuts off the 2 points by
    // which the picture rises above the card.
    mainView->setClipsToBounds(true);
    mainView->setCenter({EXSCREEN_WIDTH() / 2, EXS_SCREEN_HEIGHT() / 2});
    // Taps on the card itself do not close it.
    mainView->addGestureRecognizer(std::make_shared<platform::UITapGestureRecognizer>([](platform::UIGestureRecognizer&) {}));
    addSubview(mainView);
    headBg = platform::UIView::create();
    headBg->setBackgroundColor(Keelbase::UIColorEx().named("fill6"));
    iconView = platform::UIImageView::create();
    iconView->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    iconView->setImage(svg_themeImageNamed("img_optional"));
    contentLabel = assetListLabel(Keelbase::ThemeFont::BodyRegular(), Keelbase::ThemeLabel::colorLite());
    // Zero means no limit on lines, which createAlert relies on when it measures how tall the
    // message is.
    contentLabel->setNumberOfLines(0);
    const auto button = [&](const char* key, std::shared_ptr<platform::UIColor> colour) {
        auto b = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        b->setTitle(EXLanguageTools::getString(key), platform::UIControlStateNormal);
        b->setTitleColor(std::move(colour), platform::UIControlStateNormal);
        b->titleLabel()->setFont(Keelbase::ThemeFont::BodyBold());
        b->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::right);
        return b;
    };
    confirm = button("cp_content_text24", Keelbase::ThemeLabel::colorHighlight());
    cancel = button("cp_overview_text56", Keelbase::ThemeLabel::colorDark());
    confirm->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickBuyCoin();
        },
        platform::UIControlEventTouchUpInside);
    cancel->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->clickCancel();
        },
        platform::UIControlEventTouchUpInside);
    for (const auto& view :
         std::vector<std::shared_ptr<platform::UIView>>{headBg, iconView, contentLabel, confirm, cancel})
        mainView->addSubview(view);
    // The heights add up to 175 for the head, 15, 44 for the message, 26 and 20 for the buttons,
    // in all 280; a card of 298 leaves 18 points under the buttons. A change to any of these has
    // to be matched by the frame passed to createAlert.
    constraints::makeConstraints(headBg, [&](ConstraintMaker& make) {
        make.left().right().top().equalTo(mainView);
        make.height().equalTo(175);
    });
    constraints::makeConstraints(iconView, [&](ConstraintMaker& make) {
        make.left().right().equalTo(mainView);
        make.top().equalTo(mainView).offset(-2);
        make.bottom().equalTo(headBg);
    });
    constraints::makeConstraints(contentLabel, [&](ConstraintMaker& make) {
        make.left().equalTo(mainView).offset(20);
        make.right().equalTo(mainView).offset(-20);
        make.top().equalTo(constraints::of(headBg).bottom()).offset(15);
        make.height().equalTo(kAlertContentHeight);
    });
    constraints::makeConstraints(confirm, [&](ConstraintMaker& make) {
        make.right().equalTo(mainView).offset(-20);
        make.top().equalTo(constraints::of(contentLabel).bottom()).offset(26);
        make.height().equalTo(20);
    });
    // Placed from the left edge of confirm, so a longer confirm title pushes cancel further left
    // instead of overlapping it.
    constraints::makeConstraints(cancel, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(confirm).left()).offset(-30);
        make.top().height().equalTo(confirm);
    });
}

// The window's subview list keeps the card alive from here on, so the caller may drop its own
// pointer. Without a key window nothing is shown.
void EXSwapAssetAlertView::show() {
    if (auto window = platform::UIApplication::shared().keyWindow())
        window->addSubview(std::static_pointer_cast<EXSwapAssetAlertView>(shared_from_this()));
}

// Removes `v` only if some alert card sits directly in the key window; without a window or a view
// it does nothing. It returns straight after the removal, so the loop does not go on over a list
// that has just changed.
void EXSwapAssetAlertView::dismiss(const std::shared_ptr<platform::UIView>& v) {
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window || !v) return;
    for (const auto& sub : window->subviews()) {
        if (std::dynamic_pointer_cast<EXSwapAssetAlertView>(sub)) {
            v->removeFromSuperview();
            return;
        }
    }
}

void EXSwapAssetAlertView::clickBuyCoin() {
    auto self = std::static_pointer_cast<EXSwapAssetAlertView>(shared_from_this());
    dismiss(self);
    // The card has left the window by now, so the strong `self` in the closure is what keeps it
    // and its callback alive through the delay. The callback is read when the delay ends, not at
    // the tap.
    platform::DispatchQueue::main().asyncAfter(EXSwapAssetListVC::kAlertCallbackDelay, [self] {
        if (self->alertCallback) self->alertCallback(1);
    });
}

void EXSwapAssetAlertView::clickCancel() {
    auto self = std::static_pointer_cast<EXSwapAssetAlertView>(shared_from_this());
    dismiss(self);
    platform::DispatchQueue::main().asyncAfter(EXSwapAssetListVC::kAlertCallbackDelay, [self] {
        if (self->alertCallback) self->alertCallback(0);
    });
}

// --- page ---

EXSwapAssetListVC::~EXSwapAssetListVC() {
    // Takes the raw pointer because shared_from_this can no longer be used once destruction has
    // begun.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Made on first use, so setAssetModel can fill in the figures before the page's view has loaded.
const std::shared_ptr<SLSwapTableHeader>& EXSwapAssetListVC::toolbarHeader() {
    if (!toolbarHeader_) toolbarHeader_ = SLSwapTableHeader::create({0, 0, EXSCREEN_WIDTH(), 153});
    return toolbarHeader_;
}

const std::shared_ptr<platform::UITableView>& EXSwapAssetListVC::swapAssetTable() {
    if (!table_) {
        table_ = platform::UITableView::create({}, platform::UITableViewStyle::plain);
        table_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        table_->setBackgroundColor(Keelbase::ThemeView::bg());
        // Handing out `self` needs the page to be owned by a shared_ptr already, so this must not
        // be reached from a constructor.
        auto self = std::static_pointer_cast<EXSwapAssetListVC>(shared_from_this());
        table_->setDataSource(self);
        table_->setDelegate(self);
    }
    return table_;
}

// The model is kept as well as shown, since updatePrivacy and viewDidLoad draw from the stored
// copy. New totals also count as an answer to a pull and end it.
void EXSwapAssetListVC::setAssetModel(EXContractBlance model) {
    assetModel_ = std::move(model);
    toolbarHeader()->assetsInfoView->bindAssetModel(assetModel_);
    endRefreshing();
}

void EXSwapAssetListVC::endRefreshing() {
    // Tests the field instead of calling swapAssetTable(), so figures that arrive early do not
    // create the table just to stop a spinner that cannot be running.
    if (!table_) return;
    if (auto header = refresh::header(*table_)) header->endRefreshing();
}

void EXSwapAssetListVC::viewDidLoad() {
    EXSBaseVC::viewDidLoad();
    // The callbacks are in place before viewWillAppear first calls vm->load(), so the first answer
    // has somewhere to go.
    bindModel();
    const auto& table = swapAssetTable();
    view()->addSubview(table);
    toolbarHeader()->assetsInfoView->pieChartButton->setImage(svg_themeImageNamed("assets_profit"),
                                                              platform::UIControlStateNormal);
    toolbarHeader()->assetsInfoView->pieChartButton->setHidden(true);
    handleToolbar();
    // Has to use the same reuseID that cellForRowAtIndexPath dequeues with, and has to come before
    // the table asks for its first cell.
    table->registerClass<EXContractAssetInfoCell>(reuseID);
    constraints::makeConstraints(table, [&](ConstraintMaker& make) { make.edges().equalTo(view()); });
    std::weak_ptr<EXSwapAssetListVC> weak = std::static_pointer_cast<EXSwapAssetListVC>(shared_from_this());
    // The page owns the table and the table holds its refresh header, so the block captures the
    // page weakly to avoid a cycle.
    refresh::setHeader(*table, refresh::RefreshHeader::withRefreshingBlock<Keelbase::EXRefreshHeaderView>([weak] {
                           if (auto self = weak.lock()) self->refresh();
                       }));
    platform::NotificationCenter::defaultCenter().addObserver<EXSwapAssetListVC>(
        std::static_pointer_cast<EXSwapAssetListVC>(shared_from_this()), kAssetListLogout,
        [](EXSwapAssetListVC& self, const platform::Notification&) { self.refreshLogout(); });
    toolbarHeader()->assetsInfoView->bindAssetModel(assetModel_);
}

void EXSwapAssetListVC::handleToolbar() {
    const auto& bar = toolbarHeader()->toolBar;
    bar->bindToolBarItems(EXContractAssetToolBarItem::getSwapToolbars());
    std::weak_ptr<EXSwapAssetListVC> weak = std::static_pointer_cast<EXSwapAssetListVC>(shared_from_this());
    bar->onToolBarSelected = [weak](const EXContractAssetToolBarItem& item) {
        if (auto self = weak.lock()) self->handleToolbarAction(item);
    };
    // Sets the same header view again on each call, after its toolbar has been rebuilt.
    swapAssetTable()->setTableHeaderView(toolbarHeader());
}

// Runs on each return to the page, so the rows are redrawn from what `vm` holds at once and then
// asked for anew. The host's block for the totals is called only with an active account.
void EXSwapAssetListVC::viewWillAppear(bool animated) {
    EXSBaseVC::viewWillAppear(animated);
    swapAssetTable()->reloadData();
    auto& sdk = EXSwapPlatformSDK::shared();
    if (sdk.hasHost()) sdk.getFiatCoinSymbolBack();
    // The coupon entry follows the configuration as it is now.
    handleToolbar();
    vm->load();
    if (sdk.activeAccount && accountBlaceCallBlock) accountBlaceCallBlock();
}

// The pull's spinner ends in one of several places: setAssetModel when the totals come, or the
// view model's callbacks for accounts, no open account or a failed check.
void EXSwapAssetListVC::refresh() {
    if (EXSwapPlatformSDK::shared().activeAccount && accountBlaceCallBlock) accountBlaceCallBlock();
    vm->load();
    // Logged out there is no figure to wait for: the pull ends here.
    if (!EXSwapPlatformSDK::shared().activeAccount) endRefreshing();
}

void EXSwapAssetListVC::bindModel() {
    std::weak_ptr<EXSwapAssetListVC> weak = std::static_pointer_cast<EXSwapAssetListVC>(shared_from_this());
    vm->onAsking = [weak] {
        auto self = weak.lock();
        // The loading toast shows only while there are no rows; a reload over a filled list stays
        // quiet and leaves the old rows readable.
        if (self && self->vm->accounts.empty()) Keelbase::EXToast::makeLoading();
    };
    vm->onAccounts = [weak](bool came) {
        // Comes before the page is looked up, so the toast goes away even when the page has been
        // closed in the meantime.
        Keelbase::EXToast::hideProgressHUD(false);
        auto self = weak.lock();
        if (!self) return;
        // Without new accounts the table is left as it is, but the pull still ends.
        if (came) self->swapAssetTable()->reloadData();
        self->endRefreshing();
    };
    vm->onNotOpen = [weak] {
        if (auto self = weak.lock()) self->offerOpening();
    };
    vm->onCheckFailed = [weak] {
        if (auto self = weak.lock()) self->endRefreshing();
    };
}

void EXSwapAssetListVC::offerOpening() {
    endRefreshing();
    auto alert = EXSwapAssetAlertView::createAlert(EXLanguageTools::getString("contract_text_openSwap_operation"),
                                                   EXLanguageTools::getString("contract_text_btn_swapopen"),
                                                   {0, 0, 311, 298});
    std::weak_ptr<EXSwapAssetListVC> weak = std::static_pointer_cast<EXSwapAssetListVC>(shared_from_this());
    // The answer arrives after the card's delay, when the page may already be gone, hence the weak
    // pointer. Only 1 leads on to openContactBlock; 0 needs no action, as the card has closed
    // itself.
    alert->alertCallback = [weak](int index) {
        auto page = weak.lock();
        if (page && index == 1 && page->openContactBlock) page->openContactBlock();
    };
    alert->show();
}

void EXSwapAssetListVC::handleToolbarAction(const EXContractAssetToolBarItem& item) {
    // Until the view model knows of an open contract account, a tap on any of the actions does
    // nothing.
    if (!vm->hasOpenContract) return;
    switch (item.action) {
        case EXContractAssetToolBarAction::co_swapGift:
            // Only an https page of the exchange's own hosts opens; any other address is refused.
            (void)EXSwapPlatformSDK::shared().openWebPage(EXSwapPrivateConfig::shared().coCouponSwitchUrl, item.title,
                                                          shared_from_this());
            break;
        case EXContractAssetToolBarAction::co_journalAccount: {
            auto records = EXSAssetsRecordVC::create();
            records->isBouns = true;
            if (auto navigation = navigationController()) navigation->pushViewController(records, true);
            break;
        }
        // The transfer action lands here, and so would an action added to the enum without a case
        // of its own: both call the host's actionBlock.
        default:
            if (actionBlock) actionBlock();
            break;
    }
}

// The view model forgets the user before the table reloads, because the row count and the cells
// are read from vm->accounts during the reload. Unlike refresh, this calls the totals block
// without checking for an active account, so the host's block must cope with a logged-out user.
void EXSwapAssetListVC::refreshLogout() {
    // The next user is checked afresh.
    vm->forgetUser();
    if (accountBlaceCallBlock) accountBlaceCallBlock();
    swapAssetTable()->reloadData();
    endRefreshing();
}

// Nothing is fetched here: header and rows are set again from the stored values, and the masking
// is decided anew as each text is set.
void EXSwapAssetListVC::updatePrivacy() {
    toolbarHeader()->assetsInfoView->bindAssetModel(assetModel_);
    swapAssetTable()->reloadData();
}

platform::UITableViewCellPtr EXSwapAssetListVC::cellForRowAtIndexPath(platform::UITableView& table,
                                                                     const platform::NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<EXContractAssetInfoCell>(table.dequeueReusableCell(reuseID, indexPath));
    const auto row = static_cast<std::size_t>(indexPath.row);
    // The cast turns a negative row into a huge number, so this one comparison covers both ends of
    // the range.
    if (cell && row < vm->accounts.size()) cell->setAssetModel(vm->accounts[row]);
    return cell;
}

// The height of 10 repeats what heightForHeaderInSection returns; change the two together.
std::shared_ptr<platform::UIView> EXSwapAssetListVC::viewForHeaderInSection(platform::UITableView&, int) {
    auto gap = platform::UIView::create();
    gap->setFrame({0, 0, EXSCREEN_WIDTH(), 10});
    gap->setBackgroundColor(Keelbase::ThemeNav::bg());
    return gap;
}

void EXSwapAssetListVC::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    auto navigation = navigationController();
    // The list can be replaced between drawing and tapping, so the row is checked again. Without a
    // navigation controller there is nowhere to push, and the tap is ignored.
    if (row >= vm->accounts.size() || !navigation) return;
    auto detail = EXContractAssetsDetailVC::create();
    // The account is set before the push, so the detail screen has it when its view loads.
    detail->property = vm->accounts[row];
    navigation->pushViewController(detail, true);
}

void EXSwapAssetListVC::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    if (listViewDidScrollCallback) listViewDidScrollCallback(scrollView);
}

}  // namespace Swap
