/*
 * Composes small one-bit pictures from filled rectangles and paints them in black. Drawing asks
 * for the raster, which is built into a static table on the first request and reused afterwards.
 * The returned reference points into that table, so it stays valid for the whole run.
 */
#include "cranebeam/sheets/sheet_pictures.h"

namespace {

constexpr int kPictures = 5;
constexpr int kMaxBytes = 6 * 32;  // 48 pixels (6 bytes) x 32 rows at most

struct Picture_Bits {
  bool built;
  unsigned char bits[kMaxBytes];
  ZW_Raster raster;
};
Picture_Bits g_pictures[kPictures];

// Sets the pixels of the rectangle (x1, y1)-(x2, y2), corners included.
void Fill(Picture_Bits* p, int x1, int y1, int x2, int y2) {
  // Eight pixels share a byte, the leftmost in the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in
  // byte 1 of the row. Bits are only added, so the buffer must start zeroed.
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      p->bits[y * p->raster.bytes_per_row + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
}

void Build(Sheet_Picture_32 which, Picture_Bits* p) {
  const bool section = which == kRolled_Section_Picture || which == kWelded_Section_Picture;
  const int width = which == kRolled_Section_Picture ? 48 : 32;
  const int height = section ? 32 : 25;
  // Must come before the first Fill, which reads bytes_per_row from it. The raster points at the
  // entry's own bits, so an entry must not be copied.
  p->raster = {width, height, width / 8, p->bits};
  const int mid = width / 2;
  switch (which) {
    case kRolled_Section_Picture:
      Fill(p, 8, 1, 39, 5);
      Fill(p, 8, 26, 39, 30);
      Fill(p, mid - 2, 6, mid + 1, 25);
      Fill(p, mid - 4, 6, mid + 3, 7);  // root radii
      Fill(p, mid - 4, 24, mid + 3, 25);
      break;
    case kWelded_Section_Picture:
      Fill(p, 4, 1, 27, 4);
      Fill(p, 2, 27, 29, 30);
      Fill(p, mid - 1, 5, mid, 26);
      break;
    case kFlat_Rail_Picture:
      Fill(p, 11, 4, 20, 17);
      Fill(p, 0, 18, 31, 23);
      break;
    case kForm_F_Rail_Picture:
      Fill(p, 10, 2, 21, 7);
      Fill(p, 14, 8, 17, 14);
      Fill(p, 4, 15, 27, 17);
      Fill(p, 0, 18, 31, 23);
      break;
    case kForm_A_Rail_Picture:
      Fill(p, 11, 1, 20, 6);
      Fill(p, 14, 7, 17, 13);
      Fill(p, 7, 14, 24, 17);
      Fill(p, 0, 18, 31, 23);
      break;
  }
  p->built = true;
}

}  // namespace

const ZW_Raster& Sheet_Picture(Sheet_Picture_32 picture) {
  Picture_Bits* p = &g_pictures[picture];
  if (!p->built) Build(picture, p);
  return p->raster;
}

void Draw_Sheet_Picture(Sheet_Picture_32 picture, int x, int y) {
  const ZW_Raster& raster = Sheet_Picture(picture);
  pxFgc_(_BLACK_CI);
  pxMask_(x, y, raster.bytes_per_row, raster.height, raster.bits);
}
