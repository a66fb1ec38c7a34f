#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UIButton.hpp"

namespace Swap {

// A button with a small filled triangle after its title, in the highlight
// colour while selected; its image turns half a turn and back on request.
class EXSTriangleIndicator : public platform::UIButton {
public:
    static constexpr double kMinWidth = 45;
    static std::shared_ptr<EXSTriangleIndicator> create(const platform::CGRect& frame = {});
    explicit EXSTriangleIndicator(const platform::CGRect& frame = {});

    bool noDraw = false;
    std::shared_ptr<platform::UIColor> fillColor;
    std::shared_ptr<platform::UIColor> highlight;
    std::shared_ptr<platform::UIColor> textNormalColor;
    std::shared_ptr<platform::UIColor> textHighLightColor;
    double triangleWidth = 6;
    double triangleHeight = 6;
    bool isChecked = false;

    void config();
    void draw(const platform::CGRect& rect) override;
    void roate();
    void normal();
    // Fits the width to the title and image, never under 45 points, image after the title.
    void updateFrame();
    double fittedWidth() const;
    // The fitted width once `updateFrame` ran; a stack lays its buttons out by this size.
    platform::CGSize intrinsicContentSize() const override;
    // Puts the image `space` points after the title.
    void placeImageRight(double space);

private:
    std::optional<double> fixedWidth_;
};

}  // namespace Swap
