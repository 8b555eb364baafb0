#pragma once

#include <string>
#include <vector>

/// The purchases that are credited in the player's data, but not yet known to be in the server's copy of it. They are
/// kept on the device, because a save whose answer never came may have arrived all the same: only the sequence number
/// of the next login's document can tell.
namespace corvallen::UnsavedCredits {

/// Every document from `firstSequence` on holds the credit. It is on disk by the end of the frame, before a save
/// that was begun in that frame can leave.
void Add(const std::string& transactionId, int firstSequence);
bool Contains(const std::string& transactionId);
/// The transactions whose credit the document with this sequence number holds.
std::vector<std::string> HeldBy(int sequence);
void Remove(const std::string& transactionId);
void Clear();

}  // namespace corvallen::UnsavedCredits
