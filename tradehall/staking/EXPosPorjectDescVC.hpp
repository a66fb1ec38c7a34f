#pragma once

#include <memory>
#include <string>

#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace Tradehall {

// A project's name and description as plain text, handed over by the opener.
class EXPosPorjectDescVC : public NavCustomVC {
public:
    static std::shared_ptr<EXPosPorjectDescVC> create() { return std::make_shared<EXPosPorjectDescVC>(); }
    EXPosPorjectDescVC();

    std::string descInfo;
    std::string projectShortName;
    const std::shared_ptr<platform::UILabel> name;
    const std::shared_ptr<platform::UILabel> nameDetail;
    const std::shared_ptr<platform::UILabel> desc;
    const std::shared_ptr<platform::UILabel> detail;

    void viewDidLoad() override;
};

}  // namespace Tradehall
