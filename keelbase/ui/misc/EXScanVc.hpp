#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/misc/QRScanViewController.hpp"
#include "platform/services/UIImagePickerController.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"

namespace Keelbase {

// The full-screen QR scanner: camera picture with a marked area, back button
// and title at the top, a hint under the area and an album button that reads
// the code in a picked photo. Reports the code's text to its owner.
class EXScanVc : public QRScanViewController,
                 public platform::UIGestureShouldBegin,
                 public platform::UIImagePickerControllerDelegate {
public:
    static std::shared_ptr<EXScanVc> create() { return std::make_shared<EXScanVc>(); }
    EXScanVc() = default;

    // The code's text; empty when a picked photo holds no code.
    std::function<void(const std::string&)> onScanResultCallback;
    // The photo library may not be used, or a camera scan gave no text.
    std::function<void()> albumFailedResultCallback;

    const std::shared_ptr<platform::UIButton>& backBtn();
    const std::shared_ptr<platform::UIButton>& albumBtn();
    const std::shared_ptr<platform::UILabel>& albumBtnTitle();
    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UILabel>& tipLabel();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    virtual void pop();
    virtual void configNavi();
    virtual void setNavLeft();
    bool gestureRecognizerShouldBegin() override;
    virtual void albumAction();
    // Reads a QR code in a photo and reports it.
    virtual void setImage(const std::shared_ptr<platform::UIImage>& image);

    void scanResult(const QRScanResult& result) override;
    void imagePickerControllerDidFinishPickingMedia(platform::UIImagePickerController& picker,
                                                    const platform::UIImagePickerInfo& info) override;
    void imagePickerControllerDidCancel(platform::UIImagePickerController& picker) override;

private:
    void openAlbumPicker();
    // The text of the first code in the picture, "" when it has none; none
    // for a code without text. Safe off the main thread.
    static std::optional<std::string> scannedText(const std::shared_ptr<platform::UIImage>& image);
    // Pops the screen and reports the text, on the main queue.
    static void deliverScan(std::weak_ptr<EXScanVc> weak, std::string text);

    std::shared_ptr<platform::UIButton> backBtn_;
    std::shared_ptr<platform::UIButton> albumBtn_;
    std::shared_ptr<platform::UILabel> albumBtnTitle_;
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UILabel> tipLabel_;
};

}  // namespace Keelbase
