#include "tradehall/base/placeholders/EXStandInVC.hpp"

#include "tradehall/base/language/LanguageTools.hpp"

namespace Tradehall {

EXStandInVC::EXStandInVC(std::string titleKey) : titleKey_(std::move(titleKey)) {
    // Reads the member because the parameter has been moved from; an empty key sets no title.
    if (!titleKey_.empty()) BaseVC::setTitle(LanguageTools::getString(titleKey_));
}

void EXStandInVC::setNavCustomV() {
    setTitle(title(), nullptr, nullptr);
}

}  // namespace Tradehall
