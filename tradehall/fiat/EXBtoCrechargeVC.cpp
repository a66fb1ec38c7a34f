#include "tradehall/fiat/EXBtoCrechargeVC.hpp"

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/TextJoin.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "keelbase/ui/presenter/EXImagePHPicker.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXImageUploader.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/fiat/BtoCwithDrawRecordVC.hpp"
#include "tradehall/fiat/EXBtoCrechargeConfirmV.hpp"
#include "tradehall/fiat/EXBtoCrechargeTC.hpp"
#include "tradehall/fiat/EXBtoWithDrawCell.hpp"
#include "tradehall/fiat/EXFiatViews.hpp"

namespace Tradehall {

namespace {
using constraints::ConstraintMaker;
}  // namespace

std::optional<std::string> fiatDepositRefusal(const EXCompanyBankInfoModel& bank, const EXBtoCrechargeModel& form,
                                              const std::string& depositMin) {
    if (bank.voucherRequired() && form.imgUrl.empty())
        return LanguageTools::getString("b2c_text_addTransferCredentials");
    if (Keelbase::isBig(depositMin, form.amount))
        return LanguageTools::getString("b2c_text_singleNoLessthan") + depositMin + " " + form.coinSymbol;
    return std::nullopt;
}

std::shared_ptr<EXBtoCrechargeV> EXBtoCrechargeV::create() {
    auto v = std::make_shared<EXBtoCrechargeV>();
    v->build();
    return v;
}

void EXBtoCrechargeV::build() {
    pickerController = std::make_shared<EXImagePicker>();
    uploader = EXImageUploader::create();
    footView = BtoCAnnouncementsView::create();
    footView->setHidden(true);
    setBackgroundColor(Keelbase::ThemeView::bg());
    tableView = platform::UITableView::create(platform::CGRect{}, platform::UITableViewStyle::grouped);
    tableView->setBackgroundColor(Keelbase::ThemeView::bg());
    tableView->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    tableView->estimatedSectionFooterHeight = 0.1;
    tableView->registerCell(EXBtoCrechargeTC::kIdentifier, [](const std::string& id) -> platform::UITableViewCellPtr {
        return std::make_shared<EXBtoCrechargeTC>(id);
    });
    auto self = std::static_pointer_cast<EXBtoCrechargeV>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    tableView->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    confirmBtn = EXButton::create();
    confirmBtn->setTitle(LanguageTools::getString("b2c_text_recharge"), platform::UIControlStateNormal);
    confirmBtn->titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    confirmBtn->layer()->setCornerRadius(1.5);
    confirmBtn->setEnabled(false);
    addSubview(tableView);
    addSubview(confirmBtn);
    constraints::makeConstraints(confirmBtn, [](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.right().equalToSuperview().offset(-15);
        make.bottom().equalToSuperview().offset(-30);
        make.height().equalTo(44);
    });
    constraints::makeConstraints(tableView, [&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.bottom().equalTo(constraints::of(confirmBtn).top()).offset(-7);
    });
    std::weak_ptr<EXBtoCrechargeV> weak = self;
    pickerController->delegate = std::static_pointer_cast<EXImagePickerDelegate>(self);
    confirmBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto view = weak.lock()) view->clickConfirmBtn();
        },
        platform::UIControlEventTouchUpInside);
    vm->shownSymbol = [weak] {
        auto view = weak.lock();
        return view ? view->entity.symbol : std::string();
    };
    vm->shownVoucher = [weak] {
        auto view = weak.lock();
        return view ? view->model.imgUrl : std::string();
    };
    vm->onBank = [weak](const EXCompanyBankInfoModel& reply) {
        auto self = weak.lock();
        if (!self) return;
        self->bankModel = reply;
        self->bankLoaded_ = true;
        self->refreshForm();
        self->updateConfirmButton();
    };
    vm->onBankFailed = [weak] {
        if (auto view = weak.lock()) view->bankFailed();
    };
    vm->onBalance = [weak](const EXB2CAccountListModel& reply) {
        auto self = weak.lock();
        if (!self) return;
        if (const auto* item = reply.itemOf(self->entity.symbol)) self->entity = *item;
        self->footView->setHidden(reply.depositTip.empty());
        self->footView->announcementLabel->setText(reply.depositTip);
        self->refreshForm();
    };
    vm->onDeposited = [weak] {
        if (auto view = weak.lock()) view->depositDone();
    };
    vm->onSubmitChange = [weak](Keelbase::MoneyAction::State state) {
        auto view = weak.lock();
        if (!view) return;
        view->updateConfirmButton();
        if (auto overlay = view->confirmView.lock())
            overlay->confirmBtn->setEnabled(state != Keelbase::MoneyAction::State::inFlight);
    };
    uploader->rx_imgUrl.skip(1)
        .subscribe([weak](const std::string& address) {
            platform::DispatchQueue::main().async([weak, address] {
                auto view = weak.lock();
                if (!view) return;
                view->model.imgUrl = address;
                view->tableView->reloadData();
            });
        })
        .disposed(bag_);
}

