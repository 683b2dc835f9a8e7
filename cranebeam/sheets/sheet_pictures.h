// The one-bit pictures beside the kind buttons of the girder-section and rail sheets. They are
// simple outlines of the section kinds drawn here, standing in for the maker's artwork.
#pragma once

#include "platform/zorbwin/zorbwin.h"

enum Sheet_Picture_32 {
  kRolled_Section_Picture,  // 48 x 32: a rolled I section with its root radii
  kWelded_Section_Picture,  // 32 x 32: three welded plates
  kFlat_Rail_Picture,       // 32 x 25: a flat bar on the flange
  kForm_F_Rail_Picture,     // 32 x 25: a rail with a foot flange
  kForm_A_Rail_Picture,     // 32 x 25: a crane rail of form A
};

// The picture's raster (built on first use, kept for the run).
const ZW_Raster& Sheet_Picture(Sheet_Picture_32 picture);

// Draws the picture with its top left corner at (x, y) in black.
void Draw_Sheet_Picture(Sheet_Picture_32 picture, int x, int y);
