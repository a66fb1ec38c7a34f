#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIStackView.hpp"

namespace Keelbase {

// A stack view that draws thin separators between its visible arranged
// subviews. Separators are plain subviews laid over the spacing; every
// layout pass places them again from the current configuration, arranged
// views, visibility and bounds, so they never pile up and never change the
// arrangement.
class EXStackView : public platform::UIStackView {
public:
    // Marks the views the stack view adds and removes.
    class Separator : public platform::UIView {
    public:
        using platform::UIView::UIView;

        struct Configuration {
            std::shared_ptr<platform::UIColor> color;
            // Below one pixel: derived from the stack view (see layout).
            platform::CGFloat width = -1;
            platform::CGFloat height = -1;
            // Negative: derived.
            platform::CGFloat cornerRadius = -1;

            Configuration(std::shared_ptr<platform::UIColor> color, platform::CGFloat width, platform::CGFloat height,
                          platform::CGFloat cornerRadius)
                : color(std::move(color)), width(width), height(height), cornerRadius(cornerRadius) {}

            // Theme colour "fill5", everything derived.
            static const Configuration& defaultConfiguration();
            // One physical pixel in points.
            static platform::CGFloat pixelOfOne();

            bool isHidden() const { return isHidden_; }
            // Takes effect at once on the stack view that last used this configuration.
            void setHidden(bool hidden);
            std::shared_ptr<EXStackView> stackView() const { return stackView_.lock(); }

        private:
            friend class EXStackView;
            std::weak_ptr<EXStackView> stackView_;
            bool isHidden_ = false;
        };
    };
    using Configuration = Separator::Configuration;

    static std::shared_ptr<EXStackView> create(const std::vector<std::shared_ptr<platform::UIView>>& arranged = {});
    explicit EXStackView(const platform::CGRect& frame = platform::CGRect{});

    // Nothing: no separators.
    const std::optional<Configuration>& separatorConfiguration() const { return separatorConfiguration_; }
    void setSeparatorConfiguration(std::optional<Configuration> configuration);
    // Changes the configuration where it stands, then lays out as a write does.
    template <typename Change>
    void modifySeparatorConfiguration(Change&& change) {
        change(separatorConfiguration_);
        configurationDidChange();
    }

    // The separators now shown.
    const std::vector<std::shared_ptr<Separator>>& separators() const { return separators_; }

    void layoutSubviews() override;

private:
    void configurationDidChange();

    bool isLayoutDisabled_ = false;
    std::optional<Configuration> separatorConfiguration_;
    std::vector<std::shared_ptr<Separator>> separators_;
};

using EXStackViewPtr = std::shared_ptr<EXStackView>;

}  // namespace Keelbase
