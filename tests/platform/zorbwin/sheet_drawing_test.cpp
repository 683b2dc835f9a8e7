// A property sheet in the snapshot: markup drawn as sub- and superscripts, texts fitted into
// the room they have, pictures kept in their frame and drawn over the sheet, inactive
// connected texts in their inactive colour.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/zorbwin/window_render.h"
#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zw_internal.h"
#include "tests/support/sheet_snapshot_fixture.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

class Sheet_Drawing : public Sheet_Snapshot_Fixture {
 protected:
  Sheet_Drawing() : Sheet_Snapshot_Fixture("sheet_drawing") {}
};

TEST(Svg_Text, MarkupBecomesShiftedSpansAndLongTextsAreFitted) {
  struct Case {
    const char* cp850;
    int max_width;
    const char* expected;  // a part of the SVG
  } const cases[] = {
      {"t\xCE\\b\xCEr", 0, ">t<tspan font-size=\"8.4\" baseline-shift=\"sub\">b</tspan></text>"},
      {"A\xCE/2\xCEr + 1", 0, "<tspan font-size=\"8.4\" baseline-shift=\"super\">2</tspan> + 1</text>"},
      {"\xCE" "bAusnutzung\xCEr", 0, "<tspan font-weight=\"bold\">Ausnutzung</tspan>"},
      {"plain", 0, "font-size=\"12\" font-weight=\"normal\" fill=\"#000000\" xml:space=\"preserve\">plain</text>"},
      // a little too long: smaller; much too long: shortened with an ellipsis
      {"Stirnplattendicke", 90, "font-size=\"10."},
      {"Stirnplattendicke und Rippendicke", 60, "\u2026</text>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cp850);
    std::string svg;
    int width = zw_svg_markup_text(svg, 10, 20, c.cp850, {"#000000", 12, false, nullptr}, c.max_width);
    EXPECT_NE(svg.find(c.expected), std::string::npos) << svg;
    if (c.max_width > 0) {
      EXPECT_LE(width, c.max_width);
    }
    EXPECT_EQ(svg.find('_'), std::string::npos);
  }
}

// A label that must stay whole and is set tighter to fit keeps to its room where it is drawn,
// in the window and its screenshots, not only in a viewer that honours textLength.
TEST(Svg_Text, ALabelSetTighterStaysInItsRoomAsTheWindowDrawsIt) {
  const char* const label = "Verbindungsmittel festlegen";
  const ZW_Svg_Look look{"#000000", 12, false, nullptr, 12};
  const double natural = zw_svg_markup_width(label, look);
  for (const double share : {0.95, 0.85}) {
    SCOPED_TRACE(share);
    const int room = static_cast<int>(natural * share);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"40\">";
    svg += "<rect width=\"400\" height=\"40\" fill=\"#ffffff\"/>";
    zw_svg_markup_text(svg, 10, 25, label, look, room);
    svg += "</svg>";
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 40);
    cairo_t* cr = cairo_create(surface);
    ASSERT_EQ(zw_render_svg(cr, svg, 400, 40), 0) << svg;
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int right = -1;  // the last column with ink
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 400; ++x) {
        const unsigned char* p = pixels + y * stride + 4 * x;
        if (p[0] < 128 && p[1] < 128 && p[2] < 128) right = std::max(right, x);
      }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    EXPECT_LE(right, 10 + room + 1) << svg;
    EXPECT_GE(right, 10 + room * 0.9) << svg;  // and it fills its room
  }
}

TEST_F(Sheet_Drawing, PictureStaysInItsFrameAndLiesOverTheSheet) {
  Define_Prop_Sheet_(100, 100, 400, 300, 1, 1, "GEOMETRIE", 4, 1);
  Draw_Funny_Area_to_PS_(4, 110, 130, 250, 270, 1);
  Activate_Prop_Sheet_();
  Draw_RPC_File_("SKETCH.RPC", 114, 134);
  std::string svg = Snapshot();
  // the placeholder keeps the frame's margin of 4 pixels on every side
  size_t picture = svg.find("<rect x=\"114\" y=\"134\" width=\"133\" height=\"133\" fill=\"none\"");
  EXPECT_NE(picture, std::string::npos) << svg;
  EXPECT_LT(svg.find("<rect x=\"100\" y=\"100\""), picture);  // the sheet is under it
  EXPECT_NE(svg.find("[SKETCH.RPC]"), std::string::npos);
}

