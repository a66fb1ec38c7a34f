#include "tradehall/staking/EXPosDetailCells.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIImageViewEx.hpp"
#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"
#include "tradehall/staking/EXPosAmounts.hpp"
#include "tradehall/staking/EXPosIncomeVC.hpp"
#include "tradehall/staking/EXPosPorjectDescVC.hpp"

namespace Tradehall {

namespace {

using constraints::ConstraintMaker;

std::string cellText(const char* key) {
    return LanguageTools::getString(key);
}

std::string rowEntry(const EXPosRow& row, const char* key) {
    const auto it = row.find(key);
    return it == row.end() ? std::string() : it->second;
}

bool cellUserLoggedIn() {
    return savedLoginToken().has_value();
}

std::shared_ptr<platform::UILabel> cellLabel(std::shared_ptr<platform::UIFont> font,
                                             std::shared_ptr<platform::UIColor> color,
                                             platform::NSTextAlignment alignment = platform::NSTextAlignment::left) {
    auto label = platform::UILabel::create();
    label->setFont(std::move(font));
    label->setTextColor(std::move(color));
    label->setTextAlignment(alignment);
    return label;
}

// A logo only when the text is an address; otherwise the view keeps what it showed.
void loadCellLogo(platform::UIImageView& view, const std::string& logo) {
    const auto url = platform::URL::parse(logo);
    if (!url || url->scheme().empty() || url->host().empty()) return;
    Keelbase::loadRemoteImage(view, logo, nullptr);
}

void pushFromCell(const platform::UIView& from, const std::shared_ptr<platform::UIViewController>& screen) {
    auto owner = stakingOwner(from);
    auto navigation = owner ? owner->navigationController() : nullptr;
    if (navigation) navigation->pushViewController(screen, true);
}

}  // namespace

std::shared_ptr<platform::UIViewController> stakingOwner(const platform::UIView& view) {
    if (auto controller = view.viewController()) return controller;
    for (auto parent = view.superview(); parent; parent = parent->superview())
        if (auto controller = parent->viewController()) return controller;
    return nullptr;
}

void registerStakingCells(platform::UITableView& table) {
    const auto add = [&table]<typename Cell>(const char* identifier, Cell*) {
        table.registerCell(identifier, [](const std::string& id) {
            return platform::UITableViewCellPtr(
                EXBaseCell::create<Cell>(platform::UITableViewCellStyle::defaultStyle, id));
        });
    };
    add("EXPosProjectInfoCell", static_cast<EXPosProjectInfoCell*>(nullptr));
    add("EXPosProjectDesInfoCell", static_cast<EXPosProjectDesInfoCell*>(nullptr));
    add("EXPosProgressCell", static_cast<EXPosProgressCell*>(nullptr));
    add("EXPosHeaderCell", static_cast<EXPosHeaderCell*>(nullptr));
    add("EXPosNumberLockCell", static_cast<EXPosNumberLockCell*>(nullptr));
    add("EXPosCalculationCell", static_cast<EXPosCalculationCell*>(nullptr));
    add("EXPosIncomeCell", static_cast<EXPosIncomeCell*>(nullptr));
    add("EXPosWllIncomeCell", static_cast<EXPosWllIncomeCell*>(nullptr));
    add("EXPosIncomeTitleCell", static_cast<EXPosIncomeTitleCell*>(nullptr));
    add("EXPosEmptyCell", static_cast<EXPosEmptyCell*>(nullptr));
    add("EXPosSetpCell", static_cast<EXPosSetpCell*>(nullptr));
    add("cell", static_cast<EXBaseCell*>(nullptr));
}

// --- Project head ---

void EXPosProjectInfoCell::onCreate() {
    icon = platform::UIImageView::create();
    icon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    name = cellLabel(Keelbase::ThemeFont::H3Bold(), Keelbase::ThemeLabel::colorLite());
    detailButton = platform::UIButton::create();
    detailButton->setTitle(cellText("pos_string_prodetail"), platform::UIControlStateNormal);
    detailButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    detailButton->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    arrowImg = platform::UIImageView::create();
    arrowImg->setImage(Keelbase::UIImageTheme::themeImageNamed("transaction_enter"));
    arrowImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    auto content = contentView();
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{icon, name, detailButton, arrowImg})
        content->addSubview(v);
    constraints::makeConstraints(icon, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(36);
    });
    constraints::makeConstraints(name, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(icon).right()).offset(10);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(arrowImg, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(12);
    });
    constraints::makeConstraints(detailButton, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(arrowImg).left()).offset(-4);
        make.centerY().equalToSuperview();
        make.height().equalTo(30);
    });
    std::weak_ptr<EXPosProjectInfoCell> weak = std::static_pointer_cast<EXPosProjectInfoCell>(shared_from_this());
    detailButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->didClickButton();
        },
        platform::UIControlEventTouchUpInside);
}

