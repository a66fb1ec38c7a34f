#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tradehall/base/core/models/EXAssetToolBarAction.hpp"
#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UIStackView;
}  // namespace platform

namespace Tradehall {

class EXTopIconBtn;

// One button of an account's tool bar.
struct EXAssetToolBarItem {
    std::string title;
    std::string iconImageName;  // a vector icon of the 5.0 set
    EXAssetToolBarAction action = EXAssetToolBarAction::none;

    // An item titled by the text of `titleKey`.
    static EXAssetToolBarItem make(EXAssetToolBarAction action, const char* titleKey, const char* icon = "");
};

// A row of icon buttons, one per item in order; reports the tapped item's
// action and never navigates itself.
class EXAssetToolBar : public NibBaseView {
public:
    static std::shared_ptr<EXAssetToolBar> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<platform::UIStackView> containerView;
    std::vector<std::shared_ptr<EXTopIconBtn>> iconBtnsContainer;
    std::vector<EXAssetToolBarItem> toolbarItems;
    std::function<void(EXAssetToolBarAction)> onToolBarSelected;

    // Rebuilds the bar from the items.
    void setItems(std::vector<EXAssetToolBarItem> items);
    void itemTapped(std::size_t index);
};

}  // namespace Tradehall