std::shared_ptr<platform::UIView> EXBtoCrechargeV::viewForFooterInSection(platform::UITableView&, int) {
    return footView->isHidden() ? nullptr : footView;
}

std::optional<platform::CGFloat> EXBtoCrechargeV::heightForFooterInSection(platform::UITableView& table, int) {
    if (footView->isHidden()) return 0.1;
    const auto width = table.bounds().size.width > 0 ? table.bounds().size.width : 375;
    return 16 + 16 + 5 + footView->announcementLabel->sizeThatFits({width - 30, 10000}).height + 10;
}

void EXBtoCrechargeV::updateConfirmButton() {
    // Without the company account there is nowhere to have sent the money.
    confirmBtn->setEnabled(!model.amount.empty() && bankLoaded_ && !vm->sending());
}

void EXBtoCrechargeV::loadBankInfo() {
    bankModel = EXCompanyBankInfoModel{};
    bankLoaded_ = false;
    updateConfirmButton();
    vm->loadBankInfo();
}

void EXBtoCrechargeV::bankFailed() {
    // A retry: the notice offers to ask again.
    auto sheet = EXActionSheetView::create();
    sheet->showOptions(LanguageTools::getString("b2c_tip_companyAccountFailed"),
                       {LanguageTools::getString("common_action_retry")}, -1);
    std::weak_ptr<EXBtoCrechargeV> again = std::static_pointer_cast<EXBtoCrechargeV>(shared_from_this());
    sheet->actionIdxCallback = [again](int index) {
        if (auto view = again.lock(); view && index == 0) view->loadBankInfo();
    };
    Keelbase::KeelbaseAlert::showSheet(sheet, true, true, false);
}

void EXBtoCrechargeV::loadBalance() {
    vm->loadBalance();
}

void EXBtoCrechargeV::refreshForm() {
    model.coinSymbol = entity.symbol;
    model.depositMin = entity.depositMin;
    tableView->reloadData();
}

platform::UITableViewCellPtr EXBtoCrechargeV::cellForRowAtIndexPath(platform::UITableView& table,
                                                                    const platform::NSIndexPath&) {
    auto cell = std::static_pointer_cast<EXBtoCrechargeTC>(table.dequeueReusableCell(EXBtoCrechargeTC::kIdentifier));
    cell->bindModel(model);
    cell->bindBankInfo(bankModel);
    cell->rechargeTextField->decimal = entity.showPrecision;
    std::weak_ptr<EXBtoCrechargeV> weak = std::static_pointer_cast<EXBtoCrechargeV>(shared_from_this());
    cell->clickBtoCCellBlock = [weak] {
        if (auto view = weak.lock()) view->openCoinPicker();
    };
    cell->clickImgVBtnBlock = [weak] {
        if (auto view = weak.lock()) view->chooseVoucherSource();
    };
    cell->rechargeTextField->textfieldValueChangeBlock = [weak](const std::string& text) {
        if (auto view = weak.lock()) view->amountChanged(text);
    };
    cell->clickCheckBlock = [weak] {
        auto view = weak.lock();
        if (!view) return;
        view->model.imgUrl.clear();
        view->tableView->reloadData();
    };
    return cell;
}

void EXBtoCrechargeV::amountChanged(const std::string& amount) {
    model.amount = amount;
    updateConfirmButton();
}

void EXBtoCrechargeV::changeCurrency(const B2CCoinMapItem& coin) {
    entity = coin;
    loadBankInfo();
    loadBalance();
}

