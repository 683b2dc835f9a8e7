// The drawings of the output lists: the command lines of a "#SHOWGRAFIC" block, read into
// primitives that the printer draws to scale and the text view turns into text.
//
// A graphic block opens with its head lines (titles and text lines, read by zw_parse_oli) and
// then gives its drawing window in one of two forms:
//
//   "%d"                   the area of the frame in cm² times the area factor of the program
//                          that wrote the list (below), then the window line below; the frame
//                          takes the window's aspect ratio (the thin-walled section pages:
//                          drawings in mm, fitted into a box of the page)
//   "-1"                   the window line below measures the frame itself in cm (the picture
//                          frames "0 9.4 0 4.5" and the geometric values "0.0 17.5 5.0 0.0")
//
//   "L R B T"              the window line: the drawing's coordinate at the left, right, bottom
//                          and top edge of the frame. The writer chooses the orientation by the
//                          order: the section pages write "y_max y_min z_max z_min", so y grows
//                          to the left and z downwards, as in the section picture of the dialog;
//                          "0.0 17.5 5.0 0.0" has x to the right and y downwards, as a page.
//
// Then one command a line up to the closing "-1" (a "#" command line also ends the drawing).
// Coordinates are in the window's units; sizes (line widths, symbols) in cm of the page.
//
//   " 1 x1 y1 x2 y2"               a straight line in the current pen and width
//   "2 x y «text»"                 a text; (x, y) is the left end of its middle line, the
//                                  size is the pen's (below), the weight the font's
//   " 9 x1 y1 x2 y2 a «text»"      a text in the box (x1, y1)-(x2, y2), fitted to the box
//                                  height; a = 100 h + 10 v: h 1 left, 2 centred, 3 right; v 0
//                                  top, 1 middle, 2 bottom (the lists write 210); a box of
//                                  no size (the point given twice) sets the text at that
//                                  point in the size of the pen's "2" texts
//   "18 n" and n points "x y"      a polygon, filled in the fill style; the points follow on
//                                  the same line ("18 3 x y x y x y") or on the next lines
//   "20 n"                         fill style of the polygons that follow:
//                                    0  the paper's colour (the bore of a tube, a hole
//                                       in a plate), the outline in the current pen
//                                    10 a tint of the pen's colour, 40 % towards white
//                                       (arrowheads, diagram areas; the lines drawn over
//                                       them in the same pen stay visible)
//                                    11 pale steel blue (the walls of a section)
//                                    42 pale steel blue (the section of the weld drawing)
//                                    44 weld red (the weld areas)
//                                    58 steel grey-blue (the end plate, the connecting
//                                       elements of the secondary-beam drawing)
//                                    41 pale blue (the main beam of the secondary-beam
//                                       drawing)
//                                    59 mid blue (the webs of its secondary beams)
//                                    43 dark grey (its bolts seen end-on)
//                                    54 pale concrete (the footing of the column base
//                                       in plan), the outline in the current pen
//                                    39 concrete, darker (the footing in the view,
//                                       standing in the soil's grey 2), the outline in
//                                       the current pen
//                                    1-9 grey, n tenths dark; any other a light grey
//   " 6 w"                         line width w in cm of the page (0.01 is a hairline)
//   " 5 w"                         line width w in the window's units (a wall as thick as it
//                                  is: the plate sketch in mm writes the wall thickness in mm);
//                                  holds until the next "5" or "6"
//   "24 x1 y1 x2 y2"               a rectangle of two opposite corners, filled in the fill
//                                  style and outlined in the current pen, like a polygon
//   "38 k d1 g1 d2 g2"             dash pattern of the lines that follow: k 0 solid, else
//                                  dashes d1 and d2 with gaps g1 and g2 (cm of the page; a 0
//                                  ends the pattern early); "38 3 0.1 0.1 0.1 0.0" is a hidden
//                                  edge in 1 mm dashes
//   "12 n"                         hatch of the areas that follow: read and kept, drawn plain
//   " 7 n"                         pen: colour of lines, outlines, texts and symbols, and the
//                                  size of "2" texts:
//                                    0, 1, 4 black; 2 dark blue (nodes); 3 dark grey (walls)
//                                    and the index pen: its "2" texts are exponents, set
//                                    small and raised by kZW_Draw_Index_Rise of the text
//                                    size above their point; 5 dark red (centroid, axes);
//                                    6 dark green; 7 black bold (values); any other black
//   " 4 n"                         ground of texts: 0 none, 1 white behind the text, so that a
//                                  number stays readable over the walls; any other value as 0
//                                  (the drawings write 2 and 3 ahead of outlines and symbols)
//   "23 b i"                       font of the texts: b 1 bold, i 1 italic
//   "21 n"                         switch: 1 lines and areas are cut at the frame, 0 not
//                                  (texts and symbols are never cut)
//   "49 x y l h a j k «text»"      a label of the weld drawing tied to the point (x, y), which
//                                  lies just off a weld: a is the turn of the label's text
//                                  (degrees, counter-clockwise on the page), its top towards
//                                  the weld, so that the free side lies at a - 90 degrees.
//                                  The label is drawn as on the screen, level: a short leader
//                                  from the point towards the free side, the text in a white
//                                  box framed in the pen beyond the leader's end, in the size
//                                  of the pen's "2" texts. The sizes l and h (cm) and the
//                                  flags j, k are read and kept out of the picture
//   " 34 x y Mask_Name"            a symbol of the mask library, drawn as our own: a node
//                                  circle (Global_Node_Mask and any unknown mask), a circled
//                                  plus (Circled_Plus_Mask) or a circled minus
//                                  (Circled_Minus_Mask)
//   "27 x h %FONT%\file"           a picture of the maker's, x cm from the frame's left edge,
//                                  h cm high
//
// The area factor differs between the programs: the section pages and sketches of typcheck write
// 1210 (the default), the connection drawings of weldjoint and beamjoint 1710, the sketches and
// pressure pictures of colbase the picture's area in pixels of 300 dpi divided by 8. The list
// does not say which, so the program that shows or prints a list sets its factor
// (Set_OLI_Area_Factor, zorbwin.h), and the printer program is given it as an argument.
//
// The blanks in front of a command are not significant. A line that is none of these (an
// unknown command, a command with too few numbers) is passed over, never shown as text.
//
// Contour pictures (the pressure under a plate) come as two blocks: "#LOADNODES" with the node
// count and one "x y" line per node, then "#SHOWCON" with the head lines of a "#SHOWGRAFIC"
// block, the area line and the window line as above, the value range "low high" of the
// contours, the elements up to a line "0" (each "4 n1 v1 n2 v2 n3 v3 n4 v4": four nodes of the
// last "#LOADNODES" block, counted from 0, counter-clockwise, each with its value), then the
// outline lines up to a line "0" (each "2 x1 y1 x2 y2 w": a line), and a last "0". The picture
// is shaded in eight bands from blue (low) to red (high), values above the range darker, values
// at or below low left white; a legend of the bands with their values stands right of the
// window, and when a value lies above the range, a key of the darker colour stands above the
// bands with "> high". An element naming a node outside the node list is left out.
#pragma once