TEST_F(Sheet_Drawing, FieldEndsBeforeItsUnitAndInactiveTextsAreGrey) {
  pxSCR_(2, 175, 175, 175);
  int kept = _DGREY_CI;
  _DGREY_CI = 2;
  static char name[17] = "HE300B          ";
  static double value = 200.0;
  static int flag = 1;
  Define_Prop_Sheet_(100, 100, 300, 220, 1, 1, "GEOMETRIE", 4, 1);
  Draw_Funny_Text_to_PS_(108, 143, "b\xCE\\1\xCEr", 0, 2);
  int field = Add_Float_to_PS_(140, 130, 4, "%4.0f", 1, 0, &value);
  Draw_Funny_Text_to_PS_(180, 143, "mm", 0, 2);
  Add_Text_to_PS_(108, 170, 16, 0, name);
  int box = Add_Logical_Button_to_PS_(108, 190, 0, &flag, nullptr, nullptr);
  Add_Aligned_Connected_Text_to_Button_of_PS_(box, "Beulsteife", _BLACK_CI, _DGREY_CI);
  Change_Activity_PS_(field, -1);
  Change_Activity_PS_(box, -1);
  Activate_Prop_Sheet_();
  std::string svg = Snapshot();
  _DGREY_CI = kept;
  // the field's box stops 3 pixels before "mm", which is grey with the field: its label, its
  // unit and the switch's text in one grey, which (the program's 175 being too light for the
  // sheet) is one that reads on the sheet
  EXPECT_NE(svg.find("<rect x=\"140\" y=\"130\" width=\"38\" height=\"19\""), std::string::npos) << svg;
  const std::string menu = zw_colour(_MENUE_CI);
  std::string greyed;
  for (const char* text : {">mm</text>", ">b<tspan", ">Beulsteife</text>"}) {
    const size_t at = svg.find(std::string("xml:space=\"preserve\"") + text);
    ASSERT_NE(at, std::string::npos) << text << svg;
    const size_t fill = svg.rfind("fill=\"", at);
    const std::string colour = svg.substr(fill + 6, 7);
    if (greyed.empty()) greyed = colour;
    EXPECT_EQ(colour, greyed) << text;
  }
  EXPECT_NE(greyed, "#000000");
  EXPECT_GE(zw_contrast(greyed, menu), kZW_Greyed_Contrast) << greyed << " on " << menu;
  // the name bare, in black while its field is active
  EXPECT_NE(svg.find("class=\"name\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\" font-weight=\"normal\" "
                     "fill=\"#000000\" xml:space=\"preserve\">HE300B</text>"),
            std::string::npos)
      << svg;
}

// A field that takes a value has a ground of its own: the edit ground, or the colour the program
// set for it (a value the check derives when left 0), its value readable on it. A field that only
// shows its value, or is greyed, lies flat on the sheet, its value black or a readable grey:
// neither looks like the other, and a coloured field that takes values does not look greyed.
TEST_F(Sheet_Drawing, FieldsThatTakeValuesLookApartFromThoseThatDoNot) {
  pxSCR_(2, 175, 175, 175);
  pxSCR_(3, 200, 0, 0);
  int kept = _DGREY_CI;
  _DGREY_CI = 2;
  static double values[5] = {12.0, 15.0, 16.0, 17.0, 18.0};
  Define_Prop_Sheet_(100, 100, 400, 300, 1, 1, "GEOMETRIE", 4, 1);
  int handles[5];
  for (int k = 0; k < 5; ++k) handles[k] = Add_Float_to_PS_(110, 130 + 30 * k, 4, "%4.0f", 1, 0, &values[k]);
  EXPECT_EQ(Set_Float_Button_Color_(handles[1], 2), handles[1]);
  EXPECT_EQ(Set_Float_Button_Color_(handles[2], 3), handles[2]);
  EXPECT_EQ(Set_Float_Button_Color_(handles[4], 3), handles[4]);
  EXPECT_EQ(Set_Float_Button_Color_(handles[4] + 100, 3), 0);
  Change_Activity_PS_(handles[3], -2);
  Change_Activity_PS_(handles[4], -1);
  Activate_Prop_Sheet_();
  std::string svg = Snapshot();
  const std::string menu = zw_colour(_MENUE_CI), edit = zw_colour(_EDIT_BG_CI);
  _DGREY_CI = kept;
  struct Case {
    const char* value;
    std::string ground;  // the fill of the field's box ("none": flat on the sheet)
    std::string under;   // what its value must read on
    bool greyed;
  } const cases[] = {
      {"12", edit, edit, false},             // takes a value
      {"15", "#afafaf", "#afafaf", false},   // takes a value the check derives when left 0
      {"16", "#c80000", "#c80000", false},   // takes a value, in the program's red
      {"17", "none", menu, false},           // shows its value only
      {"18", "none", menu, true},            // greyed, its colour given up
  };
  for (int k = 0; k < 5; ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.value);
    size_t at = svg.find("data-handle=\"" + std::to_string(handles[k]) + "\"");
    ASSERT_NE(at, std::string::npos) << svg;
    const std::string element = svg.substr(at, svg.find("</g>", at) - at);
    const size_t rect = element.find("<rect ");
    ASSERT_NE(rect, std::string::npos) << element;
    EXPECT_NE(element.find("fill=\"" + c.ground + "\"", rect), std::string::npos) << element;
    const size_t text = element.find(std::string("xml:space=\"preserve\">") + c.value + "</text>");
    ASSERT_NE(text, std::string::npos) << element;
    const std::string fill = element.substr(element.rfind("fill=\"", text) + 6, 7);
    EXPECT_EQ(fill, zw_readable_colour(c.greyed ? "#afafaf" : "#000000", c.under, c.greyed)) << element;
    EXPECT_EQ(fill == "#000000" || fill == "#ffffff", !c.greyed) << fill;
  }
}

}  // namespace
