// A sheet's snapshot keeps every text whole and readable: greyed texts in a grey that reads on
// what lies under them, texts with line ends on their lines, a logical button's texts, captions
// set smaller or on more lines instead of cut, buttons that give way to one another, flat
// buttons in their own rectangles, switched-off fields without label and unit, placeholders
// under no field. And the stream: a sheet printed once as it waits, `ok` and `abbruch` for
// buttons labelled in words, a message box that takes with it what was drawn into it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/zorbwin/zorbwin.h"
#include "platform/zorbwin/zw_internal.h"
#include "platform/zorbwin/zw_shown_sheet.h"
#include "tests/support/event_script.h"
#include "tests/support/svg_texts.h"
#include "tests/support/sheet_snapshot_fixture.h"
#include "tests/support/temp_files.h"
#include "tests/support/test_folder.h"

namespace {

class Sheet_Fitting : public Sheet_Snapshot_Fixture {
 protected:
  Sheet_Fitting() : Sheet_Snapshot_Fixture("sheet_fitting") {}
};

// The box of the element group with the handle, from its data-box.
ZW_Box Element_Box(const std::string& svg, int handle) {
  ZW_Box b{0, 0, 0, 0};
  const size_t at = svg.find("data-handle=\"" + std::to_string(handle) + "\"");
  if (at == std::string::npos) return b;
  const std::string tag = svg.substr(at, svg.find('>', at) - at);
  sscanf(Svg_Attribute(" " + tag, "data-box").c_str(), "%d %d %d %d", &b.x1, &b.y1, &b.x2, &b.y2);
  return b;
}

// The SVG of one element's group.
std::string Element_Svg(const std::string& svg, int handle) {
  const size_t at = svg.find("data-handle=\"" + std::to_string(handle) + "\"");
  if (at == std::string::npos) return "";
  return svg.substr(at, svg.find("</g>", at) - at);
}

TEST_F(Sheet_Fitting, GreyedTextsReadOnTheSheetWhateverGreyTheProgramSets) {
  struct Case {
    int menu[3], grey[3];
  } const cases[] = {
      {{192, 192, 192}, {190, 190, 190}},  // a grey as light as the sheet
      {{140, 110, 80}, {128, 128, 128}},   // a brown sheet, a middle grey
      {{40, 40, 40}, {30, 30, 30}},        // a dark sheet, a dark grey
      {{192, 192, 192}, {90, 90, 90}},     // a grey that reads: kept
  };
  const int kept_grey = _DGREY_CI;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grey[0]);
    pxSCR_(_MENUE_CI, c.menu[0], c.menu[1], c.menu[2]);
    pxSCR_(3, c.grey[0], c.grey[1], c.grey[2]);
    _DGREY_CI = 3;
    static int mode = 1;
    static double size = 4.0;
    Define_Prop_Sheet_(100, 100, 400, 250, 1, 1, "N\xE8HTE", 4, 1);
    const int radio = Add_Alternativ_Button_to_PS_(110, 130, 0, &mode, 2, &_RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(radio, "Einzeln\x84hte", _BLACK_CI, _DGREY_CI);
    Draw_Funny_Text_to_PS_(110, 183, "aw", 0, 2);
    const int field = Add_Float_to_PS_(150, 170, 4, "%4.1f", 1, 0, &size);
    Change_Activity_PS_(radio, -1);
    Change_Activity_PS_(field, -1);
    Activate_Prop_Sheet_();
    const std::string svg = Snapshot();
    Undefine_Prop_Sheet_();
    const std::string menu = zw_colour(_MENUE_CI), grey = zw_colour(3);
    const std::vector<Svg_Text> texts = Texts_Of(svg);
    for (const char* label : {"Einzelnähte", "aw"}) {
      const Svg_Text* t = Find_Text(texts, label);
      ASSERT_NE(t, nullptr) << label << svg;
      EXPECT_GE(zw_contrast(t->fill, menu), kZW_Greyed_Contrast) << label << " " << t->fill;
      // and stands out less than an active text there
      EXPECT_LT(zw_contrast(t->fill, menu), zw_contrast(zw_readable_colour("#000000", menu, false), menu) + 0.01)
          << label;
      if (zw_contrast(grey, menu) >= kZW_Greyed_Contrast) {
        EXPECT_EQ(t->fill, grey) << label;
      }
    }
  }
  _DGREY_CI = kept_grey;
  pxSCR_(_MENUE_CI, 192, 192, 192);
}

