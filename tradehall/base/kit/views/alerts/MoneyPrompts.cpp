#include "tradehall/base/kit/views/alerts/MoneyPrompts.hpp"

#include <functional>
#include <string>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/net/MoneyHolds.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

void installMoneyPrompts() {
    Keelbase::MoneyHolds::current().setPrompts(
        // Over the window, not a screen: the person may have moved on by the
        // time it drops in, and a word on a screen left behind is read by nobody.
        [](const std::string& text) { EXAlert::showFail(text, false, platform::UIApplication::shared().keyWindow()); },
        [](std::function<void()> sendAgain) {
            // One entry shows at a time: the question would take the place
            // of the sheet the tap came from, and its action with it.
            if (Keelbase::KeelbaseAlert::isCurrentlyDisplaying()) return false;
            auto alert = EXNormalAlert::create();
            alert->configTwoButtons(Keelbase::localized("common_alert_sendAgainTitle"),
                                    Keelbase::localized("common_alert_sendAgainMessage"),
                                    Keelbase::localized("common_text_waitForOutcome"),
                                    Keelbase::localized("common_text_sendAgainAnyway"));
            // 0 is the positive button: only that choice sends.
            alert->alertCallback = [sendAgain = std::move(sendAgain)](int index) {
                if (index == 0 && sendAgain) sendAgain();
            };
            EXAlert::showAlert(alert, 20, false);
            return true;
        });
}

}  // namespace Tradehall
