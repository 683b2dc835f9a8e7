/*
 * Turns the numbers recorded in Geometry_Message_List into German headings and text lines, and
 * shows them as a status symbol and as a scrollable sheet. A constant table maps each number to
 * its texts; Message_Text_16 looks a number up and derives line count and colours, and
 * Geometry_Message_Height_16 turns that result into the space the entry needs. The sheet walks the
 * list with these two, moving a running y downward. The symbol is kept as character art and drawn
 * one colour at a time through one-bit planes. The list is only read here, so a geometry pass has
 * to fill it beforehand.
 */
#include "beamjoint/geometry/geometry_messages_16.h"

#include "common/support/scrollable_view_areas.h"
#include "platform/zorbwin/zorbwin.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/drawing/drawing_colours.h"
#include "weldjoint/geometry/input_messages_window.h"

namespace {

constexpr int kDialogFont = 0x1000;
// Height of an entry with at most one text line, and so the least distance between two headings.
constexpr int kEntryHeight = 18;
constexpr int kFirstEntry = 25;
constexpr int kHeadingX = 10;
// The first text line stands at the same y as its heading, so a heading has the 150 pixels from
// kHeadingX to here before it runs into the text.
constexpr int kTextX = 160;
constexpr int kWideGap = 18;  // the second line of the notch warnings
// Default line distance. It is smaller than kEntryHeight, so the lines of one entry stand closer
// together than two separate entries.
constexpr int kGap = 16;

// One row of the table: a number, the heading of its side, its text lines.
struct Message_Row {
  // Search key. It has to be unique in the table, because the lookup stops at the first match and
  // a second row with the same number would not be reached.
  int number;
  const char* heading;
  // Must be set in every row: the lookup counts at least one line without testing this pointer,
  // and the sheet then draws it.
  const char* line1;
  // Null means the text ends after line1. A row with line3 must set line2 as well, since line3
  // alone already makes the count 3 and all three pointers are then drawn.
  const char* line2 = nullptr;
  const char* line3 = nullptr;
  int gap = kGap;
};

// Headings and phrases used by several rows. The pairs differ only in the side, so a rule that
// exists for both sides needs two rows with two numbers.
constexpr const char* kLeftJoint = "linker Anschluss:";
constexpr const char* kRightJoint = "rechter Anschluss:";
constexpr const char* kLeftAngle = "linker Winkel:";
constexpr const char* kRightAngle = "rechter Winkel:";
constexpr const char* kLeftPlate = "linkes Fahnenblech:";
constexpr const char* kRightPlate = "rechtes Fahnenblech:";
constexpr const char* kLeftBolts = "Schraubenbild (links):";
constexpr const char* kRightBolts = "Schraubenbild (rechts):";
// Heading without a side, for findings on the fin-plate bolt grid and for number 700, which
// compares the left angles with the right ones.
constexpr const char* kBolts = "Schraubenbild:";
constexpr const char* kUnknown = "unbekannte Profilbezeichnung";
constexpr const char* kInvalid = "die geometrischen Angaben sind unzulässig.";
constexpr const char* kGap_s = "der Abstand s darf nicht kleiner als 0.0 sein.";
constexpr const char* kWeldRoom = "beachten Sie, daß hier noch eine Schweißnaht untergebracht werden muss.";

// The order of the rows has no effect on the sheet, which follows the recorded list. Left and
// right numbers often differ by 100 (40 and 140, 1203 and 1303), but not throughout: 30 pairs with
// 32, 80 with 81 and 1030 with 1032. The number of the other side therefore cannot be computed and
// must be looked up here. The number also decides the colour, so moving a row across the error
// limit changes how it is shown.
const Message_Row kRows[] = {
    {1, "Hauptträger:", kUnknown},
    {2, "Hauptträger:", kInvalid},
    {3, "linker Querträger:", kUnknown},
    {4, "linker Querträger:", kInvalid},
    {7, "rechter Querträger:", kUnknown},
    {8, "rechter Querträger:", kInvalid},
    {13, "linker Anschlusswinkel:", kUnknown},
    {14, "linker Anschlusswinkel:", kInvalid},
    {15, kLeftPlate, kInvalid},
    {16, "rechter Anschlusswinkel:", kUnknown},
    {17, "rechter Anschlusswinkel:", kInvalid},
    {18, kRightPlate, kInvalid},
    {20, "linke Ausklinkung:", kGap_s},
    {21, "rechte Ausklinkung:", kGap_s},
    {30, kLeftJoint, "Querträger kollidiert im oberen Bereich mit dem Hauptträger."},
    {32, kRightJoint, "Querträger kollidiert im oberen Bereich mit dem Hauptträger."},
    {31, kLeftJoint, "Querträger kollidiert im unteren Bereich mit dem Hauptträger."},
    {33, kRightJoint, "Querträger kollidiert im unteren Bereich mit dem Hauptträger."},
    {40, kLeftAngle, "Winkel kollidiert im oberen Bereich mit dem Hauptträger."},
    {140, kRightAngle, "Winkel kollidiert im oberen Bereich mit dem Hauptträger."},
    {41, kLeftAngle, "Winkel kollidiert im unteren Bereich mit dem Hauptträger."},
    {141, kRightAngle, "Winkel kollidiert im unteren Bereich mit dem Hauptträger."},
    {42, kLeftAngle, "Winkel überlappt oberen Ausklinkungsbereich des Querträgers."},
    {142, kRightAngle, "Winkel überlappt oberen Ausklinkungsbereich des Querträgers."},
    {43, kLeftAngle, "Winkel überlappt unteren Ausklinkungsbereich des Querträgers."},
    {143, kRightAngle, "Winkel überlappt unteren Ausklinkungsbereich des Querträgers."},
    {50, kLeftPlate, "Fahnenblech kollidiert im oberen Bereich mit dem Hauptträger."},
    {150, kRightPlate, "Fahnenblech kollidiert im oberen Bereich mit dem Hauptträger."},
    {51, kLeftPlate, "Fahnenblech kollidiert im unteren Bereich mit dem Hauptträger."},
    {151, kRightPlate, "Fahnenblech kollidiert im unteren Bereich mit dem Hauptträger."},
    {60, kLeftAngle, "Winkel kollidiert im oberen Bereich mit dem Querträger."},
    {160, kRightAngle, "Winkel kollidiert im oberen Bereich mit dem Querträger."},
    {61, kLeftAngle, "Winkel kollidiert im unteren Bereich mit dem Querträger."},
    {161, kRightAngle, "Winkel kollidiert im unteren Bereich mit dem Querträger."},
    {70, kLeftPlate, "Fahnenblech kollidiert im oberen Bereich mit dem Querträger."},
    {170, kRightPlate, "Fahnenblech kollidiert im oberen Bereich mit dem Querträger."},
    {71, kLeftPlate, "Fahnenblech kollidiert im unteren Bereich mit dem Querträger."},
    {171, kRightPlate, "Fahnenblech kollidiert im unteren Bereich mit dem Querträger."},
    {80, kLeftJoint, "Winkelschenkel reicht nicht bis zum Querträger."},
    {81, kRightJoint, "Winkelschenkel reicht nicht bis zum Querträger."},
    {82, kRightJoint, "Fahnenblech reicht nicht bis zum Querträger."},
    {200, kLeftBolts, "Der linke Winkel liegt zu tief für die oberste Schraube."},
    {201, kLeftBolts, "Der linke Winkel ist zu kurz für die unterste Schraube."},
    {300, kRightBolts, "Der rechte Winkel liegt zu tief für die oberste Schraube."},
    {301, kRightBolts, "Der rechte Winkel ist zu kurz für die unterste Schraube."},
    {400, kBolts, "Beim Fahnenblechanschluss muss die Anzahl der Schrauben größer als 1 sein."},
    {403, kBolts, "Das Fahnenblech liegt zu tief für die oberste Schraube."},
    {405, kBolts, "Das Fahnenblech ist zu kurz für die unterste Schraube."},
    {503, kBolts, "Die erste Schraubenreihe trifft nicht den Querträger."},
    {505, kBolts, "Das Fahnenblech ist zu kurz für die letzte Schraubenreihe."},
    {600, "Basistyp 1 und 2:", "Der Abstand zwischen Hauptträgersteg und Querträger",
     "muss kleiner als 4 * Winkeldicke sein."},
    {601, "Basistyp 3:", "Die Stirnplatte darf nicht größer als 4 cm sein.", "(siehe Anschlussparameter s)"},
    {700, kBolts, "Das Wurzelmaß w3 (kurzer Winkelschenkel) des linken Winkel-",
     "paares paßt nicht zu w3 des rechten Winkelpaares!", "Bitte andere Winkel auswählen."},
    {1030, kLeftJoint, "Querträger liegt im oberen Ausrundungsbereich des Hauptträgers."},
    {1032, kRightJoint, "Querträger liegt im oberen Ausrundungsbereich des Hauptträgers."},
    {1031, kLeftJoint, "Querträger liegt im unteren Ausrundungsbereich des Hauptträgers."},
    {1033, kRightJoint, "Querträger liegt im unteren Ausrundungsbereich des Hauptträgers."},
    {1040, kLeftAngle, "Winkel liegt im oberen Ausrundungsbereich des Hauptträgers."},
    {1140, kRightAngle, "Winkel liegt im oberen Ausrundungsbereich des Hauptträgers."},
    {1041, kLeftAngle, "Winkel liegt im unteren Ausrundungsbereich des Hauptträgers."},
    {1141, kRightAngle, "Winkel liegt im unteren Ausrundungsbereich des Hauptträgers."},
    {1042, kLeftAngle, "der Bereich des Querträgers oberhalb des Winkels ist sehr klein.", kWeldRoom, nullptr, kWideGap},
    {1142, kRightAngle, "der Bereich des Querträgers oberhalb des Winkels ist sehr klein.", kWeldRoom, nullptr, kWideGap},
    {1043, kLeftAngle, "der Bereich des Querträgers unterhalb des Winkels ist sehr klein.", kWeldRoom, nullptr, kWideGap},
    {1143, kRightAngle, "der Bereich des Querträgers unterhalb des Winkels ist sehr klein.", kWeldRoom, nullptr, kWideGap},
    {1050, kLeftPlate, "Fahnenblech liegt im oberen Ausrundungsbereich des Hauptträgers."},
    {1150, kRightPlate, "Fahnenblech liegt im oberen Ausrundungsbereich des Hauptträgers."},
    {1051, kLeftPlate, "Fahnenblech liegt im unteren Ausrundungsbereich des Hauptträgers."},
    {1151, kRightPlate, "Fahnenblech liegt im unteren Ausrundungsbereich des Hauptträgers."},
    {1060, kLeftAngle, "Winkel liegt im oberen Ausrundungsbereich des Querträgers."},
    {1160, kRightAngle, "Winkel liegt im oberen Ausrundungsbereich des Querträgers."},
    {1061, kLeftAngle, "Winkel liegt im unteren Ausrundungsbereich des Querträgers."},
    {1161, kRightAngle, "Winkel liegt im unteren Ausrundungsbereich des Querträgers."},
    {1070, kLeftPlate, "Fahnenblech liegt im oberen Ausrundungsbereich des Querträgers."},
    {1170, kRightPlate, "Fahnenblech liegt im oberen Ausrundungsbereich des Querträgers."},
    {1071, kLeftPlate, "Fahnenblech liegt im unteren Ausrundungsbereich des Querträgers."},
    {1171, kRightPlate, "Fahnenblech liegt im unteren Ausrundungsbereich des Querträgers."},
    {1201, "Schraubenanordnung:", "Der Wert für e1 ist kleiner als zulässig. (1.2*dL)."},
    {1202, "Schraubenanordnung:", "Der Wert für e ist kleiner als zulässig. (2.4*dL)."},
    {1203, kLeftBolts, "Der Wert für e1 ist größer als zulässig. (3*dL oder 6*t)."},
    {1303, kRightBolts, "Der Wert für e1 ist größer als zulässig. (3*dL oder 6*t)."},
    {1204, kLeftBolts, "Der Wert für e ist größer als zulässig. (10*dL oder 20*t)."},
    {1304, kRightBolts, "Der Wert für e ist größer als zulässig. (10*dL oder 20*t)."},
    {1205, kLeftBolts, "Der untere Schraubenrandabstand ist kleiner als zulässig. (1.2*dL)."},
    {1305, kRightBolts, "Der untere Schraubenrandabstand ist kleiner als zulässig. (1.2*dL)."},
    {1206, kLeftBolts, "Der untere Schraubenrandabstand ist größer als zulässig. (3*dL oder 6*t)."},
    {1306, kRightBolts, "Der untere Schraubenrandabstand ist größer als zulässig. (3*dL oder 6*t)."},
    {1207, kLeftBolts, "Der obere Schraubenrandabstand ist kleiner als zulässig. (1.2*dL)."},
    {1307, kRightBolts, "Der obere Schraubenrandabstand ist kleiner als zulässig. (1.2*dL)."},
    {1208, kLeftBolts, "Der obere Schraubenrandabstand ist größer als zulässig. (3*dL oder 6*t)."},
    {1308, kRightBolts, "Der obere Schraubenrandabstand ist größer als zulässig. (3*dL oder 6*t)."},
    {1401, kBolts, "Der vertikale Schraubenabstand e ist kleiner als zulässig. (2.4*dL)."},
    {1402, kBolts, "Der vertikale Schraubenabstand e ist größer als zulässig. (10*dL oder 20*t)."},
    {1403, kBolts, "Der obere Schraubenrandabstand e1 ist kleiner als zulässig. (1.2*dL)."},
    {1404, kBolts, "Der obere Schraubenrandabstand e1 ist größer als zulässig. (3*dL oder 6*t)."},
    {1405, kBolts, "Der untere Schraubenrandabstand e1 ist kleiner als zulässig. (1.2*dL)."},
    {1406, kBolts, "Der untere Schraubenrandabstand e1 ist größer als zulässig. (3*dL oder 6*t)."},
    {1501, kBolts, "Der horizontale Schraubenabstand e ist kleiner als zulässig. (2.4*dL)."},
    {1502, kBolts, "Der horizontale Schraubenabstand e ist größer als zulässig. (10*dL oder 20*t)."},
    {1503, kBolts, "Der linke Schraubenrandabstand e1 ist kleiner als zulässig. (1.2*dL)."},
    {1504, kBolts, "Der linke Schraubenrandabstand e1 ist größer als zulässig. (3*dL oder 6*t)."},
    {1505, kBolts, "Der rechte Schraubenrandabstand e1 ist kleiner als zulässig. (1.2*dL)."},
    {1506, kBolts, "Der rechte Schraubenrandabstand e1 ist größer als zulässig. (3*dL oder 6*t)."},
    {1600, "Basistyp 1 und 2:", "Der Abstand zwischen Hauptträgersteg und Querträger",
     " sollte kleiner als 2 * Winkeldicke sein."},
};

// The status symbol, 13 x 15 pixels: K black outline of a sheet with a folded top-left corner,
// G its grey shadow, L the light paper, R the red question mark.
constexpr int kSymbolWidth = 13;
// Number of strings in the art below. Each string must hold at least kSymbolWidth characters,
// because Symbol_Plane indexes them by column without looking for their end.
constexpr int kSymbolHeight = 15;
// A dot matches none of the four marks drawn, so such a pixel is set in no plane.
constexpr const char* kSymbolArt[kSymbolHeight] = {
    "...KKKKKKKKK.", "..KKLLLLLLLKG", ".KLKLLLLLLLKG", "KKKKLLRRRLLKG", "KLLLLRLLLRLKG",
    "KLLLLLLLLRLKG", "KLLLLLLLRLLKG", "KLLLLLLRLLLKG", "KLLLLLLRLLLKG", "KLLLLLLLLLLKG",
    "KLLLLLLRLLLKG", "KLLLLLLLLLLKG", "KLLLLLLLLLLKG", "KKKKKKKKKKKKG", ".GGGGGGGGGGGG"};
// 13 pixels need two bytes, and the last three bits of each row stay zero. A symbol wider than 16
// pixels needs a larger value here, or the writes of one row would run into the next.
constexpr int kSymbolBytes = 2;  // per row

// The one-bit plane of the symbol's pixels marked `mark`.
ZW_Raster Symbol_Plane(char mark, unsigned char (&bits)[kSymbolHeight * kSymbolBytes]) {
  // The bits are only ORed in below and the caller hands over an uninitialised array, so it has to
  // be cleared first.
  for (unsigned char& b : bits) b = 0;
  // The leftmost pixel goes into the highest bit of a byte. The top row has K in columns 3 to 11:
  // columns 3 to 7 give 0x1F in the first byte, columns 8 to 11 give 0xF0 in the second.
  for (int row = 0; row < kSymbolHeight; ++row)
    for (int column = 0; column < kSymbolWidth; ++column)
      if (kSymbolArt[row][column] == mark)
        bits[row * kSymbolBytes + column / 8] |= static_cast<unsigned char>(0x80 >> (column % 8));
  // The raster points into the caller's array and owns no pixels, so the array must live as long
  // as the raster is used.
  return ZW_Raster{kSymbolWidth, kSymbolHeight, kSymbolBytes, bits};
}

}  // namespace

