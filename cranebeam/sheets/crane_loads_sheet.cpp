// The crane-load sheet of the crane runway girder.
#include <cstdio>
#include <cstring>

#include "common/dialogs/sheet_place.h"
#include "cranebeam/record/crane_record.h"
#include "cranebeam/sheets/crane_sheets.h"
#include "platform/zorbgrft/zorbgrft.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

// These codes come back from Edit_Prop_Sheet_ and pick the case in the event loop, so each must
// stay distinct. Number fields and lists created with 0 in place of a code have no case there.
constexpr int kCancel = 2;
constexpr int kOk = 3;
constexpr int kAxles = 10;
constexpr int kDynamicFactor = 11;
constexpr int kPermanentSwitch = 12;
constexpr int kBufferLeftSwitch = 13;
constexpr int kBufferRightSwitch = 14;
constexpr int kDirection1Switch = 15;
constexpr int kDirection2Switch = 16;
constexpr int kCopyRight = 17;
constexpr int kCopyLeft = 18;
constexpr int kSwap = 19;
constexpr int kTableChanged = 20;

// Serves three places: the filler for distance rows beyond the record's axles, the default of the
// table column, and the replacement in Store for a distance that is not positive.
constexpr double kNewDistance = 1.0;       // m
constexpr double kDefaultDynamic = 1.2;    // a dynamic factor of 0 stands for this
constexpr int kVisibleRows = 5;

// The label of each axle in the skew-axle lists, the tenth included.
constexpr const char* kAxleLabels[kMaxAxles_32] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Lives at file scope, so it outlasts a single call. The same object must go to
// Define_Placed_Sheet and Undefine_Placed_Sheet.
Sheet_Place g_place;

// The loads of the two travel directions, [0] left to right, [1] right to left.
struct Direction_Loads {
  // The first index is the direction and the second the axle, so one row such as min_r[d] is a
  // contiguous array that can serve directly as the storage of a table column.
  double min_r[2][kMaxAxles_32];
  double max_r[2][kMaxAxles_32];
  double h_m[2][kMaxAxles_32];
  double h_s[2][kMaxAxles_32];
  double skew_force[2];
  // The axle with index 0 appears in the list under the label "1". Valid values run from 0 to the
  // axle count less one.
  int skew_axle[2];  // from 0
  double skew_distance[2];
};

// Everything the sheet edits, as the fields hold it.
struct Crane_Copy {
  // Kept as a double because a number field edits it; Axle_Count turns it into a usable count
  // wherever one is needed.
  double axles;
  // The tables receive the addresses of these row counts. They must agree with the axle count: 4
  // axles mean 3 distance rows and 4 load rows in each direction.
  int distance_rows, load_rows[2];
  double distance[kMaxAxles_32];
  int lifting_class, load_group;
  double dynamic_factor;
  int permanent_on, buffer_left_on, buffer_right_on;
  double permanent_load, buffer_left, buffer_right;
  int direction_on[2];
  Direction_Loads loads;
};

// The record is packed: its float arrays are read and written through memcpy.
double Load(const float* values, int i) {
  // A float in a packed record may lie at an address not aligned for float, so the bytes are
  // copied into a local instead of being read through the pointer.
  float v;
  // The cast to char makes the offset count in bytes: with 4-byte floats, element 3 starts at byte
  // 12.
  memcpy(&v, reinterpret_cast<const char*>(values) + i * sizeof v, sizeof v);
  return v;
}
void Save(float* values, int i, double value) {
  // The record holds single precision, so digits beyond that are lost here and a stored 0.1 reads
  // back as roughly 0.1.
  const float v = static_cast<float>(value);
  memcpy(reinterpret_cast<char*>(values) + i * sizeof v, &v, sizeof v);
}

