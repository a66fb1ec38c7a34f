#pragma once

#include <map>
#include <memory>
#include <string>

#include "libs/rx/Single.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITextField.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/kit/sheets/EXInputFieldsSheet.hpp"

namespace Tradehall {

class AppAPIEndPoint;
class OTCAPIEndPoint;
class EXActionSheetView;

// What every screen of the security centre does the same way.
namespace EXSecuritySupport {

using Form = std::map<std::string, std::string>;

// Sends a request whose reply carries no data; a refusal shows the server's
// message as a failure toast and fails the result.
rx::Single<EXVoidModel> request(const AppAPIEndPoint& endpoint, bool loading = true);
rx::Single<EXVoidModel> request(const OTCAPIEndPoint& endpoint);

// The saved login token, "" when none (the code requests then leave it out).
std::string savedToken();

// A code row: empty text, no privacy toggle, no unit and no error tip.
EXInputSheetModelPtr codeRow(const std::string& title, const std::string& key, const std::string& placeholderKey,
                             SheetFieldItemlStyle style,
                             platform::UIKeyboardType keyboard = platform::UIKeyboardType::numberPad);

// Animated, closed by a tap on the dimmed background, no touches passed below.
void showSheet(const std::shared_ptr<EXActionSheetView>& sheet);

// A form entry, "" when the sheet did not hand it over.
std::string value(const Form& form, const std::string& key);

// A phone number or e-mail address as titles show it: the first two and the
// last two digits of a number, the first two letters and the domain of an
// address; the rest starred.
std::string masked(const std::string& account);

// The navigation of the screen that shows `view`.
std::shared_ptr<platform::UINavigationController> navigationOf(const platform::UIView& view);

void showFail(const std::string& key);
void showSuccess(const std::string& key);

}  // namespace EXSecuritySupport

}  // namespace Tradehall
