#pragma once

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"

namespace Tradehall {

// The application's name for the kit's presenter: every alert, sheet and
// short message goes through its type-level operations. Alerts are shown
// with offset 20, no closing by an outside tap, at the alert level; sheets
// animated and closing on a background tap.
class EXAlert : public Keelbase::KeelbaseAlert {
public:
    EXAlert() = delete;
};

}  // namespace Tradehall