// Turns a typed number into a count from 1 to kMaxAxles_32, cutting off fractions: 3.7 gives 3,
// 0.4 gives 1. Loops and indexes below rely on this range, above all on n - 1 not being negative.
int Axle_Count(double typed) {
  // Written as a negated comparison so that NaN, for which every comparison is false, also ends up
  // as 1.
  if (!(typed >= 1.0)) return 1;
  // The upper limit is tested before the cast, because converting a double too large for int is
  // undefined.
  return typed >= kMaxAxles_32 ? kMaxAxles_32 : static_cast<int>(typed);
}

// Builds the working copy that the sheet edits, so that the crane itself stays unchanged until
// Store. With 4 axles, distances 0 to 2 come from the record and the rest become 1.0; loads 0 to 3
// come from the record and the rest become 0. Rows added later by raising the axle count therefore
// start with defined values.
Crane_Copy Copy_Of(const Crane_Part& c) {
  Crane_Copy w{};
  const int n = Axle_Count(c.axle_count);
  w.axles = n;
  w.distance_rows = n - 1;
  w.load_rows[0] = w.load_rows[1] = n;
  // Pairs the separately named members of the two directions, so that one loop over d serves both.
  const float* min_r[2] = {c.min_r_1, c.min_r_2};
  const float* max_r[2] = {c.max_r_1, c.max_r_2};
  const float* h_m[2] = {c.h_m_1, c.h_m_2};
  const float* h_s[2] = {c.h_s_1, c.h_s_2};
  for (int i = 0; i < kMaxAxles_32; ++i) {
    w.distance[i] = i < n - 1 ? Load(c.axle_distance, i) : kNewDistance;
    for (int d = 0; d < 2; ++d) {
      w.loads.min_r[d][i] = i < n ? Load(min_r[d], i) : 0.0;
      w.loads.max_r[d][i] = i < n ? Load(max_r[d], i) : 0.0;
      w.loads.h_m[d][i] = i < n ? Load(h_m[d], i) : 0.0;
      w.loads.h_s[d][i] = i < n ? Load(h_s[d], i) : 0.0;
    }
  }
  w.lifting_class = c.lifting_class;
  w.load_group = c.load_group;
  // A record whose factor is 0 shows 1.2 in the sheet, and OK then stores 1.2.
  w.dynamic_factor = c.dynamic_factor == 0.0f ? kDefaultDynamic : c.dynamic_factor;
  // Any nonzero flag of the record is reduced to 1, here and for the other switches.
  w.permanent_on = c.permanent_load_on != 0 ? 1 : 0;
  w.permanent_load = c.permanent_load;
  w.buffer_left_on = c.buffer_left_on != 0 ? 1 : 0;
  w.buffer_right_on = c.buffer_right_on != 0 ? 1 : 0;
  w.buffer_left = c.buffer_left_distance;
  w.buffer_right = c.buffer_right_distance;
  w.direction_on[0] = c.dir1_on != 0 ? 1 : 0;
  w.direction_on[1] = c.dir2_on != 0 ? 1 : 0;
  w.loads.skew_force[0] = c.skew_force_1;
  w.loads.skew_force[1] = c.skew_force_2;
  // Taken over without a range check; Edit_Crane_Loads_32 limits both axle indexes before the
  // lists use them.
  w.loads.skew_axle[0] = c.skew_axle_1;
  w.loads.skew_axle[1] = c.skew_axle_2;
  w.loads.skew_distance[0] = c.skew_distance_1;
  w.loads.skew_distance[1] = c.skew_distance_2;
  return w;
}

