/*
 * Shows the account's wallets in a table and binds or unbinds the one whose button is tapped.
 * Loading the screen builds the table and then fetches walletList, which feeds both the row count
 * and the cells. A tap travels from the cell through updateWalletStatusIfNeededFor to
 * changeWalletBinding, which waits for a captcha, and before that for the wallet app when binding,
 * then calls the model with a callback that fetches the list again. Callbacks hold the screen
 * weakly, so an answer that arrives after it has gone changes nothing. The two views at the end
 * form a separate card.
 */
#include "tradehall/account/login/EXThirdPartyAccountBindListVC.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "tradehall/account/login/EXCaptchaMananger.hpp"
#include "tradehall/account/login/EXLoginWidgets.hpp"
#include "tradehall/account/login/EXWalletBindListVm.hpp"
#include "tradehall/account/wallet/ExWalletManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

namespace {

std::string walletListText(const char* key) {
    return Keelbase::localized(key);
}

// Cuts blanks from both ends and keeps those inside: for " ab " first is 1 and the last non-blank
// is 2, so two characters are taken. Text of blanks alone has to return early, because substr from
// npos would throw.
std::string trimmedBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Font and colour travel with the string, so a label given a new status text needs no styling of
// its own and both states look alike.
std::shared_ptr<platform::NSAttributedString> statusText(const std::string& text) {
    return platform::NSAttributedString::create(
        text, {.font = Keelbase::UIFontEx::medium(12), .foregroundColor = Keelbase::UIColorEx().named("text2")});
}

}  // namespace

// The views come first, because bindActions attaches its handler to the bindButton that setupViews
// makes.
void ExWeb3WalletTableViewCell::onCreate() {
    setupViews();
    bindActions();
}

void ExWeb3WalletTableViewCell::setupViews() {
    setBackgroundColor(platform::UIColor::clearColor());
    contentView()->setBackgroundColor(platform::UIColor::clearColor());
    selectionStyle = platform::UITableViewCellSelectionStyle::none;
    iconImgV = platform::UIImageView::create();
    iconImgV->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    titleLabel = loginui::label(Keelbase::UIFontEx::medium(14), "text1");
    statusLabel = platform::UILabel::create();
    // Shown until configure() supplies the real state.
    statusLabel->setAttributedText(statusText(walletListText("not_bound")));
    bindButton = EXButton::create();
    bindButton->setSelectStyle(EXButtonStyles::blueColor);
    bindButton->titleLabel()->setFont(Keelbase::UIFontEx::medium(14));
    bindButton->setContentEdgeInsets({10, 16, 10, 16});
    bindButton->setCornerRadius(20);
    bindButton->setTitle(walletListText("otc_action_bindpayment"), platform::UIControlStateNormal);
    const auto& content = contentView();
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{iconImgV, titleLabel, statusLabel, bindButton})
        content->addSubview(v);
    constraints::makeConstraints(iconImgV, [&](constraints::ConstraintMaker& make) {
        make.top().left().equalTo(content).offset(16);
        make.width().height().equalTo(16);
    });
    constraints::makeConstraints(titleLabel, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(constraints::of(iconImgV).right()).offset(8);
        make.centerY().equalTo(iconImgV);
    });
    // Closes the vertical chain that gives the row its automatic height: 16 above the icon, the
    // title centred on the icon, the status 8 below the title and 16 above the bottom edge.
    // Without the bottom constraint the table could not work the height out.
    constraints::makeConstraints(statusLabel, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleLabel).bottom()).offset(8);
        make.left().equalTo(titleLabel);
        make.bottom().equalTo(content).offset(-16);
    });
    // Two minimum gaps are needed because either label may be the wider one; the button stays 8
    // clear of both. It is centred without top or bottom edges, so it does not set the row height.
    constraints::makeConstraints(bindButton, [&](constraints::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-16);
        make.centerY().equalTo(content);
        make.left().greaterThanOrEqualTo(constraints::of(titleLabel).right()).offset(8);
        make.left().greaterThanOrEqualTo(constraints::of(statusLabel).right()).offset(8);
    });
}

// Attached once per cell, not once per row. The handler reads _wallet and _onClicked at the moment
// of the tap, so a reused cell reports the wallet it was last configured with.
void ExWeb3WalletTableViewCell::bindActions() {
    auto self = std::static_pointer_cast<ExWeb3WalletTableViewCell>(shared_from_this());
    loginui::onTap<ExWeb3WalletTableViewCell>(bindButton, self, [](ExWeb3WalletTableViewCell& cell) {
        // Both are empty until the first configure(), and a tap before that is ignored.
        if (cell._wallet && cell._onClicked) cell._onClicked(*cell._wallet);
    });
}

