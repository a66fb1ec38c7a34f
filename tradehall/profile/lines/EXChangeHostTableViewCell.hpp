#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIControl.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/base/core/network/EXHostEntity.hpp"

namespace Tradehall {

// The round mark of a line side: filled when the line is chosen, hidden while
// the choice is automatic.
class EXHostSelectorView : public platform::UIView {
public:
    static std::shared_ptr<EXHostSelectorView> create();
    EXHostSelectorView();

    bool isChosen() const { return chosen_; }
    bool isAutomatic() const { return automatic_; }
    void configure(bool chosen, bool automatic);

private:
    std::shared_ptr<platform::UIView> dot_;
    bool chosen_ = false;
    bool automatic_ = false;
};

// One side of a row: the line, its response text and its mark; a tap chooses it.
class EXHostSideView : public platform::UIControl {
public:
    static std::shared_ptr<EXHostSideView> create();
    EXHostSideView();

    std::shared_ptr<platform::UILabel> hostLabel;
    std::shared_ptr<platform::UILabel> rttLabel;
    std::shared_ptr<EXHostSelectorView> selectorView;

    void layoutSubviews() override;
};

// One row of the line switching screen: the API line of the row on the left,
// the websocket line on the right; a side without a line is hidden.
class EXChangeHostTableViewCell : public platform::UITableViewCell {
public:
    static constexpr const char* kIdentifier = "EXChangeHostTableViewCell";

    EXChangeHostTableViewCell(platform::UITableViewCellStyle style, std::string reuseIdentifier);

    std::shared_ptr<platform::UILabel> nameLabel;
    std::shared_ptr<EXHostSideView> apiSide;
    std::shared_ptr<EXHostSideView> wsSide;
    std::function<void(const EXHostEntity&)> domainCallback;
    std::function<void(const EXHostEntity&)> wsCallback;

    void configure(const std::optional<EXHostEntity>& api, const std::optional<EXHostEntity>& ws, bool automatic);
    void layoutSubviews() override;

private:
    void setUp();
    std::optional<EXHostEntity> api_;
    std::optional<EXHostEntity> ws_;
    bool wired_ = false;
};

}  // namespace Tradehall
