#pragma once

namespace corvallen {

/// Something that the server gives, by its `VX730_ITEM_` code. Code 0 is nothing.
struct Gift {
    int code = 0;
    int count = 0;

    bool IsCurrency() const;
    /// Torpedoes, gold, crystals or battle items.
    bool IsSupplies() const;
};

// Both change the player's data without saving it, and give false for what they cannot grant.

bool GrantSupplies(Gift gift);
/// Supplies, or a character, or a ship, which also becomes the flagship.
bool GrantGift(Gift gift);

}  // namespace corvallen