TEST_F(Sheet_Fitting, TextsWithLineEndsStandOnTheirLines) {
  static int rail = 1, mode = 0;
  Define_Prop_Sheet_(100, 100, 500, 300, 1, 1, "SYSTEM", 4, 1);
  const int radio = Add_Alternativ_Button_to_PS_(110, 130, 0, &rail, 1, &_RADIO_BUTTON_LAYOUT);
  Add_Aligned_Connected_Text_to_Button_of_PS_(radio, "Schiene\n(flach)", _BLACK_CI, _DGREY_CI);
  const int button = Add_Single_Button_to_PS_(300, 130, 1, 10, "Tr\x84gerquerschnitt\nbearbeiten", nullptr, 0);
  // a logical button that shows a text for each state
  const int logical = Add_Logical_Button_to_PS_(110, 200, 5, &mode, "Bemessung", "Nachweis ");
  Activate_Prop_Sheet_();
  std::string svg = Snapshot();
  const std::vector<Svg_Text> texts = Texts_Of(svg);
  const Svg_Text* first = Find_Text(texts, "Schiene");
  const Svg_Text* second = Find_Text(texts, "(flach)");
  ASSERT_NE(first, nullptr) << svg;
  ASSERT_NE(second, nullptr) << svg;
  EXPECT_EQ(first->x, second->x);
  EXPECT_GE(second->y - first->y, 12);
  const ZW_Box b = Element_Box(svg, button);
  const Svg_Text* upper = Find_Text(texts, "Trägerquerschnitt");
  const Svg_Text* lower = Find_Text(texts, "bearbeiten");
  ASSERT_NE(upper, nullptr) << svg;
  ASSERT_NE(lower, nullptr) << svg;
  EXPECT_GT(lower->y, upper->y);
  EXPECT_GE(upper->y - 8, b.y1);
  EXPECT_LE(lower->y, b.y2);
  EXPECT_EQ(svg.find(" / "), std::string::npos);
  EXPECT_NE(Element_Svg(svg, logical).find(">Nachweis</text>"), std::string::npos) << svg;
  mode = 1;
  zw_sheet_changed(zw_top_sheet());
  svg = Snapshot();
  EXPECT_NE(Element_Svg(svg, logical).find(">Bemessung</text>"), std::string::npos) << svg;
}

// A caption is set smaller, on more lines or broken, never cut; where that cannot be done in a
// small picture button whose picture is missing, the button shows its number and keeps the
// caption as its tooltip.
TEST_F(Sheet_Fitting, CaptionsStayWholeInTheirButtons) {
  Define_Prop_Sheet_(0, 0, 600, 300, 1, 1, "KN\x99PFE", 4, 1);
  static const ZW_Raster kSmall = {40, 40, 5, nullptr}, kTiny = {24, 16, 3, nullptr};
  struct Case {
    const ZW_Raster* picture;
    int x;
    const char* comment;
    const char* shown;  // a line drawn, or the number
  } const cases[] = {
      {&kSmall, 10, "Lastangaben", "Last-"},  // at the joint of its words
      {&kSmall, 60, "Ergebnisse drucken", "drucken"},
      {&kTiny, 110, "Fehlermeldungen\nund Warnungen", "30"},
  };
  std::vector<int> handles;
  for (size_t k = 0; k < std::size(cases); ++k) {
    handles.push_back(Add_Single_Button_to_PS_(cases[k].x, 40, 1, 28 + static_cast<int>(k), nullptr, cases[k].picture, 0));
    Set_Comment_to_Button_PS_(handles.back(), cases[k].comment);
  }
  Activate_Prop_Sheet_();
  const std::string svg = Snapshot();
  for (size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].comment);
    const std::string group = Element_Svg(svg, handles[k]);
    EXPECT_NE(group.find(std::string(">") + cases[k].shown + "</text>"), std::string::npos) << group;
    EXPECT_EQ(group.find("\u2026"), std::string::npos) << group;
    For_Each_Svg_Text(group, [&](const std::string& tag, const std::string&) {
      EXPECT_GE(Svg_Number(tag, "font-size", 0), kZW_Smallest_Label) << tag;
    });
  }
  EXPECT_NE(Element_Svg(svg, handles[2]).find("<title>Fehlermeldungen / und Warnungen</title>"), std::string::npos);
}