// Linear search over the table. The result holds pointers to string literals, so it stays usable
// after the call and nothing has to be freed.
Geometry_Message_Text_16 Message_Text_16(int number) {
  for (const Message_Row& row : kRows) {
    if (row.number != number) continue;
    // One line and both colour flags off are only starting values; the next statements set them
    // from the row.
    Geometry_Message_Text_16 t{row.heading, {row.line1, row.line2, row.line3}, 1, row.gap, false, false};
    // The last line that is set decides the count: row 700 gives 3, row 600 gives 2, row 1 gives
    // 1.
    t.line_count = row.line3 != nullptr ? 3 : row.line2 != nullptr ? 2 : 1;
    t.lines_error = number < kGeometry_Note_First;
    // 1600 is the warning that belongs to error 600 and has the same heading, which stays black
    // for both. Only the text lines of 1600 take the warning colour.
    t.heading_error = t.lines_error || number == 1600;
    return t;
  }
  // With a line count of 0 the sheet draws just the heading, yet the entry still takes its 18
  // pixels, so an unknown number remains visible in the list.
  return Geometry_Message_Text_16{"keine Meldung:", {nullptr, nullptr, nullptr}, 0, kGap, false, false};
}

// Three lines with the normal gap take 18 + 2 * 16 = 50 pixels, two lines with the wide gap 18 +
// 18 = 36. The test for more than one line keeps an entry without text at 18; without it, a count
// of 0 would subtract a gap and leave 2.
int Geometry_Message_Height_16(const Geometry_Message_Text_16& text) {
  return kEntryHeight + (text.line_count > 1 ? (text.line_count - 1) * text.line_gap : 0);
}