void EXPosProjectInfoCell::fillProject(const std::string& logo, const std::string& shortName, const std::string& info,
                                       const std::string& project) {
    loadCellLogo(*icon, logo);
    name->setText(shortName);
    projectInfo = info;
    projectName = project;
}

void EXPosProjectInfoCell::configurePosition(const EXPosDetailPostionEnity& enity) {
    fillProject(enity.logo, enity.shortName, enity.info, enity.name);
}

void EXPosProjectInfoCell::configureProtocol(const EXPosDetailProtocolEnity& enity) {
    fillProject(enity.logo, enity.shortName, enity.info, enity.name);
}

void EXPosProjectInfoCell::didClickButton() {
    auto screen = EXPosPorjectDescVC::create();
    screen->descInfo = projectInfo;
    screen->projectShortName = projectName;
    pushFromCell(*this, screen);
}

// --- Name and rate ---

void EXPosProjectDesInfoCell::onCreate() {
    projectName = cellLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    porojectInfo = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    rate = cellLabel(Keelbase::ThemeFont::H3Bold(), Keelbase::ThemeLabel::colorHighlight(),
                     platform::NSTextAlignment::right);
    // The rate shows whole; a long name or note beside it ends in an ellipsis.
    Keelbase::holdFigureBesideTitle(*projectName, *rate);
    Keelbase::holdFigureBesideTitle(*porojectInfo, *rate);
    auto content = contentView();
    content->addSubview(projectName);
    content->addSubview(porojectInfo);
    content->addSubview(rate);
    constraints::makeConstraints(projectName, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(14);
        make.right().lessThanOrEqualTo(constraints::of(rate).left()).offset(-10);
    });
    constraints::makeConstraints(porojectInfo, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalTo(constraints::of(projectName).bottom()).offset(6);
        make.right().lessThanOrEqualTo(constraints::of(rate).left()).offset(-10);
    });
    // The rate is the name's value: it stands on the name's line, not between the name and its note.
    constraints::makeConstraints(rate, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(constraints::of(projectName).centerY());
    });
}

void EXPosProjectDesInfoCell::configureProtocol(const EXPosDetailProtocolEnity& enity) {
    projectName->setText(enity.name);
    porojectInfo->setText(enity.title);
    rate->setText(stakingRateText(enity.gainRate));
}

void EXPosProjectDesInfoCell::configurePosition(const EXPosDetailPostionEnity& enity) {
    projectName->setText(enity.name);
    porojectInfo->setText(enity.title);
    rate->setText(stakingRateText(enity.gainRate));
}

// --- Raise progress ---

void EXPosProgressCell::onCreate() {
    toutul = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    progressString = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorLite(),
                               platform::NSTextAlignment::right);
    progress = platform::UIProgressView::create();
    progress->setTrackTintColor(Keelbase::ThemePageControl::unselect());
    progress->setProgressTintColor(Keelbase::ThemeView::highlight());
    auto content = contentView();
    content->addSubview(toutul);
    content->addSubview(progressString);
    content->addSubview(progress);
    constraints::makeConstraints(progress, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalToSuperview().offset(30);
        make.height().equalTo(6);
    });
    constraints::makeConstraints(toutul, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalTo(constraints::of(progress).bottom()).offset(12);
    });
    constraints::makeConstraints(progressString, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(toutul);
    });
}