#include <string>
#include <vector>

// Size of the "2" texts of pen 1 in points (about 0.18 cm a character in the fixed-pitch font);
// a pen's text_scale is applied to it.
constexpr double kZW_Draw_Text_Points = 8.5;
constexpr double kZW_Draw_Text_Pitch_Cm = 0.18;
constexpr double kZW_Draw_Index_Rise = 0.7;

enum ZW_Draw_Kind {
  ZW_DRAW_LINE,      // points: x1 y1 x2 y2
  ZW_DRAW_POLYGON,   // points: x y per corner
  ZW_DRAW_TEXT,      // points: x y; text
  ZW_DRAW_BOX_TEXT,  // points: x1 y1 x2 y2; text, align
  ZW_DRAW_SYMBOL,    // points: x y; text: the mask's name
  ZW_DRAW_LABEL,     // points: x y; text; angle: the direction of its leader
  ZW_DRAW_SHADE,     // points: x y of four corners counter-clockwise; values at them, range
};

enum ZW_Draw_Symbol { ZW_SYMBOL_NODE, ZW_SYMBOL_PLUS, ZW_SYMBOL_MINUS };

// The style in force when a primitive was read (the commands 4, 6, 7, 20, 21, 23).
struct ZW_Draw_Style {
  int pen = 1;
  double width_cm = 0.01;
  int fill = 0;
  int ground = 0;
  bool bold = false;
  bool italic = false;
  bool clip = false;
  double width_units = -1.0;  // line width in window units ("5"); below 0: width_cm counts
  std::vector<double> dash;   // dash and gap lengths in cm ("38"); empty: solid
  int hatch = 0;              // "12": kept only
};

