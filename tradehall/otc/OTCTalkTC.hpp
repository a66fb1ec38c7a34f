#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "tradehall/otc/EXOTCOrderDetailModel.hpp"
#include "tradehall/otc/OTCTalkEntity.hpp"

namespace Tradehall {

// The bubble behind a message's text: its colour and corners only.
class TalkBgView : public platform::UIView {
public:
    static std::shared_ptr<TalkBgView> create() { return std::make_shared<TalkBgView>(); }
    bool isMe = true;
};

// One row of the order chat: a round head image and a bubble of text, or a
// square picture. The two sides differ only in their geometry and colours.
class OTCTalkTC : public platform::UITableViewCell {
public:
    static constexpr platform::CGFloat kHead = 30;
    static constexpr platform::CGFloat kPicture = 100;

    explicit OTCTalkTC(const std::string& identifier);

    OTCServiceEntity serviceEntity;
    std::shared_ptr<platform::UIImageView> headImgV;
    std::shared_ptr<platform::UILabel> contentLabel;
    std::shared_ptr<TalkBgView> contentBackView;
    // Laid out but never shown: the chat reports a failed send by a message instead.
    std::shared_ptr<platform::UIButton> failBtn;
    std::shared_ptr<platform::UIImageView> imgV;

    // Places head, text, bubble, mark and picture for the current text height.
    virtual void layoutBubble() {}
    virtual void configure(const OTCTalkEntity& /*entity*/, const EXOTCOrderDetailModel& /*order*/) {}
    virtual void configureServiceEntry(const OTCServiceEntity& /*entity*/, const EXOTCOrderDetailModel& /*order*/) {}
    // Opens the picture of a problem report entry.
    void clickImgV();

    // The text's size as laid out: as wide as the text, within the bubble's width.
    platform::CGSize textSize() const { return textSize_; }

protected:
    void fillServiceEntry(const OTCServiceEntity& entity);
    void fillMessage(const OTCTalkEntity& entity, const EXOTCOrderDetailModel& order);
    void setTextHeight(platform::CGFloat height);
    platform::CGSize textSize_{};
};

// The user's own rows, at the right.
class OTCMyTalkTC : public OTCTalkTC {
public:
    static constexpr const char* kIdentifier = "OTCMyTalkTC";
    explicit OTCMyTalkTC(const std::string& identifier);
    void layoutBubble() override;
    void configure(const OTCTalkEntity& entity, const EXOTCOrderDetailModel& order) override;
    void configureServiceEntry(const OTCServiceEntity& entity, const EXOTCOrderDetailModel& order) override;
};

// The counterparty's and customer service's rows, at the left.
class OTCOtherTalkTC : public OTCTalkTC {
public:
    static constexpr const char* kIdentifier = "OTCOtherTalkTC";
    explicit OTCOtherTalkTC(const std::string& identifier);
    void layoutBubble() override;
    void configure(const OTCTalkEntity& entity, const EXOTCOrderDetailModel& order) override;
    using OTCTalkTC::configureServiceEntry;
    void configureServiceEntry(const OTCServiceEntity& entity);
};

}  // namespace Tradehall