// The brackets are added before the text is shortened and count towards its length. A 42-character
// address becomes 44 with them, and the first six and last four are kept: "0x5a17...00d3" gives
// "(0x5a1****0d3)". An address of up to 8 characters makes at most 10 and is shown whole.
std::string ExWeb3WalletTableViewCell::boundStatus(const std::string& address) {
    std::string shown = "(" + address + ")";
    if (shown.size() > 10) shown = shown.substr(0, 6) + "****" + shown.substr(shown.size() - 4);
    return walletListText("title_third_account_connect") + shown;
}

// Fills the cell for one wallet. Cells are reused, so icon, title, button and status are set for
// the bound and the unbound case alike; leaving one out would show the previous row's value. The
// item is copied, so a later tap does not depend on walletList still holding it.
void ExWeb3WalletTableViewCell::configure(const ExWalletBindListItemModel& item,
                                          std::function<void(const ExWalletBindListItemModel&)> onClicked) {
    _wallet = item;
    _onClicked = std::move(onClicked);
    const auto type = web3WalletType(item.walletCategory);
    if (!type) return;
    const bool tokenPocket = *type == Web3WalletType::tokenPocket;
    iconImgV->setImage(Keelbase::UIImageTheme::themeImageNamed(tokenPocket ? "ic_token_pocket" : "ic_metamask"));
    const std::string name = tokenPocket ? "Token Pocket" : "MetaMask";
    const bool bound = item.isBindStatus();
    titleLabel->setText(Keelbase::formatWithArguments(walletListText(bound ? "login_20" : "login_21"), {name}));
    bindButton->setTitle(walletListText(bound ? "payMethod_text_unbinding" : "otc_action_bindpayment"),
                         platform::UIControlStateNormal);
    statusLabel->setAttributedText(statusText(bound ? boundStatus(item.walletAddress) : walletListText("not_bound")));
}

// Built on the first call and the same table afterwards. The cell factory is registered here,
// before the table can be asked for rows, because cellForRowAtIndexPath dequeues by that
// identifier.
const std::shared_ptr<platform::UITableView>& EXThirdPartyAccountBindListVC::tableView() {
    if (!tableView_) {
        tableView_ = platform::UITableView::create();
        tableView_->registerCell(ExWeb3WalletTableViewCell::kIdentifier, [](const std::string& identifier) {
            return platform::UITableViewCellPtr(EXBaseCell::create<ExWeb3WalletTableViewCell>(
                platform::UITableViewCellStyle::defaultStyle, identifier));
        });
        // The height comes from the cell's constraints; the estimate below stands in for rows not
        // yet measured.
        tableView_->rowHeight = platform::UITableViewAutomaticDimension;
        tableView_->estimatedRowHeight = 90;
        tableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
        tableView_->setContentInset({16, 0, 34, 0});
        tableView_->setBackgroundColor(platform::UIColor::clearColor());
    }
    return tableView_;
}

// Made on first use and not in a constructor, because shared_from_this() needs a shared_ptr that
// already owns the screen.
const std::shared_ptr<EXWalletBindListVm>& EXThirdPartyAccountBindListVC::model() {
    if (!model_) model_ = std::make_shared<EXWalletBindListVm>(ScreenLoadingHud::over(shared_from_this()));
    return model_;
}

// The table gets its data source in onCreate before onBindViewModel starts the first fetch, so the
// answer finds a table ready to show it.
void EXThirdPartyAccountBindListVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    onCreate();
    onBindViewModel();
}

void EXThirdPartyAccountBindListVC::setNavCustomV() {
    setTitle(walletListText("title_third_account_bind"), nullptr, nullptr);
}

