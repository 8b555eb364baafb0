#pragma once

#include "scenes/kit/basics.h"

// The three tabs of the main lobby. Each builder makes a child of the sheet beneath the tabs and returns the view on
// that child. Popups go into `popups`, a node at the screen's centre, and start hidden.
namespace corvallen {

class CharacterSelectUI;
class ShipSelectUI;
class SubShipSelectUI;

CharacterSelectUI& BuildCharacterPanel(kit::Parent sheet);
ShipSelectUI& BuildShipPanel(kit::Parent sheet, kit::Parent popups);
SubShipSelectUI& BuildSubShipPanel(kit::Parent sheet, kit::Parent popups);

}  // namespace corvallen
