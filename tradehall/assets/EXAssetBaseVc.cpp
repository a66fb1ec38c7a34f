#include "tradehall/assets/EXAssetBaseVc.hpp"

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"

namespace Tradehall {

void EXAssetBaseVc::viewWillDisappear(bool animated) {
    BaseVC::viewWillDisappear(animated);
    // A keyboard the page opened closes with it.
    Keelbase::KeelbaseAlert::resignFirstResponder();
}

}  // namespace Tradehall
