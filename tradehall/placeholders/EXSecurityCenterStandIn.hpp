#pragma once

#include <memory>
#include <vector>

#include "tradehall/placeholders/EXStandInVC.hpp"

namespace Tradehall {

class EXBindingBaseTC;
class EXSecurityFormView;

// Today's security centre: the rows of the binding and password screens that
// are built, each opening its screen as the centre will. The centre itself
// (its level, switches, wallet and deletion rows) comes with its own issue.
class EXSecurityCenterVC : public EXStandInVC {
public:
    enum class Row { phone, mail, google, loginPassword, fundPassword };

    EXSecurityCenterVC();
    static std::shared_ptr<EXSecurityCenterVC> create() { return std::make_shared<EXSecurityCenterVC>(); }

    std::vector<std::shared_ptr<EXBindingBaseTC>> cells;

    void setNavCustomV() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void reloadRows();
    void open(Row row);

private:
    const std::shared_ptr<EXSecurityFormView>& list();
    std::shared_ptr<EXSecurityFormView> list_;
};

}  // namespace Tradehall