// Direction `to` receives the loads of `from` as seen from the other end of the crane: wheel
// loads at the same axle, horizontal loads at the mirrored axle, the skew force at the mirrored
// axle with the opposite distance.
void Mirror_Direction(const Direction_Loads& source, int from, Direction_Loads* target, int to, int n) {
  // Only the first n entries of the target direction are written; entries beyond the axle count
  // keep their values.
  for (int i = 0; i < n; ++i) {
    // With 4 axles, index 0 maps to 3 and 1 to 2; with an odd count the middle axle maps to
    // itself.
    const int m = n - 1 - i;
    target->min_r[to][i] = source.min_r[from][i];
    target->max_r[to][i] = source.max_r[from][i];
    target->h_m[to][m] = source.h_m[from][i];
    target->h_s[to][m] = source.h_s[from][i];
  }
  target->skew_force[to] = source.skew_force[from];
  // The source axle must lie in 0 to n - 1 for the result to do so too. With 4 axles, axle index 1
  // at distance 0.5 becomes index 2 at distance -0.5.
  target->skew_axle[to] = n - 1 - source.skew_axle[from];
  target->skew_distance[to] = -source.skew_distance[from];
}

// Writes the working copy back to the crane; called only after OK. Numbers behind a switch that is
// off are stored as well, so they are there again when the sheet is next opened.
void Store(const Crane_Copy& w, Crane_Part* c) {
  const int n = Axle_Count(w.axles);
  c->permanent_load_on = w.permanent_on;
  c->permanent_load = static_cast<float>(w.permanent_load);
  // The effective load follows the switch, while permanent_load above keeps the typed number even
  // when the switch is off.
  c->permanent_load_used = w.permanent_on != 0 ? c->permanent_load : 0.0f;
  c->dir1_on = w.direction_on[0];
  c->dir2_on = w.direction_on[1];
  c->lifting_class = w.lifting_class;
  c->load_group = w.load_group;
  c->dynamic_factor = static_cast<float>(w.dynamic_factor == 0.0 ? kDefaultDynamic : w.dynamic_factor);
  c->buffer_left_on = w.buffer_left_on;
  c->buffer_right_on = w.buffer_right_on;
  c->buffer_left_distance = static_cast<float>(w.buffer_left);
  c->buffer_right_distance = static_cast<float>(w.buffer_right);
  c->skew_force_1 = static_cast<float>(w.loads.skew_force[0]);
  c->skew_axle_1 = w.loads.skew_axle[0];
  c->skew_distance_1 = static_cast<float>(w.loads.skew_distance[0]);
  c->skew_force_2 = static_cast<float>(w.loads.skew_force[1]);
  c->skew_axle_2 = w.loads.skew_axle[1];
  c->skew_distance_2 = static_cast<float>(w.loads.skew_distance[1]);
  c->axle_count = n;
  // Zero, negative and NaN distances all fail the test and become 1.0 m. With a single axle the
  // loop does not run.
  for (int i = 0; i < n - 1; ++i) Save(c->axle_distance, i, w.distance[i] > 0.0 ? w.distance[i] : kNewDistance);
  // n axles have n - 1 distances, so the entry after the last one is cleared. With 4 axles that is
  // index 3; entries after it are left as they were.
  Save(c->axle_distance, n - 1, 0.0);
  float* min_r[2] = {c->min_r_1, c->min_r_2};
  float* max_r[2] = {c->max_r_1, c->max_r_2};
  float* h_m[2] = {c->h_m_1, c->h_m_2};
  float* h_s[2] = {c->h_s_1, c->h_s_2};
  for (int d = 0; d < 2; ++d) {
    // Runs over the full arrays, not just the first n entries. Copy_Of ignores the entries beyond
    // the count when it reads them back.
    for (int i = 0; i < kMaxAxles_32; ++i) {
      Save(min_r[d], i, w.loads.min_r[d][i]);
      Save(max_r[d], i, w.loads.max_r[d][i]);
      Save(h_m[d], i, w.loads.h_m[d][i]);
      Save(h_s[d], i, w.loads.h_s[d][i]);
    }
  }
}

// The handles of one travel direction's elements.
struct Direction_Elements {
  int table, skew_force, skew_axle, skew_distance;
};

