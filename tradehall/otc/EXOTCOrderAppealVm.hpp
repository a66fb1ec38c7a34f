#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/DisposeBag.hpp"

namespace Tradehall {

// The appeal of one order: a problem report, then the complaint that names
// it, both one money action. A report filed before is named again rather
// than filed twice. After a lost reply the order is read again; an order
// found under appeal counts as appealed.
class EXOTCOrderAppealVm : public std::enable_shared_from_this<EXOTCOrderAppealVm> {
public:
    static std::shared_ptr<EXOTCOrderAppealVm> create() { return std::make_shared<EXOTCOrderAppealVm>(); }
    EXOTCOrderAppealVm();

    std::string sequence;
    // The order appealed: its appeal is held with its other actions.
    void setSequence(std::string order);

    // The report the exchange filed, for the next try to name.
    std::function<void(const std::string& complainId)> onReportFiled;
    // The order's status as read after a lost reply.
    std::function<void(const std::string& status)> onOrderStatus;
    std::function<void()> onAppealed;

    bool submitting() const { return action_->busy(); }
    // False when nothing was sent.
    bool send(const std::string& appealType, const std::string& reason, const std::optional<std::string>& imgUrl,
              const std::optional<std::string>& complainId);

private:
    void reloadOrder(Keelbase::MoneyAction::Answered answered);
    // The order is under appeal: told once, however that became known.
    void appealed();
    // The order's state before an appeal goes, quietly.
    void loadStatus();

    rx::DisposeBag bag_;
    std::shared_ptr<Keelbase::MoneyAction> action_;
    // The order's state as last loaded, and the order it was asked for; none before a load.
    std::optional<std::string> shownStatus_;
    std::string statusOf_;
    bool appealed_ = false;
};

}  // namespace Tradehall
