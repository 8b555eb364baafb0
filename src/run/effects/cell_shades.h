#pragma once

#include <initializer_list>

#include "run/effects/effect_cell.h"

/// The colours that cells are tinted with.
namespace corvallen::CellShades {

inline constexpr EffectCell::Shades kKeep;
inline constexpr Color kPlainWhite[] = {kWhite};
inline constexpr Color kPlainGreen[] = {kGreen};
inline constexpr Color kPlainBlue[] = {Color::Hex(0x0000ff)};
inline constexpr Color kPlainYellow[] = {Color::Hex(0xffeb04)};
inline constexpr Color kYellows[] = {Color::Hex(0xfffaae), Color::Hex(0xfcff03), Color::Hex(0xffda00)};
inline constexpr Color kBlues[] = {Color::Hex(0x00fdfb), Color::Hex(0x02ddfb), Color::Hex(0x0e9dfb)};
inline constexpr Color kGreens[] = {Color::Hex(0x2fffae), Color::Hex(0x00ebb6), Color::Hex(0x13b5b1)};
inline constexpr Color kMints[] = {Color::Hex(0x99ffeb), Color::Hex(0x2dffcb), Color::Hex(0x1edaa3)};
inline constexpr Color kGreys[] = {Color::Hex(0x646464), Color::Hex(0xa0a0a0), Color::Hex(0xdcdcdc)};
inline constexpr Color kConfetti[] = {Color::Hex(0xffa20c), Color::Hex(0xc81ee6), Color::Hex(0xffdc42),
                                      Color::Hex(0xff4262)};
inline constexpr Color kOrange[] = {Color::Hex(0xff7026)};
inline constexpr Color kPaleYellow[] = {Color::Hex(0xfffa91)};
inline constexpr Color kSteel[] = {Color::Hex(0xa1bdc6)};
inline constexpr Color kSmoke[] = {Color::Hex(0x787878)};
/// Dark grey draws a shade like the others, and all three are the same.
inline constexpr Color kSoot[] = {Color::Hex(0x797979), Color::Hex(0x797979), Color::Hex(0x797979)};

/// The entry for a colour type, from a list in the order of its enum.
template <class ColorType>
EffectCell::Shades For(ColorType type, std::initializer_list<EffectCell::Shades> byType) {
    return byType.begin()[static_cast<int>(type)];
}

}  // namespace corvallen::CellShades
