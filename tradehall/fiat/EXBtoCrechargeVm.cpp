#include "tradehall/fiat/EXBtoCrechargeVm.hpp"

#include <algorithm>

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/fiat/BtoCwithDrawRecordVC.hpp"
#include "tradehall/fiat/EXBtoCwithRecordModel.hpp"

namespace Tradehall {

EXBtoCrechargeVm::EXBtoCrechargeVm()
    // The action is this model's own: its refresh never outlives it.
    : submit_(Keelbase::MoneyAction::create(
          Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "fiatDeposit")),
          [this](Keelbase::MoneyAction::Answered answered) { reloadDeposits(std::move(answered)); },
          // Each upload has its own address: sent, the voucher's deposit is not
          // listed yet; a record carrying it is this deposit.
          [this](const Keelbase::MoneyMark* like) -> std::optional<Keelbase::MoneyMark> {
              const std::string sent = "voucher:";
              std::string voucher = shownVoucher ? shownVoucher() : std::string();
              if (like)
                  for (const auto& [fact, value] : *like)
                      if (fact.starts_with(sent)) voucher = fact.substr(sent.size());
              if (voucher.empty()) return std::nullopt;
              Keelbase::MoneyMark mark{{sent + voucher, ""}};
              if (!like) return mark;
              if (!listedVouchers_) return std::nullopt;
              if (std::find(listedVouchers_->begin(), listedVouchers_->end(), voucher) != listedVouchers_->end())
                  mark["deposit:" + voucher] = "";
              return mark;
          },
          [](const std::string& text) { NetworkUI::shared().showFail(text); })) {
    submit_->onChange = [this](Keelbase::MoneyAction::State state) {
        if (onSubmitChange) onSubmitChange(state);
    };
    // Made from a run or a form before this one: the form ends as on its own deposit.
    submit_->onCarriedOut = [this](const std::optional<Keelbase::MoneyMark>&, const std::optional<Keelbase::MoneyMark>&) {
        if (onDeposited) onDeposited();
    };
}

void EXBtoCrechargeVm::loadBankInfo() {
    const auto ticket = bank_.begin();
    const auto symbol = shown();
    std::weak_ptr<EXBtoCrechargeVm> weak = weak_from_this();
    mapModel<EXCompanyBankInfoModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getCompanyBankInfo(symbol)))
        .subscribe(
            [weak, ticket, symbol](const EXCompanyBankInfoModel& reply) {
                auto self = weak.lock();
                // The account of a currency the form has left is never shown.
                if (!self || !ticket.current() || (!reply.symbol.empty() && reply.symbol != symbol)) return;
                if (self->onBank) self->onBank(reply);
            },
            [weak, ticket](const rx::Error&) {
                auto self = weak.lock();
                if (self && ticket.current() && self->onBankFailed) self->onBankFailed();
            })
        .disposed(bag_);
}

void EXBtoCrechargeVm::loadBalance() {
    const auto symbol = shown();
    std::weak_ptr<EXBtoCrechargeVm> weak = weak_from_this();
    mapModel<EXB2CAccountListModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::b2cBalance(symbol)))
        .subscribe(
            [weak, symbol](const EXB2CAccountListModel& reply) {
                auto self = weak.lock();
                if (!self || self->shown() != symbol) return;
                if (self->onBalance) self->onBalance(reply);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

bool EXBtoCrechargeVm::refuseWhileBusy() {
    return submit_->refuseWhileHeld();
}

bool EXBtoCrechargeVm::deposit(const std::string& symbol, const std::string& voucher, const std::string& amount) {
    std::weak_ptr<EXBtoCrechargeVm> weak = weak_from_this();
    const auto endpoint = AppAPIEndPoint::fiatDeposit(symbol, voucher, amount);
    return submit_->run<EXVoidModel>(endpoint.row(),
                                     mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
                                     [weak](const EXVoidModel&) {
                                         auto self = weak.lock();
                                         if (self && self->onDeposited) self->onDeposited();
                                     },
                                     {});
}

void EXBtoCrechargeVm::reloadDeposits(Keelbase::MoneyAction::Answered answered) {
    // Without the loading cover, which would hide the message that the outcome is unknown.
    NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
    std::weak_ptr<EXBtoCrechargeVm> weak = weak_from_this();
    mapModel<EXBtoCwithRecordModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getFiatDepoistList(
            shown(), "1", std::to_string(EXBtoCwithDrawRecordV::kPageSize), std::nullopt, std::nullopt)))
        .subscribe(
            [weak, answered](const EXBtoCwithRecordModel& list) {
                if (auto self = weak.lock()) {
                    std::vector<std::string> vouchers;
                    for (const auto& record : list.financeList) vouchers.push_back(record.transferVoucher);
                    self->listedVouchers_ = std::move(vouchers);
                }
                answered(true);
                auto self = weak.lock();
                if (!self) return;
                const auto voucher = self->shownVoucher ? self->shownVoucher() : std::string();
                if (voucher.empty()) return;
                // Each upload has its own address: a record carrying it is this deposit, which went through.
                for (const auto& record : list.financeList)
                    if (record.transferVoucher == voucher) {
                        if (self->onDeposited) self->onDeposited();
                        return;
                    }
            },
            [answered](const rx::Error&) { answered(false); })
        .disposed(bag_);
}

}  // namespace Tradehall