// A switch with its text and the number it governs, with the number's label and unit, on one
// row at y. Returns the number field's handle.
int Switched_Number(int x1, int y, int id, int* on, bool check_box, const char* text, const char* label, int width,
                    const char* format, double* value, const char* unit) {
  // A check box passes the same layout for both states; the other switches have a separate raster
  // for yes and for no.
  const void* yes = check_box ? &_CHBOX_BUTTON_LAYOUT : &_SYMBOLIC_YES_RASTER;
  const void* no = check_box ? &_CHBOX_BUTTON_LAYOUT : &_SYMBOLIC_NO_RASTER;
  const int button = Add_Logical_Button_to_PS_(x1 + 250, y, id, on, yes, no);
  Add_Aligned_Connected_Text_to_Button_of_PS_(button, text, _BLACK_CI, _DGREY_CI);
  Draw_Funny_Text_to_PS_(x1 + 400, y + 13, label, 0, 2);
  // The field gets return code 0, so only the switch raises an event that the loop handles. Its
  // handle goes back to the caller, which needs it to activate the field along with the switch.
  const int field = Add_Float_to_PS_(x1 + 460, y, width, format, 1, 0, value);
  Draw_Funny_Text_to_PS_(x1 + 540, y + 13, unit, 0, 2);
  return field;
}

// Empties the list before refilling it, so it can be called again whenever the axle count changes.
// n must not exceed the number of labels, which Axle_Count ensures.
void Fill_Axle_List(int list, int n) {
  Truncate_Stringlist_of_PS_(list, 0);
  for (int k = 0; k < n; ++k) Fill_Stringlist_of_PS_(list, _BLACK_CI, kAxleLabels[k]);
}

}  // namespace

