#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tradehall/assets/journal/EXJournalVm.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/data/FinanceItem.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"

namespace platform {
class NSLayoutConstraint;
class UIButton;
class UILabel;
}  // namespace platform

namespace constraints {
class Constraint;
}  // namespace constraints

namespace Tradehall {

class EXTwoByTwoContainer;

// A row of a title over a grid of title/value pairs: the fiat, OTC and
// contract journal entries, and the coin rows of the asset lists.
class EXJournalAccountListCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "EXJournalAccountListCell";
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<EXTwoByTwoContainer> containerView;
    std::shared_ptr<platform::UIButton> attentionButton;
    std::function<void()> handleAttentionAction;

    void configure(const FinanceItem& item, EXAccountType type, const std::optional<std::string>& scene);
    void configureContract(const ContractTransactionItem& item);
    // `valuationCoin` is the coin the account's totals are counted in.
    void configureAsset(const EXAccountCoinMapItem& item, const std::string& valuationCoin);
    void onAttectionAction();

    // The grid's lines as the last configure left them.
    std::size_t gridLines() const { return lines_; }

protected:
    void onCreate() override;

private:
    void setGridLines(std::size_t lines);
    std::size_t lines_ = 0;
    std::shared_ptr<constraints::Constraint> gridHeight_;
};

// The exchange account journal row: a title over date, amount and state.
class EXAssetsHistoryCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "EXAssetsHistoryCell";
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> titleLabel;
    std::shared_ptr<platform::UILabel> leftTitleLabel;
    std::shared_ptr<platform::UILabel> leftValueLabel;
    std::shared_ptr<platform::UILabel> middleTitleLabel;
    std::shared_ptr<platform::UILabel> middleValueLabel;
    std::shared_ptr<platform::UILabel> rightTitleLabel;
    std::shared_ptr<platform::UILabel> rightValueLabel;
    std::shared_ptr<platform::UIView> lineView;

    void configure(const FinanceItem& item, EXAccountType type, const std::optional<std::string>& scene);

protected:
    void onCreate() override;
    void onBind() override;
};

// One title/value line of a record's detail, with an optional copy button.
class EXJournalDetailCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "EXJournalDetailCell";
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> descTitle;
    std::shared_ptr<platform::UILabel> descConent;
    std::shared_ptr<platform::UIButton> actionBtn;
    std::shared_ptr<constraints::Constraint> rightConstaint;

    void configure(const std::string& title, const std::string& content, bool copyable);
    // Copies the shown content; nothing when it is empty.
    void copyed();

protected:
    void onCreate() override;
};

// The title above a record's detail.
class EXJournalDetailHeader : public platform::UIView {
public:
    static std::shared_ptr<EXJournalDetailHeader> create(const platform::CGRect& frame = {});
    explicit EXJournalDetailHeader(const platform::CGRect& frame = {});

    std::shared_ptr<platform::UILabel> headerTitle;
};

}  // namespace Tradehall
