#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tradehall/base/kit/fields/CMLocalizedControls.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace Tradehall {

// The main-pane indicator of the detail chart: none 0, MA 1, BOLL 2, Hides 3.
// Its enumerators belong to the detail screen; the menu needs only the raw values.
enum class MasterAlgorithmType;

// The main-indicator menu of the landscape K-line screen: a row of choices
// (none, MA, BOLL, hide) with the current one in bold, reporting each new
// choice to its owner.
class EXHorizontalMainMenu : public NibBaseView {
public:
    static constexpr int kChoiceCount = 4;

    static std::shared_ptr<EXHorizontalMainMenu> create(const platform::CGRect& frame = {0, 0, 240, 40});
    using NibBaseView::NibBaseView;

    // Connected by the interface file, in raw-value order; each button's tag
    // is its raw value. The last one is the show/hide toggle, `hideBtn`.
    std::vector<std::shared_ptr<CMLocalizedButton>> menuBtns;
    std::shared_ptr<platform::UIButton> hideBtn;
    MasterAlgorithmType currentType = static_cast<MasterAlgorithmType>(1);
    std::function<void(MasterAlgorithmType)> masterAlgorithmCallback;

    // Marks the choice's button selected and bold; tells nobody.
    void selectType(MasterAlgorithmType type);
    // A tap: a new known choice is selected and reported.
    void didSelectAlgorithm(platform::UIControl& sender);

protected:
    void onCreate() override;
};

}  // namespace Tradehall