// Runs the sheet on a local copy and returns 1 after OK, 0 after cancel; crane and record are
// changed only in the first case. The sheet elements hold addresses inside w, so w must neither
// move nor go out of scope before the sheet is undefined.
int Edit_Crane_Loads_32(Nachweis_Record_32* record, Crane_Part* crane) {
  Crane_Copy w = Copy_Of(*crane);
  int n = Axle_Count(w.axles);
  for (int d = 0; d < 2; ++d) {
    // The index may not fit the axle count: a stored index of 5 with 3 axles becomes 2, the last
    // axle. Mirror_Direction depends on this range.
    if (w.loads.skew_axle[d] < 0) w.loads.skew_axle[d] = 0;
    if (w.loads.skew_axle[d] > n - 1) w.loads.skew_axle[d] = n - 1;
  }

  // 1. the sheet: crane, axles and the common values at the top
  int x1 = 0, y1 = 0;
  // Supplies the origin in x1 and y1; every position below is an offset from it.
  Define_Placed_Sheet(&g_place, 760, 520, "Kranlasten", &x1, &y1);
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 53, "Kran mit", 0, 2);
  const int axles = Add_Float_to_PS_(x1 + 90, y1 + 40, 2, "%1.0f", 1, kAxles, &w.axles);
  Add_SingleStep_to_Float_(axles, 1.0, 1.0, kMaxAxles_32);
  Draw_Funny_Text_to_PS_(x1 + 120, y1 + 53, "Achsen", 0, 2);
  static constexpr const char* kLiftingClasses[] = {"H1", "H2", "H3", "H4"};
  Draw_Funny_Text_to_PS_(x1 + 200, y1 + 53, "Hubklasse", 0, 2);
  const int lifting = Add_Stringlist_to_PS_(x1 + 280, y1 + 40, 1, 0, 3, 4, 4, &w.lifting_class);
  for (const char* text : kLiftingClasses) Fill_Stringlist_of_PS_(lifting, _BLACK_CI, text);
  static constexpr const char* kLoadGroups[] = {"B1", "B2", "B3", "B4", "B5", "B6"};
  Draw_Funny_Text_to_PS_(x1 + 340, y1 + 53, "Beanspruchungsgruppe", 0, 2);
  const int group = Add_Stringlist_to_PS_(x1 + 510, y1 + 40, 1, 0, 3, 6, 6, &w.load_group);
  for (const char* text : kLoadGroups) Fill_Stringlist_of_PS_(group, _BLACK_CI, text);
  Draw_Funny_Text_to_PS_(x1 + 570, y1 + 53, "Schwingbeiwert", 0, 2);
  const int dynamic = Add_Float_to_PS_(x1 + 680, y1 + 40, 6, "%6.2f", 1, kDynamicFactor, &w.dynamic_factor);
  Add_SingleStep_to_Float_(dynamic, 0.0, 0.1, 2.0);

  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 80, "Achsabstand", 0, 2);
  const int distances = Add_Tabel_to_PS_(x1 + 20, y1 + 85, 1, kMaxAxles_32 - 1, kVisibleRows, &w.distance_rows);
  Add_Count_Column_to_Tabel_(distances, 2);
  Add_Doub_Column_to_Tabel_(distances, 6, "%6.2f", kNewDistance, w.distance);
  // A change in the table raises kTableChanged, upon which fit_tables sets the row counts back to
  // those the axle count demands.
  Set_Tabel_Column_ReturnCode_(distances, 0, kTableChanged);
  Draw_Funny_Text_to_PS_(x1 + 110, y1 + 98, "m", 0, 2);

  const int permanent_field = Switched_Number(x1, y1 + 85, kPermanentSwitch, &w.permanent_on, true, "Ständige Last",
                                              "g", 8, "%8.2f", &w.permanent_load, "kN/m");
  const int left_field = Switched_Number(x1, y1 + 110, kBufferLeftSwitch, &w.buffer_left_on, false, "Puffer links",
                                         "a links", 6, "%6.2f", &w.buffer_left, "m");
  const int right_field = Switched_Number(x1, y1 + 135, kBufferRightSwitch, &w.buffer_right_on, false,
                                          "Puffer rechts", "a rechts", 6, "%6.2f", &w.buffer_right, "m");

  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 200,
                         "Die Kranlasten R, HM, HS und S bilden die ungünstigste Belastung für einen "
                         "einzelnen Träger und eine Katzstellung.",
                         0, 2);
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 214,
                         "S wirkt zusammen mit min HS und min HM. Wenn der Lastfall max HS + max HM "
                         "untersucht wird, ist S = 0.0 zu setzen.",
                         0, 2);
  Draw_Funny_Text_to_PS_(x1 + 20, y1 + 228,
                         "Das heißt, S + min HS + min HM wirken auf den einen Krahnbahnträger und max "
                         "HS + max HM auf den anderen Träger.",
                         0, 2);

  // 2. the two travel directions side by side, the copy and swap buttons between them
  static constexpr const char* kSwitchTexts[2] = {"Fahrt: links nach rechts", "Fahrt: rechts nach links"};
  static constexpr const char* kTableNames[2] = {"Achslasten 1", "Achslasten 2"};
  int direction_switch[2];
  Direction_Elements elements[2];
  for (int d = 0; d < 2; ++d) {
    // The two columns start at 20 and 420, which leaves room for the copy and swap buttons at 320.
    const int x = x1 + (d == 0 ? 20 : 420);
    // the switch and its text a line above the heads of the loads
    direction_switch[d] = Add_Logical_Button_to_PS_(x, y1 + 238, d == 0 ? kDirection1Switch : kDirection2Switch,
                                                    &w.direction_on[d], &_CHBOX_BUTTON_LAYOUT, &_CHBOX_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS_(direction_switch[d], kSwitchTexts[d], _BLACK_CI, _DGREY_CI);
    Draw_Funny_Text_to_PS_(x + 30, y1 + 262, "Radlasten in kN", 0, 2);
    Draw_Funny_Text_to_PS_(x + 150, y1 + 262, "Horizontallasten in kN", 0, 2);
    Draw_Funny_Text_to_PS_(x + 30, y1 + 276, "min R", 0, 2);
    Draw_Funny_Text_to_PS_(x + 90, y1 + 276, "max R", 0, 2);
    Draw_Special_Text_to_PS_(x + 150, y1 + 276, "H╬\\M╬r", 0, 2);
    Draw_Special_Text_to_PS_(x + 210, y1 + 276, "H╬\\S╬r", 0, 2);
    Direction_Elements& e = elements[d];
    e.table = Add_Tabel_to_PS_(x, y1 + 303, 4, kMaxAxles_32, kVisibleRows, &w.load_rows[d]);
    Set_Comment_to_Button_PS_(e.table, kTableNames[d]);
    Add_Count_Column_to_Tabel_(e.table, 2);
    // The columns work directly on the rows of w.loads, the same arrays that Mirror_Direction
    // rewrites on copy and swap.
    Add_Doub_Column_to_Tabel_(e.table, 6, "%6.2f", 0.0, w.loads.min_r[d]);
    Add_Doub_Column_to_Tabel_(e.table, 6, "%6.2f", 0.0, w.loads.max_r[d]);
    Add_Doub_Column_to_Tabel_(e.table, 6, "%6.2f", 0.0, w.loads.h_m[d]);
    Add_Doub_Column_to_Tabel_(e.table, 6, "%6.2f", 0.0, w.loads.h_s[d]);
    Set_Tabel_Column_ReturnCode_(e.table, 0, kTableChanged);
    Draw_Funny_Text_to_PS_(x, y1 + 413, "Schräglaufkraft S", 0, 2);
    e.skew_force = Add_Float_to_PS_(x + 140, y1 + 400, 8, "%8.2f", 1, 0, &w.loads.skew_force[d]);
    Draw_Funny_Text_to_PS_(x + 215, y1 + 413, "kN", 0, 2);
    Draw_Funny_Text_to_PS_(x, y1 + 438, "Achse", 0, 2);
    e.skew_axle = Add_Stringlist_to_PS_(x + 140, y1 + 425, 1, 0, 3, kMaxAxles_32, kMaxAxles_32, &w.loads.skew_axle[d]);
    // The list has room for kMaxAxles_32 entries but offers only the axles present; the kAxles
    // event refills it.
    Fill_Axle_List(e.skew_axle, n);
    Draw_Funny_Text_to_PS_(x, y1 + 463, "Abstand e", 0, 2);
    e.skew_distance = Add_Float_to_PS_(x + 140, y1 + 450, 6, "%6.2f", 1, 0, &w.loads.skew_distance[d]);
    Draw_Funny_Text_to_PS_(x + 200, y1 + 463, "m", 0, 2);
  }
  const int copy_right = Add_Single_Button_to_PS_(x1 + 320, y1 + 300, 1, kCopyRight, "nach rechts\nkopieren", nullptr, 0);
  const int copy_left = Add_Single_Button_to_PS_(x1 + 320, y1 + 340, 1, kCopyLeft, "nach links\nkopieren", nullptr, 0);
  const int swap = Add_Single_Button_to_PS_(x1 + 320, y1 + 380, 1, kSwap, "vertauschen", nullptr, 0);

  Add_Single_Button_to_PS_(x1 + 15, y1 + 485, 1, kCancel, nullptr, &_SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS_(x1 + 360, y1 + 485, "LOADS_032");
  Add_Single_Button_to_PS_(x1 + 710, y1 + 485, 1, kOk, nullptr, &_SYMBOLIC_OK_RASTER, 0);

  // 3. activity: each number only with its switch, each direction only with its own, copying
  // only with both
  auto set_activity = [&]() {
    // In these calls 1 makes an element active and -1 inactive. The numbers themselves are not
    // touched, so switching off and on again loses nothing.
    Change_Activity_PS_(permanent_field, w.permanent_on != 0 ? 1 : -1);
    Change_Activity_PS_(left_field, w.buffer_left_on != 0 ? 1 : -1);
    Change_Activity_PS_(right_field, w.buffer_right_on != 0 ? 1 : -1);
    for (int d = 0; d < 2; ++d) {
      const int state = w.direction_on[d] != 0 ? 1 : -1;
      Set_Activity_of_Tabel_(elements[d].table, 0, state);
      Change_Activity_PS_(elements[d].skew_force, state);
      Change_Activity_PS_(elements[d].skew_axle, state);
      Change_Activity_PS_(elements[d].skew_distance, state);
    }
    // Copy and swap need both directions switched on, since each of them writes into a direction's
    // loads.
    const int both = w.direction_on[0] != 0 && w.direction_on[1] != 0 ? 1 : -1;
    Change_Activity_PS_(copy_right, both);
    Change_Activity_PS_(copy_left, both);
    Change_Activity_PS_(swap, both);
  };
  // The tables follow the number of axles: n - 1 distances, n loads per direction.
  auto fit_tables = [&]() {
    // The counts must be set before the tables are checked again, because the tables refer to them
    // by address.
    w.distance_rows = n - 1;
    w.load_rows[0] = w.load_rows[1] = n;
    Re_Check_Tabel_(distances);
    Re_Check_Tabel_(elements[0].table);
    Re_Check_Tabel_(elements[1].table);
  };
  // Runs once before the sheet is activated, so that the elements match the stored switches from
  // the start.
  set_activity();
  Activate_Prop_Sheet_();

  // 4. events until OK or cancel
  int event;
  do {
    event = Edit_Prop_Sheet_();
    switch (event) {
      case kAxles:
        n = Axle_Count(w.axles);
        // Writes the limited count back into the field's variable, so a typed 0 becomes 1 and the
        // field, tables and lists agree.
        w.axles = n;
        for (int d = 0; d < 2; ++d) {
          Fill_Axle_List(elements[d].skew_axle, n);
          // Going from 5 axles to 3 leaves a chosen index of 4 without an entry in the shortened
          // list, so it moves to 2, the new last axle.
          if (w.loads.skew_axle[d] > n - 1) w.loads.skew_axle[d] = n - 1;
          if (w.loads.skew_axle[d] < 0) w.loads.skew_axle[d] = 0;
        }
        fit_tables();
        set_activity();
        break;
      case kTableChanged: fit_tables(); break;
      case kDynamicFactor:
        // Replaces a typed 0 at once, so the user sees the factor that will apply; Store makes the
        // same replacement when saving.
        if (w.dynamic_factor == 0.0) w.dynamic_factor = kDefaultDynamic;
        break;
      case kCopyRight:
      case kCopyLeft: {
        // Copying to the right takes direction 0 as the source and 1 as the target; copying to the
        // left does the reverse, hence 1 - from.
        const int from = event == kCopyRight ? 0 : 1;
        const Direction_Loads before = w.loads;
        Mirror_Direction(before, from, &w.loads, 1 - from, n);
        break;
      }
      case kSwap: {
        // The snapshot is essential here: the first call overwrites direction 1, and the second
        // still needs its former loads. Mirroring is its own inverse, so swapping twice restores
        // the first n entries.
        const Direction_Loads before = w.loads;
        Mirror_Direction(before, 0, &w.loads, 1, n);
        Mirror_Direction(before, 1, &w.loads, 0, n);
        break;
      }
      case kPermanentSwitch:
      case kBufferLeftSwitch:
      case kBufferRightSwitch:
      case kDirection1Switch:
      case kDirection2Switch: set_activity(); break;
      default: break;
    }
  } while (event != kOk && event != kCancel);
  // The sheet is closed on both ways out, ahead of the cancel test, so an early return cannot
  // leave it open.
  Undefine_Placed_Sheet(&g_place);
  if (event == kCancel) return 0;

  // 5. store
  Store(w, crane);
  // Set on every OK, even if no value was changed.
  record->recalc_needed = 1;
  return 1;
}