void EXPosProgressCell::configure(const EXPosDetailProtocolEnity& enity) {
    progressString->setText(enity.progress);
    progress->setProgress(static_cast<float>(enity.progressNum / 100), false);
    toutul->setText(
        Keelbase::joinedText(stakingFigureText(enity.raiseAmount, Keelbase::AmountSign::nonNegative), enity.shortName));
}

// --- Locked amount and earnings ---

void EXPosNumberLockCell::onCreate() {
    title = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    secTitle = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium(),
                         platform::NSTextAlignment::right);
    numbe = cellLabel(Keelbase::ThemeFont::H3Bold(), Keelbase::ThemeLabel::colorLite());
    unit = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    secNumbe =
        cellLabel(Keelbase::ThemeFont::H3Bold(), Keelbase::ThemeLabel::colorLite(), platform::NSTextAlignment::right);
    secunit = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    auto content = contentView();
    for (const auto& v : {title, secTitle, numbe, unit, secNumbe, secunit}) content->addSubview(v);
    constraints::makeConstraints(title, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalToSuperview().offset(16);
    });
    constraints::makeConstraints(numbe, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalTo(constraints::of(title).bottom()).offset(10);
    });
    constraints::makeConstraints(unit, [&](ConstraintMaker& make) {
        make.left().equalTo(constraints::of(numbe).right()).offset(4);
        make.bottom().equalTo(numbe);
    });
    constraints::makeConstraints(secunit, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalTo(numbe);
    });
    constraints::makeConstraints(secNumbe, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(secunit).left()).offset(-4);
        make.centerY().equalTo(numbe);
    });
    constraints::makeConstraints(secTitle, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(title);
    });
}

void EXPosNumberLockCell::configurePosition(const EXPosDetailPostionEnity& enity) {
    title->setText(cellText("pos_string_allEarn"));
    secTitle->setText(cellText("pos_string_myEarn"));
    const bool user = cellUserLoggedIn();
    numbe->setText(user ? coinAmountText(enity.totalGainAmount, enity.gainCoin) : "--");
    secNumbe->setText(user ? coinAmountText(enity.totalUserGainAmount, enity.gainCoin) : "--");
    unit->setText(enity.gainCoin);
    secunit->setText(enity.gainCoin);
}

void EXPosNumberLockCell::configure(const EXPosDetailProtocolEnity& enity, const EXPosRow& row) {
    secTitle->setText("");
    secNumbe->setText("");
    secunit->setText("");
    const auto type = rowEntry(row, "type");
    if (type == "lock") {
        showLockRow(enity, row);
    } else if (type == "earn") {
        showEarnRow(enity, row);
    }
}

void EXPosNumberLockCell::showLockRow(const EXPosDetailProtocolEnity& enity, const EXPosRow& row) {
    title->setText(rowEntry(row, "title"));
    unit->setText(enity.shortName);
    const bool user = cellUserLoggedIn();
    if (row.contains("sectitle")) {
        secTitle->setText(rowEntry(row, "sectitle"));
        secNumbe->setText(user ? coinAmountText(enity.totalGainAmount, enity.gainCoin) : "--");
        secunit->setText(enity.gainCoin);
    }
    // The locked amount is of the locked coin, so its precision is that coin's.
    numbe->setText(user ? coinAmountText(enity.totalAmount, enity.shortName) : "--");
}

void EXPosNumberLockCell::showEarnRow(const EXPosDetailProtocolEnity& enity, const EXPosRow& row) {
    title->setText(rowEntry(row, "title"));
    unit->setText(enity.gainCoin);
    numbe->setText(cellUserLoggedIn() ? coinAmountText(enity.totalUserGainAmount, enity.gainCoin) : "--");
}

// --- Section header ---