// One primitive of a drawing. Invariant: points holds the number of coordinates its kind
// needs (a polygon at least 3 corners); text is code page 850 without the guillemets.
struct ZW_Draw_Primitive {
  ZW_Draw_Kind kind = ZW_DRAW_LINE;
  std::vector<double> points;
  std::string text;
  int align = 210;
  double angle = 0.0;  // ZW_DRAW_LABEL: degrees, counter-clockwise on the page
  ZW_Draw_Style style;
  std::vector<double> values;  // ZW_DRAW_SHADE: the value at each corner
  double low = 0.0, high = 1.0;  // ZW_DRAW_SHADE: the value range of the bands
};

// The number of colour bands of a contour picture.
constexpr int kZW_Contour_Bands = 8;
// The colour of a value in a contour picture of the range low..high; false (white, not
// filled) for a value at or below low or not a number.
bool zw_contour_colour(double value, double low, double high, double rgb[3]);

// A picture line of a frame: "27 <x> <height> %FONT%\<file>".
struct ZW_OLI_Picture {
  double x_cm;
  double height_cm;
  std::string name;  // the file name, code page 850, without its folder
};

// A drawing: window, frame size and what is drawn. Invariant: once the window was read
// (`sized`), left != right and top != bottom, or the frame is an old picture frame with a side
// of 0 (its size as written; the printer holds it within the page).
struct ZW_Drawing {
  bool sized = false;
  double left = 0.0, right = 1.0, top = 0.0, bottom = 1.0;
  double width_cm = 0.0, height_cm = 0.0;
  std::vector<ZW_Draw_Primitive> primitives;
  std::vector<ZW_OLI_Picture> pictures;
};

// The colour (0 to 1 each), the size factor of a pen's texts and whether they are exponents.
struct ZW_Draw_Pen {
  double red, green, blue;
  double text_scale;
  bool bold;
  bool index;
};
ZW_Draw_Pen zw_draw_pen(int pen);
// The fill colour of a fill style over a pen.
void zw_draw_fill(int fill, int pen, double rgb[3]);
// Whether an area of the fill style is outlined in the pen (style 0 and the footing's 39 and
// 54); the others get a thin edge in their own colour, which closes the seams between
// neighbouring areas.
bool zw_draw_fill_outlined(int fill);
ZW_Draw_Symbol zw_draw_symbol(const std::string& mask_name);

// The area factor of the area lines read in this process (Set_OLI_Area_Factor sets it).
constexpr double kZW_Default_Area_Factor = 1210.0;
double zw_oli_area_factor();

// The numbers of a line of blank-separated decimals ("0 9.4 0 4.5"); false when any word of it
// is not a finite number or the line is empty.
bool zw_read_numbers(const std::string& line, std::vector<double>& numbers);
// A picture line "27 <x> <height> %FONT%\<file>"; false for another line.
bool zw_read_picture(const std::string& line, ZW_OLI_Picture& picture);

// Reads the window and the commands of a drawing from lines[next] on: the area line (or the
// "-1" that opens a frame measured in cm), the window line, the commands up to and including the
// closing "-1". Stops before a "#" command line. Returns the index of the first line not read;
// drawing.sized stays false when no window could be read.
size_t zw_read_drawing(const std::vector<std::string>& lines, size_t next, ZW_Drawing& drawing);

// Reads the body of a "#SHOWCON" block from lines[next] on (area line, window, value range,
// elements, outline, closing "0"), with the nodes of the last "#LOADNODES" block (x, y pairs).
// Stops before a "#" command line. Returns the index of the first line not read; drawing.sized
// stays false when no window could be read.
size_t zw_read_contour(const std::vector<std::string>& lines, size_t next, const std::vector<double>& nodes,
                       ZW_Drawing& drawing);

// The texts of a drawing in reading order, as code-page-850 lines of the text view: rows from
// top to bottom, in each row the texts from left to right at about their place across the frame;
// the exponents of the index pen are marked as superscripts.
std::vector<std::string> zw_drawing_text_lines(const ZW_Drawing& drawing);
