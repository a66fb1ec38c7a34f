#pragma once

#include <memory>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/otc/EXOTCManagerView.hpp"
#include "tradehall/otc/EXOTCManagerVm.hpp"

namespace Tradehall {

// The user's own adverts, and the way to publish a new one: the OTC basic
// check, the fund password and payment check, then the server's check, and
// only then the advert form.
class EXOTCManagerVC : public NavCustomVC, public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXOTCManagerVC> create() { return std::make_shared<EXOTCManagerVC>(); }

    bool hasPaymentType = false;
    const std::shared_ptr<EXOTCManagerView>& mainView();

    virtual void checkPayment();
    virtual void releaseAd();
    virtual void wantredDetailCheck();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setNavCustomV() override;

private:
    // The form opens once the server has let a new advert be published.
    void openAdvertForm();
    EXOTCManagerVm& vm();

    std::shared_ptr<EXOTCManagerView> mainView_;
    std::shared_ptr<EXOTCManagerVm> managerVm_;
    rx::DisposeBag bag_;
};

}  // namespace Tradehall