void EXPosHeaderCell::onCreate() {
    title = cellLabel(Keelbase::ThemeFont::HeadBold(), Keelbase::ThemeLabel::colorLite());
    actionButton = platform::UIButton::create();
    actionButton->setImage(svgIconImage("exchange_order", true), platform::UIControlStateNormal);
    actionButton->setTitle(cellText("pos_string_all"), platform::UIControlStateNormal);
    actionButton->setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateNormal);
    actionButton->titleLabel()->setFont(Keelbase::ThemeFont::SecondaryRegular());
    auto content = contentView();
    content->addSubview(title);
    content->addSubview(actionButton);
    // The 10 points above the content part a header from the row before it.
    constraints::makeConstraints(title, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview().offset(5);
    });
    constraints::makeConstraints(actionButton, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(title);
        make.height().equalTo(30);
    });
    std::weak_ptr<EXPosHeaderCell> weak = std::static_pointer_cast<EXPosHeaderCell>(shared_from_this());
    actionButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->didClickAll();
        },
        platform::UIControlEventTouchUpInside);
}

void EXPosHeaderCell::configure(const EXPosRow& row) {
    title->setText(rowEntry(row, "title"));
    actionButton->setHidden(!row.contains("actionName"));
}

void EXPosHeaderCell::didClickAll() {
    auto screen = EXPosIncomeVC::create();
    if (cellType == "postion") {
        if (positionEnity) screen->dataSouce = positionEnity->userGainList;
    } else if (protocolEnity) {
        screen->dataSouce = protocolEnity->userGainList;
    }
    pushFromCell(*this, screen);
}

// --- Empty list ---

void EXPosEmptyCell::onCreate() {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    icon = platform::UIImageView::create();
    icon->setImage(Keelbase::EXUIDatasource::shared().emptyImage);
    icon->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    message = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium(),
                        platform::NSTextAlignment::center);
    message->setText(cellText("common_tip_nodata"));
    contentView()->addSubview(icon);
    contentView()->addSubview(message);
    constraints::makeConstraints(icon, [&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(30);
        make.width().height().equalTo(80);
    });
    constraints::makeConstraints(message, [&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(constraints::of(icon).bottom()).offset(10);
    });
}

// --- Lock-amount input ---

void EXPosCalculationCell::onCreate() {
    limit = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    limit->setNumberOfLines(2);
    canuse = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    input = platform::UITextField::create();
    input->setKeyboardType(platform::UIKeyboardType::decimalPad);
    input->setTextColor(Keelbase::ThemeLabel::colorLite());
    input->setFont(Keelbase::ThemeFont::HeadRegular());
    Keelbase::setPlaceHolderAtt(*input, cellText("pos_string_inputLockNumber"), Keelbase::ThemeLabel::colorMedium(),
                                14);
    input->setBackgroundColor(Keelbase::ThemeView::bgTab());
    all = platform::UIButton::create();
    all->setTitle(cellText("pos_string_all"), platform::UIControlStateNormal);
    all->setTitle(cellText("pos_string_all"), platform::UIControlStateSelected);
    all->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    all->titleLabel()->setFont(Keelbase::ThemeFont::BodyRegular());
    auto content = contentView();
    for (const auto& v : std::initializer_list<std::shared_ptr<platform::UIView>>{limit, canuse, input, all})
        content->addSubview(v);
    constraints::makeConstraints(limit, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.top().equalToSuperview().offset(10);
    });
    constraints::makeConstraints(input, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalTo(constraints::of(all).left()).offset(-10);
        make.top().equalTo(constraints::of(limit).bottom()).offset(8);
        make.height().equalTo(40);
    });
    constraints::makeConstraints(all, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalTo(input);
        make.width().equalTo(50);
        make.height().equalTo(40);
    });
    constraints::makeConstraints(canuse, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalTo(constraints::of(input).bottom()).offset(8);
    });
    std::weak_ptr<EXPosCalculationCell> weak = std::static_pointer_cast<EXPosCalculationCell>(shared_from_this());
    input->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->textFieldDidChange();
        },
        platform::UIControlEventEditingChanged);
    all->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->didClickButton();
        },
        platform::UIControlEventTouchUpInside);
}