void Show_Geometry_Status_16(int x, int y) {
  // Both conditions are tested before anything is changed: an empty list leaves the button in the
  // state it had and draws no symbol.
  if (Message_Button_Handle == -1 || Geometry_Message_List.count < 1) return;
  Change_Activity_PS_(Message_Button_Handle, 1);
  // Has to come before the table of planes, which copies the colour indices out of Drawing_Colours
  // when it is built.
  Init_Drawing_Colours();
  // Each character of the art carries one mark, so no pixel is set in two planes and together they
  // make up the whole symbol.
  const struct {
    char mark;
    int colour;
  } planes[] = {{'G', Drawing_Colours.grey}, {'L', Drawing_Colours.paper}, {'K', Drawing_Colours.black},
                {'R', Drawing_Colours.red}};
  for (const auto& plane : planes) {
    // A fresh buffer for each plane. It lies in the same scope as the raster that points into it,
    // so it is still there when the plane is drawn.
    unsigned char bits[kSymbolHeight * kSymbolBytes];
    const ZW_Raster raster = Symbol_Plane(plane.mark, bits);
    // A plane holds only bits and no colour, so the foreground colour must be set before each
    // draw.
    pxFgc_(plane.colour);
    // The same offset for all planes, otherwise outline, paper, shadow and question mark would not
    // fit together.
    Draw_TreeViewImage_(x + 13, y + 14, &raster, 0);
  }
}

