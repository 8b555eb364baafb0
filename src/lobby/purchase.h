#pragma once

#include <functional>
#include <string_view>

#include "foundation/constant_colors.h"

// What the lobby's panels share: paying for something, and their few calls into the lobby around them.
namespace corvallen {

class Label;
class MainUI;
class Node;

/// What a price is paid in, and what a store row gives.
namespace ValueType {
inline constexpr int kGold = 1;
inline constexpr int kCrystals = 2;
inline constexpr int kRealMoney = 3;
inline constexpr int kTorpedoes = 4;
}  // namespace ValueType

/// A price as a balance row gives it. A missing row has no currency, and so cannot be bought.
struct Price {
    int currency = 0;
    int amount = 0;
};

/// Takes the price, runs `grant`, clears the save-answer listener and saves quietly, runs `afterSave` and refreshes the
/// top bar. A player who is short is offered the store instead, and nothing changes. True when it was bought.
bool PayFor(Price price, const std::function<void()>& grant, const std::function<void()>& afterSave = {});
/// Says that the player is short of that currency; OK opens its tab of the store.
void OfferStoreFor(int currency);

/// One action as a gold and a crystal button, of which the price shows one.
struct PriceButtons {
    Node* gold = nullptr;
    Label* goldLabel = nullptr;
    Node* crystals = nullptr;
    Label* crystalsLabel = nullptr;

    /// The amount follows the colour tag, which the escort cards leave out.
    void Show(bool offered, Price price, std::string_view tag = Constant::COLOR_MAIN_SHIP_COST) const;
};

MainUI& MainLobby();
void ShowLobbyAlert(int alertType);

/// The back key for a popup: true when it was shown, and has now closed as by its button.
bool CloseIfShown(Node& popup);

}  // namespace corvallen
