/*
 * Runs the identity check of one withdrawal: loadIdentity brings the identity on record, check
 * sends the full name and number, and verdictOf turns the reply into passed, failed or retry for
 * onVerdict. The check runs through check_, a money action that create sets up with its concern,
 * its balance refresh and the mark it is known by. serveChecksFoundAgain recognises that same mark
 * when no screen is open, so both places must agree on its form.
 */
#include "tradehall/assets/deposits/EXWithdrawVerifyVm.hpp"

#include <cctype>

#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

namespace {

// A decimal integer: an optional sign, then digits only.
std::optional<long long> readCount(const std::string& text) {
    // i is where the digits start: 1 after a sign, else 0. An empty text or a lone sign then has i
    // equal to the size and is refused.
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    // stoll alone would skip leading spaces and read "3abc" as 3, so each character is tested
    // first. The cast matters because isdigit is undefined for negative char values.
    for (std::size_t j = i; j < text.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(text[j]))) return std::nullopt;
    try {
        // A number too large for long long makes stoll throw, which ends as no count.
        return std::stoll(text);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

EXWithdrawVerifyVm::EXWithdrawVerifyVm(std::string id) : withdrawId(std::move(id)) {}

std::shared_ptr<EXWithdrawVerifyVm> EXWithdrawVerifyVm::create(std::string withdrawId) {
    // check_ is filled in only here, and check and checking dereference it, so an instance has to
    // come from create before either is used.
    auto vm = std::make_shared<EXWithdrawVerifyVm>(std::move(withdrawId));
    // The model owns check_, so callbacks holding the model strongly would form a cycle and keep
    // both alive; they lock this weak pointer instead.
    std::weak_ptr<EXWithdrawVerifyVm> weak = vm;
    vm->check_ = Keelbase::MoneyAction::create(
        Keelbase::MoneyConcern::of(Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "securityAuthCheck"), vm->withdrawId),
        [](Keelbase::MoneyAction::Answered answered) {
            // A withdrawal the check turned down gives its money back: the balances say.
            NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
            EXAccountBalanceManager::shared()->requestBalance(std::move(answered));
        },
        // A check shows only in its own reply: nothing the program can read
        // tells whether it went through, so the exchange's time to carry it
        // out (or the person's choice, having seen the records) frees it.
        [weak](const Keelbase::MoneyMark*) -> std::optional<Keelbase::MoneyMark> {
            auto self = weak.lock();
            if (!self) return std::nullopt;
            // For withdrawal "42" the mark is {"withdrawal:42", "checked"}. Changing the prefix or
            // the value here means changing the test in serveChecksFoundAgain too.
            return Keelbase::MoneyMark{{"withdrawal:" + self->withdrawId, "checked"}};
        },
        [](const std::string& text) { NetworkUI::shared().showFail(text); });
    vm->check_->onChange = [weak](Keelbase::MoneyAction::State state) {
        auto self = weak.lock();
        // Only inFlight reports true; each other state reports false, whatever the outcome was.
        if (self && self->onChecking) self->onChecking(state == Keelbase::MoneyAction::State::inFlight);
    };
    return vm;
}

void EXWithdrawVerifyVm::serveChecksFoundAgain() {
    Keelbase::MoneyHolds::current().setSource(
        Keelbase::ApiTable::moneyRow("AppAPIEndPoint", "securityAuthCheck").concern,
        [](const Keelbase::MoneyMark& before, std::function<void(std::optional<Keelbase::MoneyMark>)> done) {
            // Only a check's own fact; a withdrawal's cancel reads its record on its own screen.
            if (before.size() != 1 || !before.begin()->first.starts_with("withdrawal:") ||
                before.begin()->second != "checked")
                return false;
            NetWorkService<AppAPIEndPoint>::shared()->plugin->needLoading = false;
            // before is copied into the callback, since the balances come back after this function
            // has returned and the reference may be gone. If they do not come back, done gets
            // nothing rather than the old mark.
            EXAccountBalanceManager::shared()->requestBalance([before, done = std::move(done)](bool cameBack) {
                // Nothing read moves with a check: the same fact, once the balances came back.
                done(cameBack ? std::optional(before) : std::nullopt);
            });
            return true;
        });
}

// "0" and "3" settle the check at once, whatever reqNum holds; any other result, an empty one
// included, is a retry.
EXWithdrawVerifyVm::Verdict EXWithdrawVerifyVm::verdictOf(const EXCheckAuthInfoModel& reply) {
    if (reply.result == "0") return {Verdict::Kind::passed, {}, {}};
    if (reply.result == "3") return {Verdict::Kind::failed, {}, {}};
    Verdict v;
    // Both fields are needed for a retry to tell anything; with either one empty, the key and the
    // remaining count stay unset.
    v.told = !reply.reqNum.empty() && !reply.result.empty();
    if (!v.told) return v;
    v.messageKey = reply.result == "1"   ? "common_text_verifyAuthNameError"
                   : reply.result == "2" ? "common_text_verifyAuthIdNumberError"
                                         : "";
    // reqNum counts attempts used, so result "1" with reqNum "1" gives the name error and 3 - 1 =
    // 2 left. A reqNum that is not a number leaves remaining unset, though told is still true.
    if (const auto used = readCount(reply.reqNum)) v.remaining = static_cast<long long>(kAttempts) - *used;
    return v;
}

void EXWithdrawVerifyVm::loadIdentity() {
    std::weak_ptr<EXWithdrawVerifyVm> weak = weak_from_this();
    bag_.insert(mapModel<EXIdentityAuthInfoModel>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::securityAuthInfo()))
                    .subscribe(
                        [weak](const EXIdentityAuthInfoModel& found) {
                            auto self = weak.lock();
                            if (!self) return;
                            // The identity is stored before onIdentity runs, because the callback
                            // carries no argument and its listener has to read the field.
                            self->identity = found;
                            if (self->onIdentity) self->onIdentity();
                        },
                        [weak](const rx::Error&) {
                            auto self = weak.lock();
                            if (self && self->onIdentity) self->onIdentity();
                        }));
}

bool EXWithdrawVerifyVm::check(const std::string& name, const std::string& idNumber) {
    std::weak_ptr<EXWithdrawVerifyVm> weak = weak_from_this();
    // The endpoint takes the number before the name, the reverse of this method's own order. Both
    // are strings, so a swap would still compile. One endpoint object serves both the action's row
    // and the request, so the two cannot differ.
    const auto endpoint = AppAPIEndPoint::securityAuthCheck(idNumber, name, withdrawId);
    return check_->run<EXCheckAuthInfoModel>(
        endpoint.row(), mapModel<EXCheckAuthInfoModel>(NetWorkService<AppAPIEndPoint>::shared()->request(endpoint)),
        [weak](const EXCheckAuthInfoModel& reply) {
            auto self = weak.lock();
            if (self && self->onVerdict) self->onVerdict(verdictOf(reply));
        },
        {});
}

}  // namespace Tradehall