void EXPosCalculationCell::configure(const EXPosDetailProtocolEnity& enity,
                                     const std::shared_ptr<EXPosApplyVm>& state) {
    limit->setText(Keelbase::joinedText(
        {cellText("pos_string_lockNumber") + ":\n(" + cellText("pos_string_minLimit") + ":",
         stakingFigureText(enity.buyAmountMin, Keelbase::AmountSign::nonNegative), enity.shortName,
         cellText("pos_string_maxlockNumber") + ":",
         stakingFigureText(enity.buyAmountMax, Keelbase::AmountSign::nonNegative), enity.shortName, ")"}));
    canuse->setText(cellText("pos_string_available") + " " + coinAmountText(enity.balance, enity.shortName) + " " +
                    enity.shortName);
    // A reused or reloaded row shows what the screen kept, so the amount is
    // never lost while the footer still offers to apply it.
    state_ = state;
    const std::string kept = state ? state->amount : std::string();
    input->setText(kept);
    auto& holder = EXPosDetailServer::shared();
    holder.inputValue = kept.empty() ? std::nullopt : std::optional<std::string>(kept);
    dataEnity = enity;
}

void EXPosCalculationCell::post(const std::string& text) {
    if (auto state = state_.lock()) state->amount = text;
    EXPosDetailServer::shared().inputValue = text.empty() ? std::nullopt : std::optional<std::string>(text);
    platform::NotificationCenter::defaultCenter().post(kNeedCaluclation, shared_from_this(), {{"inputValue", text}});
}

void EXPosCalculationCell::textFieldDidChange() {
    post(input->text());
}

void EXPosCalculationCell::didClickButton() {
    // A balance that is no amount gives nothing to apply.
    if (dataEnity && !Keelbase::isShowableAmount(dataEnity->balance, Keelbase::AmountSign::nonNegative)) return;
    const std::string text = defaultDoubleText(dataEnity ? dataEnity->balance : 0.0);
    input->setText(text);
    if (auto state = state_.lock()) state->amount = text;
    EXPosDetailServer::shared().inputValue = text;
    if (text == "0.0") return;
    post(text);
}

// --- Expected income ---

