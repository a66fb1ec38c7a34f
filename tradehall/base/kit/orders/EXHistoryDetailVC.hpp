/*
 * Declares the detail page, which can hold a spot and a margin order side by side while the type
 * decides which one its title reads.
 */
#pragma once

#include <memory>

#include "tradehall/base/kit/orders/EXHistoryDetailView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// The detail of one finished spot or margin order: its figures and its fills.
class EXHistoryDetailVC : public NavCustomVC {
public:
    static std::shared_ptr<EXHistoryDetailVC> create() { return std::make_shared<EXHistoryDetailVC>(); }

    const EXCurrentEntrustEntity& entity() const { return entity_; }
    void setEntity(const EXCurrentEntrustEntity& order);
    const EXLeverageHistoryDetailModel& leverEntity() const { return leverEntity_; }
    void setLeverEntity(const EXLeverageHistoryDetailModel& order);
    EXHistoryDetailType type() const { return type_; }
    void setType(EXHistoryDetailType type);

    const std::shared_ptr<EXHistoryDetailView>& mainView();

    void viewDidLoad() override;
    void setNavCustomV() override;

private:
    EXCurrentEntrustEntity entity_;
    EXLeverageHistoryDetailModel leverEntity_;
    // With lever the title comes from leverEntity_, otherwise from entity_. Change it through
    // setType(), which keeps the model's type equal.
    EXHistoryDetailType type_ = EXHistoryDetailType::coin;
    // Null until the first mainView() call, so reach it through that method.
    std::shared_ptr<EXHistoryDetailView> mainView_;
};

}  // namespace Tradehall