void EXBtoCrechargeV::openCoinPicker() {
    auto nav = fiatNavigationOf(*this);
    if (!nav) return;
    EXCoinSearchStart start;
    start.subsetCoinAccountType = EXAccountType::b2c;
    start.sourceType = RADovuVearchSourceType::sourceForDeposit;
    std::weak_ptr<EXBtoCrechargeV> weak = std::static_pointer_cast<EXBtoCrechargeV>(shared_from_this());
    start.b2cOnEntityCallback = [weak](const B2CCoinMapItem& coin) {
        if (auto view = weak.lock()) view->changeCurrency(coin);
    };
    nav->pushViewController(EXAssetScreens::shared().coinSearchScreen(start), true);
}

void EXBtoCrechargeV::chooseVoucherSource() {
    std::weak_ptr<EXBtoCrechargeV> weak = std::static_pointer_cast<EXBtoCrechargeV>(shared_from_this());
    pickerController->offerCameraOrLibrary(EXImagePicker::Host(std::weak_ptr<platform::UIView>(weak)),
                                           [weak](std::shared_ptr<platform::UIImage> image) {
                                               if (auto view = weak.lock()) view->uploadVoucher(image);
                                           });
}

void EXBtoCrechargeV::selectImageFinished(const std::shared_ptr<platform::UIImage>& image) {
    if (image) uploadVoucher(image);
}

void EXBtoCrechargeV::uploadVoucher(const std::shared_ptr<platform::UIImage>& image) {
    uploader->upload(Keelbase::compressImage(*image), "2", "all");
}

void EXBtoCrechargeV::clickConfirmBtn() {
    if (vm->refuseWhileBusy()) return;
    if (model.amount.empty() || !bankLoaded_) return;
    if (auto refusal = fiatDepositRefusal(bankModel, model, entity.depositMin)) {
        NetworkUI::shared().showFail(*refusal);
        return;
    }
    auto owner = fiatOwningController(*this);
    if (!owner) return;
    auto overlay = EXBtoCrechargeConfirmV::create();
    std::weak_ptr<EXBtoCrechargeV> weak = std::static_pointer_cast<EXBtoCrechargeV>(shared_from_this());
    overlay->clickBtnBlock = [weak] {
        if (auto view = weak.lock()) view->submitDeposit();
    };
    overlay->setContent(Keelbase::joinedText(model.amount, model.coinSymbol), model.imgUrl);
    auto root = owner->view();
    root->addSubview(overlay);
    constraints::makeConstraints(overlay, [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    confirmView = overlay;
}

void EXBtoCrechargeV::submitDeposit() {
    (void)vm->deposit(entity.symbol, model.imgUrl, model.amount);
}

void EXBtoCrechargeV::depositDone() {
    // Held until the screen has gone: one deposit per confirmation.
    confirmBtn->setEnabled(false);
    NetworkUI::shared().showSuccess(LanguageTools::getString("b2c_text_rechargeSuccess"));
    if (auto overlay = confirmView.lock()) overlay->removeFromSuperview();
    if (auto nav = fiatNavigationOf(*this)) nav->popViewControllerAnimated(true);
}

void EXBtoCrechargeVC::setEntity(const B2CCoinMapItem& entity) {
    entity_ = entity;
    mainView()->entity = entity;
}

const std::shared_ptr<EXBtoCrechargeV>& EXBtoCrechargeVC::mainView() {
    if (!mainView_) mainView_ = EXBtoCrechargeV::create();
    return mainView_;
}

void EXBtoCrechargeVC::setNavCustomV() {
    setNavtype(NavType::list);
    setXscrollView(mainView()->tableView);
    setTitle(LanguageTools::getString("b2c_text_recharge"), nullptr, nullptr);
    std::weak_ptr<EXBtoCrechargeVC> weak = std::static_pointer_cast<EXBtoCrechargeVC>(shared_from_this());
    addFiatBarButton(*this, LanguageTools::getString("b2c_text_rechargeRecord"), [weak] {
        if (auto self = weak.lock()) self->clickBtn();
    });
}

void EXBtoCrechargeVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    contentView()->addSubview(mainView());
    constraints::makeConstraints(mainView(), [&](ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    mainView()->loadBankInfo();
    mainView()->loadBalance();
}

void EXBtoCrechargeVC::clickBtn() {
    auto records = EXBtoCrechargeRecordVC::create();
    records->setType("0");
    records->setSymbol(entity_.symbol);
    if (auto nav = navigationController()) nav->pushViewController(records, true);
}

}  // namespace Tradehall