TEST_F(Sheet_Fitting, ButtonsGiveWayAndFlatButtonsFillTheirRectangles) {
  Define_Prop_Sheet_(100, 100, 500, 400, 1, 1, "ERGEBNIS", 4, 1);
  // a button placed 10 pixels above another: it ends above that one, one line high
  const int upper = Add_Single_Button_to_PS_(120, 130, 1, 11, "vorhergehendes\nErgebnis", nullptr, 0);
  const int lower = Add_Single_Button_to_PS_(120, 140, 1, 12, "n\x84" "chstes\nErgebnis", nullptr, 0);
  // side by side on one row: the first ends before the second
  const int left = Add_Single_Button_to_PS_(120, 250, 1, 13, "Querschnitte links", nullptr, 0);
  const int right = Add_Single_Button_to_PS_(170, 250, 1, 14, "rechts", nullptr, 0);
  const int flat = Add_HTMLStyle_Button_to_PS_(300, 150, 360, 220, 15, "Haupttr\x84ger\nbearbeiten");
  // a button reaching past the sheet's right edge ends at it
  const int outside = Add_Single_Button_to_PS_(460, 300, 1, 16, "Taschenrechner", nullptr, 0);
  Activate_Prop_Sheet_();
  const std::string svg = Snapshot();
  const ZW_Box u = Element_Box(svg, upper), l = Element_Box(svg, lower);
  EXPECT_LT(u.y2, l.y1);
  EXPECT_GE(u.y2 - u.y1, 9);
  EXPECT_EQ(Element_Svg(svg, upper).find("vorhergehendes</text>"), std::string::npos);  // one line
  EXPECT_NE(Element_Svg(svg, upper).find("vorhergehendes Ergebnis</text>"), std::string::npos);
  EXPECT_LT(Element_Box(svg, left).x2, Element_Box(svg, right).x1);
  const ZW_Box f = Element_Box(svg, flat);
  EXPECT_EQ(f.x1, 300);
  EXPECT_EQ(f.y1, 150);
  EXPECT_EQ(f.x2, 360);
  EXPECT_EQ(f.y2, 220);
  EXPECT_LE(Element_Box(svg, outside).x2, 500);
  // the boxes a window hit-tests on are the ones drawn
  const ZW_Shown_Sheet shown = zw_shown_sheet();
  ASSERT_NE(shown.handle, 0);
  ASSERT_FALSE(shown.elements.empty());
  for (const ZW_Shown_Element& e : shown.elements) {
    const ZW_Box drawn = Element_Box(svg, e.handle);
    EXPECT_EQ(drawn.x1, e.box.x1);
    EXPECT_EQ(drawn.y2, e.box.y2);
  }
}

TEST_F(Sheet_Fitting, SwitchedOffFieldsLeaveNoLabelAndPlaceholdersNoField) {
  static double m1 = 10.0, m2 = 20.0;
  Define_Prop_Sheet_(100, 100, 500, 400, 1, 1, "BELASTUNG", 4, 1);
  Draw_Funny_Text_to_PS_(110, 143, "M\xCE\\1,d\xCEr", 0, 2);
  const int first = Add_Float_to_PS_(160, 130, 6, "%6.1f", 1, 0, &m1);
  Draw_Funny_Text_to_PS_(220, 143, "kNm", 0, 2);
  Draw_Funny_Text_to_PS_(110, 173, "M\xCE\\2,d\xCEr", 0, 2);
  Add_Float_to_PS_(160, 160, 6, "%6.1f", 1, 0, &m2);
  Draw_Funny_Text_to_PS_(220, 173, "kNm", 0, 2);
  Change_Activity_PS_(first, 0);
  Activate_Prop_Sheet_();
  // a picture that is not here, drawn over the second field
  pxDrawTransparentDIB_("lager.bmp", 110, 120, 450, 350, 0, 0, 0, 0, 0);
  const std::string svg = Snapshot();
  int m_labels = 0, units = 0;
  for (const Svg_Text& t : Texts_Of(svg)) {
    m_labels += t.plain.rfind("M", 0) == 0 && t.css_class == "label";
    units += t.plain == "kNm";
  }
  EXPECT_EQ(m_labels, 1) << svg;
  EXPECT_EQ(units, 1) << svg;
  // the placeholder's frame ends before the field
  const size_t at = svg.find("stroke=\"#808080\"");
  ASSERT_NE(at, std::string::npos);
  const std::string rect = svg.substr(svg.rfind("<rect", at), at - svg.rfind("<rect", at));
  const double y = Svg_Number(rect, "y", 0), h = Svg_Number(rect, "height", 0), x = Svg_Number(rect, "x", 0),
               w = Svg_Number(rect, "width", 0);
  EXPECT_TRUE(y + h <= 160 || x + w <= 160 || x >= 160 + 56) << rect;
}

