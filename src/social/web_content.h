#pragma once

#include <string>
#include <string_view>

#include "engine/scene/routine.h"

// Addresses that the server names. Only http and https are followed.
namespace corvallen {

class IndicatorPopupView;
class PictureView;

void OpenWebLink(std::string_view url);

/// Leaves the target blank when the address yields no picture. The spinner, if any, shows meanwhile. Both must outlive
/// the routine.
Routine FetchPicture(std::string url, PictureView* target, IndicatorPopupView* spinner = nullptr);
/// Gives the view the size of its picture, one UI unit a pixel.
void UsePixelSize(PictureView& view);

}  // namespace corvallen
