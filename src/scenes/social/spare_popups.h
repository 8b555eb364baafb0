#pragma once

// Views that are complete, but that no screen opens yet. The popups start hidden.
namespace corvallen {

class EnglishCouponPopupView;
class ExperiencePopupView;
class FriendMessageCell;
class FriendMessagePanel;
class LuckyPresentPopupView;
class MissionPopupViewListBoxObject;
class MissionRewardPopupView;
class Node;
class PresentSendAlertPopupView;
class RewardChocolateAlertView;

LuckyPresentPopupView& BuildLuckyPresent(Node& parent);
EnglishCouponPopupView& BuildPartnerCoupon(Node& parent);
ExperiencePopupView& BuildTrialOffer(Node& parent);
MissionRewardPopupView& BuildMissionReward(Node& parent);
PresentSendAlertPopupView& BuildPresentSendAlert(Node& parent);
RewardChocolateAlertView& BuildRewardMessage(Node& parent);
FriendMessagePanel& BuildFriendMessages(Node& parent);

// Templates of list rows.
MissionPopupViewListBoxObject& BuildMissionListRow(Node& root);
FriendMessageCell& BuildFriendMessageRow(Node& root);

}  // namespace corvallen