TEST_F(Sheet_Fitting, MessageBoxTakesWhatWasDrawnIntoItAlong) {
  Init_Message_();
  Set_Message_Position_(300, 300);
  Fill_Message_("Lastkombination:     von    2");
  Fill_Message_(" ");
  Show_Message_();
  pxFgc_(_RED_CI);
  pxRect_(320, 340, 420, 350);  // a bar in the box
  Draw_Funny_Area_to_PS_(1, 319, 339, 421, 351, 0);
  pxRect_(10, 10, 50, 50);  // and something beside it
  std::string svg = Snapshot();
  const std::string red = zw_colour(_RED_CI);
  // the bar lies on the box
  EXPECT_GT(svg.find("<rect x=\"320\" y=\"340\""), svg.find("class=\"message\"")) << svg;
  Quit_Message_();
  svg = Snapshot();
  EXPECT_EQ(svg.find("<rect x=\"320\" y=\"340\""), std::string::npos) << svg;
  EXPECT_EQ(svg.find("x1=\"319\" y1=\"339\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect x=\"10\" y=\"10\""), std::string::npos) << svg;
}

class Sheet_Stream : public testing::Test {
 protected:
  void TearDown() override { Exit_Prop_Sheets_(); }
};

TEST_F(Sheet_Stream, OkAndCancelReachButtonsLabelledInWords) {
  for (const char* line : {"ok", "abbruch"}) {
    SCOPED_TRACE(line);
    Define_Prop_Sheet_(100, 100, 500, 400, 1, 1, "ST\x9ATZENFUSS", 4, 1);
    Add_Single_Button_to_PS_(110, 370, 1, 40, "abbrechen", nullptr, 0);
    Add_Single_Button_to_PS_(400, 370, 1, 42, "best\x84tigen", nullptr, 0);
    Activate_Prop_Sheet_();
    Use_Event_Script(std::string(line) + "\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Edit_Prop_Sheet_(), std::string(line) == "ok" ? 42 : 40);
    testing::internal::GetCapturedStdout();
    Undefine_Prop_Sheet_();
  }
}

// A dialog's opening pass sets its values after it is activated: the screen text shows it once,
// with those values.
TEST_F(Sheet_Stream, SheetIsPrintedOnceAsItWaitsWithTheOpeningValues) {
  static double b = 100.0;
  Define_Prop_Sheet_(100, 100, 500, 400, 1, 1, "GEOMETRIE", 4, 1);
  Draw_Funny_Text_to_PS_(110, 143, "b", 0, 2);
  Add_Float_to_PS_(160, 130, 6, "%6.1f", 1, 0, &b);
  Add_Single_Button_to_PS_(400, 370, 1, 1, nullptr, &_SYMBOLIC_OK_RASTER, 0);
  Use_Event_Script("ok\n");
  unsetenv("ZORBWIN_QUIET");
  testing::internal::CaptureStdout();
  Activate_Prop_Sheet_();
  b = 220.0;  // the opening pass
  Draw_Funny_Text_to_PS_(110, 143, "b", 0, 2);
  EXPECT_EQ(Edit_Prop_Sheet_(), 1);
  const std::string screen = testing::internal::GetCapturedStdout();
  size_t count = 0;
  for (size_t at = screen.find("=== GEOMETRIE ==="); at != std::string::npos; at = screen.find("=== GEOMETRIE ===", at + 1))
    ++count;
  EXPECT_EQ(count, 1u) << screen;
  EXPECT_NE(screen.find("b = 220.0"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("b = 100.0"), std::string::npos) << screen;
}

}  // namespace