void EXPosWllIncomeCell::onCreate() {
    title = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    content =
        cellLabel(Keelbase::ThemeFont::BodyBold(), Keelbase::ThemeLabel::colorLite(), platform::NSTextAlignment::right);
    unit = cellLabel(Keelbase::ThemeFont::SecondaryRegular(), Keelbase::ThemeLabel::colorMedium());
    auto box = contentView();
    box->addSubview(title);
    box->addSubview(content);
    box->addSubview(unit);
    constraints::makeConstraints(title, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(unit, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(content, [&](ConstraintMaker& make) {
        make.right().equalTo(constraints::of(unit).left()).offset(-4);
        make.centerY().equalToSuperview();
    });
    platform::NotificationCenter::defaultCenter().addObserver<EXPosWllIncomeCell>(
        std::static_pointer_cast<EXPosWllIncomeCell>(shared_from_this()), kNeedCaluclation,
        [](EXPosWllIncomeCell& self, const platform::Notification& n) { self.onInputValueChanged(n); });
}

std::string EXPosWllIncomeCell::expectedIncome(double amount) const {
    return Tradehall::expectedIncome(cellEnity, amount);
}

void EXPosWllIncomeCell::configure(const EXPosDetailProtocolEnity& enity,
                                   const std::shared_ptr<EXPosApplyVm>& state) {
    cellEnity = enity;
    state_ = state;
    title->setText(std::to_string(enity.lockDay) + cellText("pos_string_twoDaysEarn"));
    unit->setText(enity.gainCoin);
    const std::string kept = state ? state->amount : std::string();
    if (!kept.empty()) {
        content->setText(expectedIncome(typedAmount(kept).value_or(0)));
    } else {
        content->setText(cellUserLoggedIn() ? expectedIncome(0) : "--");
    }
}

void EXPosWllIncomeCell::onInputValueChanged(const platform::Notification& notification) {
    const auto* text = notification.info<std::string>("inputValue");
    if (!text) return;
    // Another detail's row may post too: only this screen's own amount counts.
    const auto state = state_.lock();
    const std::string& amount = state ? state->amount : *text;
    content->setText(expectedIncome(typedAmount(amount).value_or(0)));
    platform::log(platform::LogLevel::Debug, "textDidChange" + *text);
}

// --- Steps ---

std::shared_ptr<PorgressTitleItem> PorgressTitleItem::create(Placement placement) {
    auto item = std::make_shared<PorgressTitleItem>(placement);
    item->build();
    return item;
}

void PorgressTitleItem::build() {
    colorMaskView = platform::UIView::create();
    colorMaskView->setBackgroundColor(Keelbase::ThemeView::bg());
    colorMaskView->layer()->setCornerRadius(8);
    colorView = platform::UIView::create();
    colorView->setBackgroundColor(platform::UIColor::grayColor());
    colorView->layer()->setCornerRadius(5);
    headTitle = cellLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorMedium());
    traiTitle = cellLabel(Keelbase::ThemeFont::MinimumRegular(), Keelbase::ThemeLabel::colorMedium());
    traiTitle->setNumberOfLines(0);
    addSubview(colorMaskView);
    colorMaskView->addSubview(colorView);
    addSubview(headTitle);
    addSubview(traiTitle);
    const auto self = shared_from_this();
    constraints::makeConstraints(colorMaskView, [&](ConstraintMaker& make) {
        if (placement_ == Placement::first) {
            make.left().equalTo(self);
        } else if (placement_ == Placement::last) {
            make.right().equalTo(self);
        } else {
            make.centerX().equalTo(self);
        }
        make.centerY().equalTo(self);
        make.width().height().equalTo(16);
    });
    constraints::makeConstraints(colorView, [&](ConstraintMaker& make) {
        make.center().equalTo(colorMaskView);
        make.width().height().equalTo(10);
    });
    const auto align = [&](ConstraintMaker& make) {
        if (placement_ == Placement::first) {
            make.left().equalTo(self);
        } else if (placement_ == Placement::last) {
            make.right().equalTo(self);
        } else {
            make.centerX().equalTo(self);
        }
    };
    constraints::makeConstraints(headTitle, [&](ConstraintMaker& make) {
        align(make);
        make.bottom().equalTo(constraints::of(colorView).top()).offset(-5);
    });
    constraints::makeConstraints(traiTitle, [&](ConstraintMaker& make) {
        align(make);
        make.top().equalTo(constraints::of(colorView).bottom()).offset(5);
        make.width().lessThanOrEqualTo(80);
    });
}

std::shared_ptr<EXPosStepProgressView> EXPosStepProgressView::create(
    std::vector<std::string> titles, std::shared_ptr<platform::UIColor> normalColor,
    std::shared_ptr<platform::UIColor> highlightColor) {
    auto view = std::make_shared<EXPosStepProgressView>();
    view->titles = std::move(titles);
    view->normalColor = std::move(normalColor);
    view->highlightColor = std::move(highlightColor);
    view->build();
    return view;
}

void EXPosStepProgressView::build() {
    progress = platform::UIProgressView::create();
    progress->setProgressTintColor(Keelbase::ThemeView::highlight());
    progress->setTrackTintColor(Keelbase::ThemePageControl::unselect());
    progress->setProgress(0, false);
    addSubview(progress);
    const auto self = shared_from_this();
    constraints::makeConstraints(progress, [&](ConstraintMaker& make) {
        make.centerY().equalTo(self);
        make.left().equalTo(self).offset(15);
        make.right().equalTo(self).offset(-15);
        make.height().equalTo(2);
    });
    std::shared_ptr<PorgressTitleItem> previous;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const auto placement = i + 1 == titles.size() ? PorgressTitleItem::Placement::last
                               : i == 0               ? PorgressTitleItem::Placement::first
                                                      : PorgressTitleItem::Placement::middle;
        auto item = PorgressTitleItem::create(placement);
        item->headTitle->setText(titles[i]);
        item->colorView->setBackgroundColor(normalColor);
        titleViewContainer.push_back(item);
        addSubview(item);
    }
    // Equal widths, 16 apart, 8 in from both ends.
    for (std::size_t i = 0; i < titleViewContainer.size(); ++i) {
        const auto& item = titleViewContainer[i];
        constraints::makeConstraints(item, [&](ConstraintMaker& make) {
            if (i == 0) {
                make.left().equalTo(self).offset(8);
            } else {
                make.left().equalTo(constraints::of(titleViewContainer[i - 1]).right()).offset(16);
                make.width().equalTo(titleViewContainer[0]);
            }
            if (i + 1 == titleViewContainer.size()) make.right().equalTo(self).offset(-8);
            make.centerY().equalTo(self);
            make.height().equalTo(16);
        });
    }
}

