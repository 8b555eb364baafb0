#pragma once

#include <vector>

#include "lobby/purchase.h"

// What the lobby's screens can do with an escort. Refusals open their alerts; the caller redraws.
namespace corvallen {

/// Every escort of the balance, by rising grade.
std::vector<int> EscortsByGrade();
bool HasNextLevel(int escort);
Price UpgradePrice(int escort);
/// True when it was paid for.
bool UpgradeEscort(int escort);

/// Puts it into the first free slot of those that exist, are bought and number at most `usableSlots`. Not saved.
void EquipEscort(int escort, int usableSlots);

}  // namespace corvallen
