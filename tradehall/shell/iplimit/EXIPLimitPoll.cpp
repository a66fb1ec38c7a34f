#include "tradehall/shell/iplimit/EXIPLimitPoll.hpp"

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/entrykit/EntryAttributes.hpp"
#include "tradehall/base/kit/views/alerts/EXLimitUserAlert.hpp"

namespace Tradehall {

void showLimitUserAlert(const std::string& msg) {
    auto alert = EXLimitUserAlert::create();
    alert->setMessage(msg);
    Keelbase::KeelbaseAlert::showAlert(alert, 0, false, EntryKit::WindowLevel::alerts());
}

}  // namespace Tradehall
