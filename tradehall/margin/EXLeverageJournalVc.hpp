#pragma once

#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "tradehall/margin/EXLeverModels.hpp"
#include "tradehall/margin/EXLeveTransferModel.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/margin/EXLeverageFilteredListVc.hpp"
#include "tradehall/margin/EXLeverageJournalVm.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Tradehall {

// One journal row: time and kind on top, then pair, coin and four title and
// value pairs whose meaning follows the kind. Every label is set on each
// configure, so a reused row keeps nothing of the one before.
class EXLeverageJournalCell : public EXBaseCell {
public:
    static constexpr const char* kIdentifier = "EXLeverageJournalCell";
    using EXBaseCell::EXBaseCell;

    std::shared_ptr<platform::UILabel> topTimeLab, titleTypeLab, coinMapLab, coinMapTitleLab, coinSymbolTitleLab,
        amountTitleLab, noReturnTitleLab, amountLab, coinSymbolLab, noReturnLab, rateTitleLab, rateLab,
        noReturnLiXiTitleLab, noReturnLiXiLab;

    void configureCurrentBorrow(const EXCurrentBorrowListModel& model);
    void configureHistoryBorrow(const EXCurrentBorrowListModel& model);
    void configureTransfer(const EXLeveTransferListModel& model);
    void layoutSubviews() override;

protected:
    void onCreate() override;

private:
    void configureBorrow(const EXCurrentBorrowListModel& model, bool history);
};

// The journal of the user's margin accounts: current borrowings ("1"), the
// borrowing history ("2") or the transfers ("3"), of all pairs or one,
// chosen in the filter panel.
class EXLeverageJournalVc : public EXLeverageFilteredListVc {
public:
    static std::shared_ptr<EXLeverageJournalVc> create() { return std::make_shared<EXLeverageJournalVc>(); }

    EXFilterDataModelPtr coinMapfilterModel;
    // The chosen pair with its "/"; empty: all pairs.
    std::string coinMapName;
    std::string type = "1";
    std::shared_ptr<EXLeverageJournalVm> vm = EXLeverageJournalVm::create();
    std::vector<EXCurrentBorrowListModel>& currentModelsArr = vm->currentModelsArr;
    std::vector<EXCurrentBorrowListModel>& historyModelsArr = vm->historyModelsArr;
    std::vector<EXLeveTransferListModel>& transModelsArr = vm->transModelsArr;
    int& page = vm->page;

    void loadJournal();
    void refresh() override;
    // What the pair search hands back: a name with "/" picks that pair, any other all pairs.
    void pickCoinMap(const std::string& name);

    void viewDidLoad() override;

    std::vector<EXFilterDataModelPtr> filterDataSource() override;
    void filterConfirmWithParams(const FilterParams& params) override;
    void resetBtnAction() override;
    void didSelectAtIdxPathWithIdx(const platform::NSIndexPath& indexPath) override;

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;

protected:
    void loadMore() override { loadJournal(); }

private:
    EXFilterDataModelPtr coinMapSection(const std::string& placeholder);
    void bindVm();
};

}  // namespace Tradehall
