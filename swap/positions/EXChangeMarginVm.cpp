#include "swap/positions/EXChangeMarginVm.hpp"

#include "swap/core/EXContractNetwork.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXFormula.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/ui/EXAlert.hpp"

namespace Swap {

std::string EXChangeMarginVm::available() const {
    const std::int64_t id = position ? position->instrument_id : 0;
    if (add) {
        const auto* info = contract();
        if (!info) return "0";
        const auto* asset = EXSwapPersonInfo::shared().getSwapAssetItem(info->margin_coin);
        return asset ? toValuePrecision(asset->canUseAmount, id, true) : "0";
    }
    return position ? toValuePrecision(position->canSubMarginAmount, id, true) : "0";
}

EXChangeMarginVm::After EXChangeMarginVm::after(const std::string& typed) const {
    After out;
    if (!position) return out;
    const std::string amount = typed.empty() ? "0" : typed;
    const std::string margin = add ? bigAdd(position->im, amount, 12, false) : bigSub(position->im, amount, 12, false);
    EXSwapPositionModel moved;
    moved.instrument_id = position->instrument_id;
    moved.cur_qty = position->cur_qty;
    moved.index_px = position->index_px;
    moved.side = position->side;
    moved.keepRate = position->keepRate;
    moved.maxFeeRate = position->maxFeeRate;
    moved.realizedAmount = position->realizedAmount;
    moved.unRealizedAmount = position->unRealizedAmount;
    moved.exContractInfo = position->exContractInfo;
    moved.marginRate = position->marginRate;
    moved.im = margin;
    if (const auto* info = contract())
        out.leverage = leverageText(exs_decimalString(EXFormula::calculatePositionLeverage(moved, *info), 1));
    if (position->openType() == BTPositionOpenType::allType) return out;
    out.reducePrice = moved.calculateReducePrice();
    out.margin = margin;
    return out;
}

std::string EXChangeMarginVm::changeFor(const std::string& typed) const {
    if (!position) return {};
    const std::int64_t id = position->instrument_id;
    const std::string held = toValuePrecision(position->im, id, true);
    const std::string margin = add ? bigAdd(held, typed, 12, false) : bigSub(held, typed, 12, false);
    return toValuePrecision(bigSub(margin, held, 12, false), id, true);
}

bool EXChangeMarginVm::submit(const std::string& typed) {
    if (!position) return false;
    if (typed.empty()) {
        if (onFail) onFail(EXLanguageTools::getString("redpacket_send_inputAmount"));
        return false;
    }
    std::weak_ptr<EXChangeMarginVm> weak = weak_from_this();
    EXContractNetwork::changePositionMargin(action(), position->instrument_id, position->pid, changeFor(typed),
                                            add ? "1" : "2", [weak](bool ok) {
                                                auto self = weak.lock();
                                                if (ok && self && self->onChanged) self->onChanged();
                                            });
    return true;
}

Keelbase::MoneyAction& EXChangeMarginVm::action() {
    if (!action_) {
        std::weak_ptr<EXChangeMarginVm> weak = weak_from_this();
        action_ = Keelbase::MoneyAction::create(
            Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("EXContractApiEndPoint", "changePositionMargin")),
            [weak](Keelbase::MoneyAction::Answered answered) {
                if (auto self = weak.lock()) return self->reloadPosition(std::move(answered));
                answered(false);
            },
            // The position's margin as last loaded: moving margin changes it.
            [weak](const Keelbase::MoneyMark*) -> std::optional<Keelbase::MoneyMark> {
                auto self = weak.lock();
                if (!self || !self->position) return std::nullopt;
                return Keelbase::MoneyMark{{"margin:" + std::to_string(self->position->pid), self->position->im}};
            },
            [](const std::string& text) { EXAlert::showFail(text); });
        action_->onChange = [weak](Keelbase::MoneyAction::State state) {
            auto self = weak.lock();
            if (self && self->onState) self->onState(state);
        };
    }
    return *action_;
}

void EXChangeMarginVm::reloadPosition(Keelbase::MoneyAction::Answered answered) {
    std::weak_ptr<EXChangeMarginVm> weak = weak_from_this();
    EXContractNetwork::getUserPositionOrAsset(
        false, std::nullopt, false,
        [weak, answered](const EXSPositionOrAssetModel& model) {
            if (auto self = weak.lock(); self && self->position) {
                for (const auto& object : model.positionList) {
                    auto found = EXSwapPositionModel::fromDictionary(object);
                    if (found.pid == self->position->pid) {
                        self->position = std::move(found);
                        if (self->onPosition) self->onPosition();
                    }
                }
            }
            answered(true);
        },
        [answered](const std::optional<EXSError>&) { answered(false); });
}

}  // namespace Swap
