#pragma once

// The themed parts that every screen is laid out from, so that a layout reads as a description of the screen:
//
//     auto popup = kit::Popup(parent, "Continue", {400, 300});
//     auto& view = popup.root.Add<Continue_PopupView>();
//     view.m_TitleLabel = &popup.title;
//     view.m_InfoLabel = &kit::Text(popup, "Info", {0, 20}, kit::kOnPaper.Wrapped({340, 100}));
//     kit::Button(popup, "Accept", {0, -90}, kit::kPrimary, kTextOk).OnClick(view, &Continue_PopupView::OnClickOk);
//
// A part takes its parent, its node's name and its place, in that order. Places are UI units from the parent's centre,
// y up, and later parts lie on top. content/art/ui/README.md lists the sprites.

#include "scenes/kit/basics.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/frames.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/theme.h"
