/*
 * Turns a slot number into that escort's offset from the flagship, unscrambling the two stored
 * coordinates on each call.
 */
#include "data/ship_records.h"

namespace corvallen {

glm::vec2 SubShipTacTic::ShipPos(int slot) const {
    switch (slot) {
        case 1: return {ShipPosX1.Get(), ShipPosY1.Get()};
        case 2: return {ShipPosX2.Get(), ShipPosY2.Get()};
        case 3: return {ShipPosX3.Get(), ShipPosY3.Get()};
        case 4: return {ShipPosX4.Get(), ShipPosY4.Get()};
        default: return {0, 0};
    }
}

}  // namespace corvallen