void EXThirdPartyAccountBindListVC::onCreate() {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    view()->setBackgroundColor(Keelbase::ThemeView::bg());
    auto self = std::static_pointer_cast<EXThirdPartyAccountBindListVC>(shared_from_this());
    tableView()->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView()->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    contentView()->addSubview(tableView());
    constraints::makeConstraints(tableView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

void EXThirdPartyAccountBindListVC::onBindViewModel() {
    reloadWalletList();
}

// Takes the row from walletList at the time of the call and gives the cell a callback back to this
// screen.
platform::UITableViewCellPtr EXThirdPartyAccountBindListVC::cellForRowAtIndexPath(
    platform::UITableView& table, const platform::NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ExWeb3WalletTableViewCell>(
        table.dequeueReusableCell(ExWeb3WalletTableViewCell::kIdentifier, indexPath));
    // The list is replaced a moment before the table is told to reload, so the table may still ask
    // by its old count: with 2 rows counted and 1 wallet left, row 1 is out of range and gets an
    // empty cell instead of a read past the end.
    if (!cell || indexPath.row < 0 || indexPath.row >= static_cast<int>(walletList.size()))
        return std::make_shared<platform::UITableViewCell>();
    // The screen owns the table, the table its cells, and a cell keeps this callback. A strong
    // pointer would close that circle and keep the screen alive.
    std::weak_ptr<EXThirdPartyAccountBindListVC> weak =
        std::static_pointer_cast<EXThirdPartyAccountBindListVC>(shared_from_this());
    cell->configure(walletList[static_cast<std::size_t>(indexPath.row)],
                    [weak](const ExWalletBindListItemModel& item) {
                        if (auto self = weak.lock()) self->updateWalletStatusIfNeededFor(item);
                    });
    return cell;
}

// Fetches the list and shows the result. It runs at the first load, after a bind or unbind through
// the callback handed to the model, and again from the retry passed along with a failure.
void EXThirdPartyAccountBindListVC::reloadWalletList() {
    std::weak_ptr<EXThirdPartyAccountBindListVC> weak =
        std::static_pointer_cast<EXThirdPartyAccountBindListVC>(shared_from_this());
    model()->reload(
        [weak](std::vector<ExWalletBindListItemModel> items) {
            auto self = weak.lock();
            if (!self) return;
            // The list is stored at once, while the table is touched on the main queue. The screen
            // may go between the two steps, so the queued block locks it again.
            self->walletList = std::move(items);
            platform::DispatchQueue::main().async([weak] {
                auto s = weak.lock();
                if (!s) return;
                Keelbase::setListLoad(*s->tableView(), Keelbase::EXListLoad::answered);
                s->tableView()->reloadData();
            });
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            // walletList is left as it was, so a failed fetch does not discard wallets loaded
            // earlier. The closure passed here repeats the whole fetch.
            Keelbase::setListLoad(*self->tableView(), Keelbase::EXListLoad::failed, [weak] {
                if (auto again = weak.lock()) again->reloadWalletList();
            });
        });
}

// Asks for the opposite of the row's present state: a bound wallet passes "42" and is unbound by
// its bindId, an unbound one passes "41" and is bound.
void EXThirdPartyAccountBindListVC::updateWalletStatusIfNeededFor(const ExWalletBindListItemModel& item) {
    const auto type = web3WalletType(item.walletCategory);
    // A category that maps to no wallet type is ignored, since there would be no app to connect
    // to.
    if (!type) return;
    const bool bound = item.isBindStatus();
    changeWalletBinding(*type, bound ? "42" : "41", item.authCodeType, bound, item.bindId);
}

// Here bound is the state before the change, so true means unbind. Unbinding needs just the
// captcha; binding first gets an address from the wallet app. The bindId is used by the unbind
// branch alone.
void EXThirdPartyAccountBindListVC::changeWalletBinding(Web3WalletType walletType, const std::string& operationType,
                                                        int authCodeType, bool bound, const std::string& bindId) {
    const auto user = UserInfoEntity::sharedInstance();
    // The account needs a phone number or an e-mail address before either change. Values are
    // trimmed first, so a field holding nothing but spaces counts as missing; one filled field is
    // enough to go on.
    if (trimmedBlanks(user->mobileNumber).empty() && trimmedBlanks(user->email).empty()) {
        Keelbase::KeelbaseAlert::showSuccess(
            walletListText(bound ? "third_account_verified_unbind_tips" : "third_account_verified_bind_tips"));
        return;
    }
    std::weak_ptr<EXThirdPartyAccountBindListVC> weak =
        std::static_pointer_cast<EXThirdPartyAccountBindListVC>(shared_from_this());
    // Handed to both the bind and the unbind call, so the rows show the state fetched afterwards
    // and are never edited in place.
    const auto reload = [weak] {
        if (auto self = weak.lock()) self->reloadWalletList();
    };
    if (bound) {
        // The captcha may answer after this method has returned. Capturing by value copies the
        // strings behind the reference parameters, which a capture by reference would leave
        // dangling.
        EXCaptchaMananger::shared().captchaThenLoginSubmit([=](bool passed) {
            auto self = weak.lock();
            if (!passed || !self) return;
            self->model()->unbind(authCodeType, operationType, bindId, reload);
        });
        return;
    }
    // This attempt's handler runs for this connection only; leaving the
    // screen before the wallet answers starts nothing.
    ExWalletManager::shared().walletAccountBlock = [=](const std::string& address,
                                                       const std::optional<std::string>& chainId) {
        // Binding waits twice, for the wallet and then for the captcha. The screen is checked
        // after each wait, so no captcha opens for a screen that was left in the meantime.
        if (!weak.lock()) return;
        EXCaptchaMananger::shared().captchaThenLoginSubmit([=](bool passed) {
            auto self = weak.lock();
            if (!passed || !self) return;
            self->model()->bind(authCodeType, operationType, walletType, address, chainId, reload);
        });
    };
    // Called after the handler above is in place, so an address has somewhere to go however soon
    // it arrives. The manager is shared and holds one handler, so a new attempt replaces the
    // previous one.
    ExWalletManager::shared().connectWalletApp(walletType == Web3WalletType::tokenPocket,
                                               [](const std::string& message) {
                                                   // The message is shown on the main queue a tenth of
                                                   // a second later. The closure copies the text and
                                                   // keeps no hold on the screen.
                                                   platform::DispatchQueue::main().asyncAfter(0.1, [message] {
                                                       Keelbase::KeelbaseAlert::showFail(message);
                                                   });
                                               });
}

void EXWalletUnbindSafetyItemView::onCreate() {
    titleL = loginui::label(Keelbase::UIFontEx::regular(14), "text1", title_);
    toVerifyBtn = loginui::textButton(walletListText("去绑定"), "bMain", Keelbase::UIFontEx::regular(14));
    toVerifyBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    addSubview(titleL);
    addSubview(toVerifyBtn);
    auto self = shared_from_this();
    // The title with 8 above and below gives the row its height; the button is just centred on it.
    constraints::makeConstraints(titleL, [&](constraints::ConstraintMaker& make) {
        make.left().equalTo(self);
        make.top().equalTo(self).offset(8);
        make.bottom().equalTo(self).offset(-8);
    });
    constraints::makeConstraints(toVerifyBtn, [&](constraints::ConstraintMaker& make) {
        make.right().centerY().equalTo(self);
        make.left().greaterThanOrEqualTo(constraints::of(titleL).right()).offset(8);
        make.height().greaterThanOrEqualTo(40);
    });
}

// The callback is looked up at the tap, so it can be assigned after the view has been created.
// While it is empty the tap does nothing.
void EXWalletUnbindSafetyItemView::onBind() {
    auto self = std::static_pointer_cast<EXWalletUnbindSafetyItemView>(shared_from_this());
    loginui::onTap<EXWalletUnbindSafetyItemView>(toVerifyBtn, self, [](EXWalletUnbindSafetyItemView& v) {
        if (v.onClicked) v.onClicked();
    });
}

// Stacks title, rows and button from 20 below the top edge to 20 above the bottom one, an unbroken
// chain from which the card's height follows. Each part is centred and 40 narrower than the card,
// which leaves 20 at either side: 280 in a card of 320.
void EXWalletUnbindSafetyAlert::onCreate() {
    setBackgroundColor(Keelbase::UIColorEx().named("fill6"));
    layer()->setCornerRadius(12);
    titleL = loginui::label(Keelbase::UIFontEx::medium(14), "text1", "请绑定以下任意安全方式后解除");
    // Zero lifts the line limit, so a longer text wraps and the card grows with it.
    titleL->setNumberOfLines(0);
    mobileItem = EXView::create<EXWalletUnbindSafetyItemView>("手机");
    mailItem = EXView::create<EXWalletUnbindSafetyItemView>("邮箱");
    vStack = loginui::column(10);
    vStack->addArrangedSubview(mobileItem);
    vStack->addArrangedSubview(mailItem);
    okButton = EXButton::create();
    okButton->setSelectStyle(EXButtonStyles::blueColor);
    okButton->setTitle(walletListText("guide_3"), platform::UIControlStateNormal);
    auto self = shared_from_this();
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{titleL, vStack, okButton}) addSubview(v);
    constraints::makeConstraints(titleL, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(self).offset(20);
        make.centerX().equalTo(self);
        make.width().equalTo(self).offset(-40);
    });
    constraints::makeConstraints(vStack, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(titleL).bottom()).offset(12);
        make.centerX().equalTo(self);
        make.width().equalTo(self).offset(-40);
    });
    constraints::makeConstraints(okButton, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(vStack).bottom()).offset(20);
        make.centerX().equalTo(self);
        make.width().equalTo(self).offset(-40);
        make.height().equalTo(44);
        make.bottom().equalTo(self).offset(-20);
    });
}

// Dismisses the alert and changes nothing else.
void EXWalletUnbindSafetyAlert::onBind() {
    auto self = std::static_pointer_cast<EXWalletUnbindSafetyAlert>(shared_from_this());
    loginui::onTap<EXWalletUnbindSafetyAlert>(okButton, self,
                                              [](EXWalletUnbindSafetyAlert&) { Keelbase::KeelbaseAlert::dismiss(); });
}

}  // namespace Tradehall
