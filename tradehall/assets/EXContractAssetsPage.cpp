/*
 * Shows the contract asset list as a child screen and feeds its header with the account's contract
 * total. viewDidLoad wires the list's blocks to the page; when the list calls for its account,
 * loadHeader fetches the summary, hands the list a filled header and passes the new total on
 * through onAssetupdate. With no login token, or after a failed request, the list still gets a
 * header, holding the title alone.
 */
#include "tradehall/assets/EXContractAssetsPage.hpp"

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "tradehall/base/core/data/EXHomeAssetModel.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

EXContractAssetsPage::EXContractAssetsPage(EXCommonAssetModel summary) : summary_(std::move(summary)) {}

std::shared_ptr<EXContractAssetsPage> EXContractAssetsPage::create(EXCommonAssetModel summary) {
    return std::make_shared<EXContractAssetsPage>(std::move(summary));
}

void EXContractAssetsPage::viewDidLoad() {
    EXAssetBaseVc::viewDidLoad();
    // The page owns the list and the list holds these blocks, so they capture the page weakly; a
    // strong capture would be a cycle that frees neither. shared_from_this needs a shared owner,
    // which create gives.
    std::weak_ptr<EXContractAssetsPage> weak = std::static_pointer_cast<EXContractAssetsPage>(shared_from_this());
    list_->actionBlock = [weak] {
        if (auto self = weak.lock()) Swap::EXSwapPlatformSDK::shared().transferOnClickedCallBack("USDT", self);
    };
    // The contracts tab, where the account is opened.
    list_->openContactBlock = [] { Swap::EXSwapPlatformSDK::shared().kLineDetailJumpToContract(); };
    list_->accountBlaceCallBlock = [weak] {
        if (auto self = weak.lock()) self->loadHeader();
    };
    list_->listViewDidScrollCallback = [weak](platform::UIScrollView& scroll) {
        auto self = weak.lock();
        if (self && self->listViewDidScrollCallback) self->listViewDidScrollCallback(scroll);
    };
    // The blocks are set by now, since asking for the list's view may load it. The view has to be
    // a subview before its edges can be tied to the page's.
    addChildViewController(list_);
    view()->addSubview(list_->view());
    constraints::makeConstraints(list_->view(), [&](constraints::ConstraintMaker& make) { make.edges().equalTo(view()); });
    list_->didMoveToParentViewController(this);
}

void EXContractAssetsPage::loadHeader() {
    // Each load starts from the bare title in summary_, and the symbol goes into the header only,
    // so repeated loads never pile up symbols.
    Swap::EXContractBlance header;
    header.title = summary_.title;
    if (!savedLoginToken()) {
        list_->setAssetModel(header);
        return;
    }
    std::weak_ptr<EXContractAssetsPage> weak = std::static_pointer_cast<EXContractAssetsPage>(shared_from_this());
    totals_->loadSummary(
        [weak, header](const EXHomeAssetModel& model) mutable {
            auto self = weak.lock();
            if (!self) return;
            if (!model.totalBalanceSymbol.empty()) header.title += " (" + model.totalBalanceSymbol + ")";
            header.btcAccount = model.futuresTotalBalance;
            const auto rate = EXAppMarketManager::shared()->rateInfo(model.totalBalanceSymbol);
            // An empty balance or a rate of "0" leaves rmbAccount at its default.
            if (!model.futuresTotalBalance.empty() && rate.rate != "0")
                header.rmbAccount = "≈" + rate.sign +
                                    Keelbase::fiatFigure(model.futuresTotalBalance, rate.rate, rate.precision, true,
                                                         Keelbase::AmountSign::nonNegative);
            self->list_->setAssetModel(header);
            self->summary_.totalBalance = model.futuresTotalBalance;
            self->summary_.totalBalanceSymbol = model.totalBalanceSymbol;
            if (self->onAssetupdate) self->onAssetupdate(self->summary_);
        },
        [weak, header] {
            // The pull ends whatever the total did.
            if (auto self = weak.lock()) self->list_->setAssetModel(header);
        });
}

void EXContractAssetsPage::reloadAssets() {
    if (list_->isViewLoaded()) list_->updatePrivacy();
}

void EXContractAssetsPage::refreshAssets() {
    // isViewLoaded does not itself load the view, so a page not opened yet sends no request.
    if (list_->isViewLoaded()) loadHeader();
}

// The title stays, as loadHeader builds the next header from it.
void EXContractAssetsPage::forgetUser() {
    summary_.totalBalance.clear();
    summary_.totalBalanceSymbol.clear();
}

}  // namespace Tradehall
