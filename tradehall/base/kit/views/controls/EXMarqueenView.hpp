#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Timer.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

class EXMarqueenView;

// The marquee shows any view as a cell.
using EXMarqueenCellPtr = std::shared_ptr<platform::UIView>;

class EXMarqueenViewDataSource {
public:
    virtual ~EXMarqueenViewDataSource() = default;
    virtual int numberOfItems(EXMarqueenView& marquee) = 0;
    virtual EXMarqueenCellPtr cellForItem(EXMarqueenView& marquee, int index) = 0;
};

class EXMarqueenViewDelegate {
public:
    virtual ~EXMarqueenViewDelegate() = default;
    virtual void didSelectItem(EXMarqueenView& marquee, int index) = 0;
};

// A vertical ticker: one cell in view, the next rolled up on each tick.
class EXMarqueenView : public platform::UIView {
public:
    static std::shared_ptr<EXMarqueenView> create(const platform::CGRect& frame = {});
    explicit EXMarqueenView(const platform::CGRect& frame);

    std::weak_ptr<EXMarqueenViewDataSource> dataSource;
    std::weak_ptr<EXMarqueenViewDelegate> delegate;
    double interval = 3;
    int currentIndex = 0;
    std::map<std::string, std::string> cellClsDict;
    std::vector<EXMarqueenCellPtr> reuseCells;
    std::shared_ptr<platform::Timer> timer;
    EXMarqueenCellPtr currentCell;
    EXMarqueenCellPtr willShowCell;
    bool isAnimating = false;

    // One roll; ignored while a roll is under way.
    void timerHandle();
    // Reports the entry in view to the delegate.
    void handleCellTapAction();
    // Touches stop here.
    void touchesBegan(const platform::UITouchSet& touches, const platform::UIEvent* event) override;

private:
    void build();
    void prepareCells();
    void dropFromReuse(const EXMarqueenCellPtr& cell);
};

}  // namespace Tradehall