void EXPosStepProgressView::configure(const EXPosDetailProtocolEnity& enity) {
    const std::string dates[] = {enity.stime, enity.etime, enity.ltime, enity.iasDate};
    const auto steps = stepsOf(enity.activeStatus);
    for (std::size_t i = 0; i < titleViewContainer.size(); ++i) {
        const auto& item = titleViewContainer[i];
        if (i < 4) item->traiTitle->setText(dates[i]);
        item->colorView->setBackgroundColor(static_cast<int>(i) < steps.lit ? Keelbase::ThemeView::highlight()
                                                                            : normalColor);
    }
    progress->setProgress(steps.bar, false);
}

void EXPosSetpCell::onCreate() {
    contentView()->setBackgroundColor(Keelbase::ThemeView::bg());
    progrssView =
        EXPosStepProgressView::create({cellText("pos_state_lockStart"), cellText("pos_state_lockEnd"),
                                       cellText("pos_state_InterestStart"), cellText("pos_state_InterestEnd")},
                                      platform::UIColor::grayColor(), platform::UIColor::redColor());
    contentView()->addSubview(progrssView);
    constraints::makeConstraints(progrssView, [&](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(10);
        make.left().equalToSuperview().offset(7);
        make.right().equalToSuperview().offset(-7);
        make.height().equalTo(50);
    });
}

// --- Income rows ---

void EXPosTextPairCell::onCreate() {
    const auto font = titleLook() ? Keelbase::ThemeFont::SecondaryRegular() : Keelbase::ThemeFont::BodyRegular();
    const auto colour = titleLook() ? Keelbase::ThemeLabel::colorMedium() : Keelbase::ThemeLabel::colorLite();
    leading = cellLabel(font, colour);
    trailing = cellLabel(font, colour, platform::NSTextAlignment::right);
    contentView()->addSubview(leading);
    contentView()->addSubview(trailing);
    constraints::makeConstraints(leading, [&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.centerY().equalToSuperview();
    });
    constraints::makeConstraints(trailing, [&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-15);
        make.centerY().equalToSuperview();
    });
}

void EXPosTextPairCell::show(const std::string& left, const std::string& right) {
    leading->setText(left);
    trailing->setText(right);
}

void EXPosIncomeCell::bind(const EXPosRow& row) {
    show(rowEntry(row, "time"), Keelbase::figureAsRead(rowEntry(row, "amount"), Keelbase::AmountSign::nonNegative));
}

void EXPosIncomeTitleCell::bind(const UserGainList& gain) {
    // The list's heading: its words in place of a time and an amount.
    show(gain.gainTime, gain.gainAmount);
}

void EXPosIncomeTitleCell::bindRow(const EXPosRow& row) {
    show(rowEntry(row, "title"), rowEntry(row, "tail"));
}

void EXIncomeCell::bind(const UserGainList& gain) {
    show(gain.gainTime, Keelbase::figureAsRead(gain.gainAmount, Keelbase::AmountSign::nonNegative));
}

}  // namespace Tradehall
