#include "tradehall/base/kit/assetpage/EXPickerSearchBar.hpp"

#include "libs/constraints/ConstraintMaker.hpp"
#include "libs/rx/UIBindings.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITextField.hpp"

namespace Tradehall {

void embedPickerSearchBar(platform::UIView& root, const std::shared_ptr<EXNavigation>& navigation,
                          const std::shared_ptr<EXNaviSearchBar>& searchbar, std::function<void()> onCancel,
                          std::function<void(const std::string&)> onText, rx::DisposeBag& bag) {
    searchbar->cancelBtn->addTarget(
        [onCancel = std::move(onCancel)](platform::UIControl&, const platform::UIEvent*) { onCancel(); },
        platform::UIControlEventTouchUpInside);
    rx::ui::text(searchbar->searchField).distinctUntilChanged().subscribe(std::move(onText)).disposed(bag);
    root.addSubview(navigation);
    // Tall enough for the search field under the bar: this replaces the bar's own height.
    constraints::remakeConstraints(navigation, [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(navigation->fullHeight());
    });
    navigation->embedSearchView(searchbar);
}

}  // namespace Tradehall
