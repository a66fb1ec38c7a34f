#pragma once

#include <memory>

#include "tradehall/base/kit/views/base/NibBaseView.hpp"

namespace platform {
class UILabel;
}  // namespace platform

namespace Tradehall {

class EXAssetToolBar;
class EXAssetsInfoView;
struct EXContractAccountModel;

// The header of an account page: its summary, the tool bar and a spacer.
// The page sets the frame and fills both.
class EXAccountTableHeader : public NibBaseView {
public:
    static std::shared_ptr<EXAccountTableHeader> create();
    using NibBaseView::NibBaseView;

    std::shared_ptr<EXAssetToolBar> toolBar;
    std::shared_ptr<EXAssetsInfoView> assetsInfoView;
    std::shared_ptr<platform::UIView> spaceView;

protected:
    void onCreate() override;
};

// A contract account's header: three captions and their values, which
// whoever shows it fills.
class EXContractTableHeader : public NibBaseView {
public:
    static std::shared_ptr<EXContractTableHeader> create();
    using NibBaseView::NibBaseView;
    ~EXContractTableHeader() override;

    std::shared_ptr<EXAssetToolBar> toolBar;
    std::shared_ptr<platform::UILabel> balanceLabel;
    std::shared_ptr<platform::UILabel> marginLabel;
    std::shared_ptr<platform::UILabel> positionMargin;
    std::shared_ptr<platform::UILabel> balanceValue;
    std::shared_ptr<platform::UILabel> marginValue;
    std::shared_ptr<platform::UILabel> positionValue;
    std::shared_ptr<EXContractAccountModel> accountModel;

protected:
    void onCreate() override;
};

}  // namespace Tradehall
