#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/ui/misc/EKTagView.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

// The head of the hot list: the search history as tappable tags under a
// title, with a button that clears it. The owner wires the tags and button.
class EXTopSearchHistoryV : public platform::UIView {
public:
    static std::shared_ptr<EXTopSearchHistoryV> create(const platform::CGRect& frame = {});
    explicit EXTopSearchHistoryV(const platform::CGRect& frame = {});

    const std::shared_ptr<platform::UILabel>& titleLabel();
    const std::shared_ptr<platform::UIButton>& removeBtn();
    const std::shared_ptr<Keelbase::EKTagView>& historyContainer();

    // Shows the terms as tags, newest first, in place of the earlier ones.
    void reloadHistory(const std::vector<std::string>& terms);

    void layoutSubviews() override;

private:
    std::shared_ptr<platform::UILabel> titleLabel_;
    std::shared_ptr<platform::UIButton> removeBtn_;
    std::shared_ptr<Keelbase::EKTagView> historyContainer_;
};

}  // namespace Tradehall
