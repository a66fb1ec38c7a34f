/*
 * Switches the application to another server environment and restarts its state from there. A
 * choice comes from a table row or from the number typed into the header; both paths tell the
 * network doctor first and then call reload. Reload does its work in the completion of the cache
 * clearing, so the switch is in place before anything is fetched again.
 */
#include "tradehall/shell/devhub/VrDebugApiVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Status.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/core/market/EXMarketCatalogueVm.hpp"

namespace Tradehall {

void VrDebugApiVC::viewDidLoad() {
    VrDebugListVC::viewDidLoad();
    buildHeader();
}

void VrDebugApiVC::buildHeader() {
    const auto width = SCREEN_WIDTH();
    headerView = platform::UIView::create({0, 0, width, 100});
    headerView->setBackgroundColor(platform::UIColor::greenColor());

    auto label = platform::UILabel::create({10, 5, width, 20});
    label->setText("Saas");
    label->setTextColor(Keelbase::ThemeLabel::colorLite());
    headerView->addSubview(label);

    // Leaves room for the button: at a screen width of 375 the field spans 10 to 265 and the
    // button starts at 275.
    customInput = platform::UITextField::create({10, 40, width - 120, 50});
    customInput->setKeyboardType(platform::UIKeyboardType::numberPad);
    customInput->setBorderStyle(platform::UITextBorderStyle::roundedRect);
    customInput->setPlaceholder("saas ID");
    headerView->addSubview(customInput);

    sureButton = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    sureButton->setFrame({width - 100, 0, 100, 100});
    sureButton->setTitle(std::string("sure"), platform::UIControlStateNormal);
    sureButton->setBackgroundColor(Keelbase::ThemeView::highlight());
    // The screen owns the button and the button owns its action, so a strong capture would keep
    // both alive for good. shared_from_this also needs the screen to be held by a shared_ptr
    // already, as create() ensures.
    std::weak_ptr<VrDebugApiVC> weak = std::static_pointer_cast<VrDebugApiVC>(shared_from_this());
    sureButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) self->confirm();
        },
        platform::UIControlEventTouchUpInside);
    headerView->addSubview(sureButton);

    mainTable()->setTableHeaderView(headerView);
}

void VrDebugApiVC::confirm() {
    // Before the header is built there is no field; that counts as empty and ends without a
    // reload.
    const std::string number = customInput ? customInput->text() : std::string();
    if (number.empty()) return;
    EXNetworkDoctor::shared()->useTestEnvironment(number);
    reload();
}

// The position in titles decides the kind of entry, so the list and the two counts must change
// together. Row 7 is not below 6 but is below 6 + 4, so "1002" goes in as a test environment; row
// 10 passes both tests and just reloads.
void VrDebugApiVC::selectRow(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= titles.size()) return;
    const auto index = static_cast<std::size_t>(row);
    auto doctor = EXNetworkDoctor::shared();
    if (index < kDomainCount) {
        doctor->applyDomain(titles[index]);
    } else if (index < kDomainCount + kNumberedTestCount) {
        doctor->useTestEnvironment(titles[index]);
    }
    reload();
}

void VrDebugApiVC::reload() {
    // The callback captures nothing of this screen, which the rebuilt interface may replace. When
    // clearing fails, the token and the interface stay as they are.
    EXAppCache::shared().clearAll([](bool ok) {
        if (!ok) return;
        // A failed removal is reported and the sequence goes on. The token is dealt with before
        // the fetch and the rebuild, so the new interface does not start ahead of that step.
        platform::reportFailure(XUserDefault::removeObject("token"), "remove the setting token");
        EXMarketCatalogueVm().reloadWithConfiguration();
        BusinessTools::resetRootViewController();
    });
}

int VrDebugApiVC::numberOfRowsInSection(platform::UITableView&, int) {
    return static_cast<int>(titles.size());
}

platform::UITableViewCellPtr VrDebugApiVC::cellForRowAtIndexPath(platform::UITableView&,
                                                                 const platform::NSIndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    return makeCell(platform::UITableViewCellStyle::defaultStyle, row < titles.size() ? titles[row] : kVrDebugPastData);
}

void VrDebugApiVC::didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) {
    selectRow(indexPath.row);
}

}  // namespace Tradehall