void Show_Geometry_Messages_16() {
  // 1.-4. the sheet with its area
  const int area = Open_Geometry_Message_Sheet();
  // 5. every number in list order
  const int warning = Nearest_Color_Index_(120, 120, 220);
  // Limited to the capacity of the list, so that the loop reads no element behind numbers even if
  // count were larger.
  const int count = Geometry_Message_List.count < kGeometry_Messages_Max ? Geometry_Message_List.count
                                                                        : kGeometry_Messages_Max;
  // Running top of the next entry. After the loop body has handled 1, 700 and 1042 in this order,
  // they stand at 25, 43 and 93, and the next entry would start at 129.
  int y = kFirstEntry;
  for (int i = 0; i < count; ++i) {
    const Geometry_Message_Text_16 t = Message_Text_16(Geometry_Message_List.numbers[i]);
    // The heading takes its colour from its own flag and not from that of the lines, which is what
    // lets 1600 show both colours.
    Add_Scrollable_View_Text(area, kHeadingX, y, t.heading, kDialogFont | kBoldFontFlag,
                             t.heading_error ? _BLACK_CI : warning, 0);
    for (int line = 0; line < t.line_count; ++line)
      Add_Scrollable_View_Text(area, kTextX, y + line * t.line_gap, t.lines[line], kDialogFont,
                               t.lines_error ? _BLACK_CI : warning, 0);
    // The height must come from the same text record as the lines just placed, since count and gap
    // differ between entries; a fixed step would let longer entries overlap.
    y += Geometry_Message_Height_16(t);
  }
  // 6. shown until closed
  Run_Geometry_Message_Sheet(area);
}
