#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/rewards/EXTaskCenterModels.hpp"

namespace Tradehall {

class EXOTCSafetyCheckVm;

// One day tile of the sign-in strip.
class EXSignDayItemCell : public platform::UICollectionViewCell {
public:
    EXSignDayItemCell();
    std::optional<EXSignShowInfo> signItem;
    std::shared_ptr<platform::UIImageView> bgImage;
    std::shared_ptr<platform::UILabel> amountLabel, usdtLabel, dayLabel;
    void reloadDay();
    void prepareForReuse() override;
};

// The strip of the cycle's days, day 1 first; more than seven scroll by page.
class EXTaskSIngDaylistView : public platform::UIView,
                              public platform::UICollectionViewDataSource,
                              public platform::UICollectionViewDelegate {
public:
    static std::shared_ptr<EXTaskSIngDaylistView> create();
    std::string cellId = "EXSignDayItemCell";
    std::optional<std::vector<EXSignShowInfo>> signListModel;
    const std::shared_ptr<platform::UICollectionView>& collection();

    int numberOfItemsInSection(platform::UICollectionView&, int) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItemAtIndexPath(platform::UICollectionView& view,
                                                                           const platform::NSIndexPath& path) override;

private:
    std::shared_ptr<platform::UICollectionView> collection_;
};

// The daily sign-in panel of the task centre's header. It never sends the
// sign-in itself: after the login and the reward's conditions it calls
// `doSignCallBack`.
class EXTaskSIgnMainView : public platform::UIView {
public:
    static std::shared_ptr<EXTaskSIgnMainView> create();
    static constexpr double kTileWidth = 44;
    static constexpr double kTileHeight = 55;

    std::function<void()> doSignCallBack;
    std::optional<EXSignInInfo> signModel;
    std::shared_ptr<platform::UILabel> titleLabel, contentLabel;
    std::shared_ptr<EXTaskSIngDaylistView> signList;
    std::shared_ptr<EXButton> signBtn;

    void layoutPanel();
    // Measured from sample texts, so it is known before any record arrives.
    static double panelHeight();
    void reloadSignInfo();
    void doSign();
    bool checkSignConditions();

private:
    std::shared_ptr<EXOTCSafetyCheckVm> safetyCheck_;
};

}  // namespace Tradehall
