// The soil parameters and the sliding and bearing-capacity options of the footing, with their
// setters.
#include <initializer_list>

#include "colbase/foundation/soil_dialogs.h"

#include <math.h>
#include <stdio.h>

#include "colbase/foundation/foundation_checks.h"
#include "colbase/foundation/foundation_sheet.h"
#include "colbase/frame/helpers/frame_state.h"
#include "platform/zorbwin/zorbwin.h"

namespace {

constexpr double kZero = 0.00001;
bool Not_Zero(double value) { return fabs(value) >= kZero; }

// --- "BODENPARAMETER" ----------------------------------------------------------------------------

constexpr int kId_T_f = 31, kId_Gamma_1 = 32, kId_Phi = 54, kId_C = 42, kId_Gamma_2 = 48, kId_Delta = 86;
constexpr int kId_T_w = 79, kId_K_pgh = 65, kId_K_pch = 61, kId_Tf_Is_D = 55, kId_Calculate = 80;

Sheet_Place g_soil_place;

// Whether the earth-pressure shares of the bearing and of the sliding check count.
bool Bearing_Share_Counts(const Foundation_Option_Part& o) {
  return o.stability_checks != 0 && Not_Zero(o.bearing_earth_share);
}
bool Sliding_Share_Counts(const Foundation_Option_Part& o) {
  return o.sliding_check != 0 && Not_Zero(o.sliding_earth_share);
}

// A label and its unit on the soil sheet.
void Row(int x0, int y0, int y, const char* label, const char* unit) {
  Sheet_Text(x0, y0, 21, y, label, kText_Symbol);
  Sheet_Text(x0, y0, 109, y + 1, unit, kText_Symbol);
}

// --- "Gleiten" and "GRUNDBRUCH" ------------------------------------------------------------------

constexpr int kId_Sliding_Case = 7, kId_Eta_g = 10, kId_Cohesion = 11, kId_Sliding_Share = 17;
constexpr int kId_Sliding_Soil = 18;
constexpr double kSliding_Factors[3] = {1.5, 1.35, 1.2};

constexpr int kId_Bearing_Case = 38, kId_Eta_r = 39, kId_Eta_c = 40, kId_Eta_p = 41, kId_Bearing_Share = 57;
constexpr int kId_Bearing_Soil = 54, kId_Bearing_Moments = 56;
constexpr double kBearing_Factors[3][3] = {{1.25, 2.0, 2.0}, {1.15, 1.5, 1.5}, {1.1, 1.3, 1.3}};
constexpr int kBearing_Chosen = 3;  // "-": the factors as entered

Sheet_Place g_sliding_place;
Sheet_Place g_bearing_place;

bool Near(double a, double b) { return fabs(a - b) < kZero; }

// Redraws an element whose bound value the dialog changed.
void Refresh(int handle) { Change_Activity_PS_(handle, 1); }

}  // namespace

int Set_Soil_Parameters(Foundation_Material_Part* material, double t_f, double gamma_1, double phi, double c,
                        double gamma_2, double t_w, double delta, double K_pgh, double K_pch) {
  // 1. store into a copy, normalised
  Foundation_Material_Part m = *material;
  m.t_f = fabs(t_f);
  m.gamma_1 = fabs(gamma_1);
  m.phi = fabs(phi);
  m.c = fabs(c);
  m.gamma_2 = fabs(gamma_2);
  m.t_w = t_w;
  m.delta = -fabs(delta);
  m.K_pgh = fabs(K_pgh);
  m.K_pch = fabs(K_pch);
  // 2. check, first failure wins
  if (m.phi > 45.0) {
    PrintMessage_("Fehler: Reibungswinkel zu groß");
    return 0;
  }
  if (fabs(m.phi) < kZero && fabs(m.c) < kZero) {
    char text[80];
    snprintf(text, sizeof text, "Fehler: Entweder %s2 oder c2 muß größer Null sein !", "┌");
    PrintMessage_(text);
    return 0;
  }
  *material = m;
  return 1;
}

int Edit_Soil_Parameters(int, Foundation_Material_Part* material, Foundation_Geometry_Part geometry,
                         Foundation_Load_Part, Foundation_Option_Part options) {
  // 1. working values
  const Foundation_Material_Part& m = *material;
  double t_f = m.t_f, gamma_1 = m.gamma_1, phi = m.phi, c = m.c, gamma_2 = m.gamma_2, delta = m.delta;
  double t_w = m.t_w, K_pgh = m.K_pgh, K_pch = m.K_pch;

  // 2. the sheet
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_soil_place, 452, 294, "BODENPARAMETER", &x0, &y0, 14, 0, kKeep_Place);
  Sheet_Text(x0, y0, 12, 50, "oberhalb UK Fundament", kText_Subscript);
  Row(x0, y0, 65, "t╬\\f╬r", "m");
  Row(x0, y0, 86, "└╬\\1╬r", "kN/m·");
  Sheet_Text(x0, y0, 12, 110, "unterhalb UK Fundament", kText_Subscript);
  Row(x0, y0, 126, "┌", "Grad");
  Row(x0, y0, 147, "c", "kN/m²");
  Row(x0, y0, 168, "└╬\\2╬r", "kN/m·");
  Sheet_Text(x0, y0, 13, 193, "Sohl-/Wandreibungswinkel", kText_Subscript);
  Row(x0, y0, 208, "¢", "Grad");
  Sheet_Text(x0, y0, 12, 230, "Grundwasserspiegel", kText_Subscript);
  Row(x0, y0, 247, "t╬\\w╬r", "m");
  Sheet_Text(x0, y0, 178, 206, "Erdwiderstandsbeiwerte", kText_Subscript);
  Sheet_Text(x0, y0, 216, 226, "K╬\\pgh╬r", kText_Symbol);
  Sheet_Text(x0, y0, 216, 247, "K╬\\pch╬r", kText_Symbol);
  const int f_t_f = Add_Float_to_PS_(x0 + 47, y0 + 53, 5, "%5.2f", 1, kId_T_f, &t_f);
  Add_Float_to_PS_(x0 + 47, y0 + 74, 5, "%5.1f", 1, kId_Gamma_1, &gamma_1);
  const int f_phi = Add_Float_to_PS_(x0 + 47, y0 + 114, 5, "%5.1f", 1, kId_Phi, &phi);
  const int f_c = Add_Float_to_PS_(x0 + 47, y0 + 135, 5, "%5.1f", 1, kId_C, &c);
  const int f_gamma_2 = Add_Float_to_PS_(x0 + 47, y0 + 156, 5, "%5.1f", 1, kId_Gamma_2, &gamma_2);
  const int f_delta = Add_Float_to_PS_(x0 + 47, y0 + 196, 5, "%5.1f", 1, kId_Delta, &delta);
  const int f_t_w = Add_Float_to_PS_(x0 + 47, y0 + 235, 5, "%5.2f", 1, kId_T_w, &t_w);
  const int f_K_pgh = Add_Float_to_PS_(x0 + 247, y0 + 214, 5, "%5.2f", 1, kId_K_pgh, &K_pgh);
  const int f_K_pch = Add_Float_to_PS_(x0 + 247, y0 + 235, 5, "%5.2f", 1, kId_K_pch, &K_pch);
  const int tf_is_d = Add_Single_Button_to_PS_(x0 + 122, y0 + 51, 1, kId_Tf_Is_D, "tf=d", nullptr, 0);
  Set_Comment_to_Button_PS_(tf_is_d, "Einbindetiefe gleich\nPlattenhöhe setzen");
  const int calculate = Add_Single_Button_to_PS_(x0 + 332, y0 + 218, 1, kId_Calculate, nullptr, nullptr, 0);
  Reset_Button_Frame_(calculate);
  Set_Comment_to_Button_PS_(calculate, "Berechne Kph und Kpc\nAbhängig von ┌ und ¢");
  Sheet_Cancel(x0, y0, 12, 266);
  Add_Help_to_PS_(x0 + 214, y0 + 267, "BODEN_VLN_041");
  Sheet_Ok(x0, y0, 414, 266);
  Draw_Funny_Area_to_PS_(1, x0 + 178, y0 + 44, x0 + 437, y0 + 190, 0);
  const int colours[7] = {-1, Frame_Colours[1], 0, Nearest_Color_Index_(179, 170, 75), _BLACK_CI,
                          Nearest_Color_Index_(121, 97, 75), 0};
  Set_RPC_Color_(colours);
  Draw_RPC_File_("Vln005bo.RPC", x0 + 188, y0 + 46);

  // 3. activity: the fields the switched-on checks need
  for (int field : {f_phi, f_c, f_gamma_2, f_delta, f_t_w, f_K_pgh, f_K_pch}) Change_Activity_PS_(field, -1);
  if (options.stability_checks != 0) {
    for (int field : {f_phi, f_c, f_gamma_2}) Change_Activity_PS_(field, 1);
    if (Not_Zero(options.bearing_earth_share))
      for (int field : {f_delta, f_K_pgh, f_K_pch}) Change_Activity_PS_(field, 1);
  }
  if (options.sliding_check != 0) {
    if (Not_Zero(options.sliding_earth_share))
      for (int field : {f_K_pgh, f_phi, f_delta}) Change_Activity_PS_(field, 1);
    Change_Activity_PS_(options.sliding_with_cohesion != 0 ? f_c : f_delta, 1);
  }
  Activate_Foundation_Sheet(x0, y0, 20, 274, 1);

  // 4. events
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case kId_Tf_Is_D:
        t_f = geometry.d;
        Refresh(f_t_f);
        break;
      case kId_Delta:
        delta = -fabs(delta);
        Change_Activity_PS_(f_delta, 1);
        break;
      case kId_Calculate:
        K_pgh = Calc_K_pgh(phi, delta);
        K_pch = Calc_K_pch(phi, delta);
        if (Bearing_Share_Counts(options) || Sliding_Share_Counts(options)) Change_Activity_PS_(f_K_pgh, 1);
        if (Bearing_Share_Counts(options)) Change_Activity_PS_(f_K_pch, 1);
        break;
      case kSheet_Ok:
        if (Set_Soil_Parameters(material, t_f, gamma_1, phi, c, gamma_2, t_w, delta, K_pgh, K_pch) == 1) {
          Undefine_Placed_Sheet(&g_soil_place);
          return 1;
        }
        break;
      case kSheet_Cancel:
        Undefine_Placed_Sheet(&g_soil_place);
        return 0;
      default:
        break;
    }
  }
}

int Set_Sliding_Options(Foundation_Option_Part* options, Foundation_Material_Part* material, int load_case,
                        double eta_g_required, int with_cohesion, double earth_share) {
  Foundation_Option_Part o = *options;
  const Foundation_Material_Part m = *material;
  o.sliding_load_case = load_case;
  o.eta_g_required = fabs(eta_g_required);
  o.sliding_with_cohesion = with_cohesion;
  o.sliding_earth_share = fabs(earth_share);
  if (o.sliding_earth_share > 0.50001) {
    PrintMessage_("Fehler: Ansatz fuer stützenden Erddruck > 0.50 !");
    return 0;
  }
  *options = o;
  *material = m;
  // Undrained without cohesion the base offers no resistance: stored as entered, but said.
  if (o.sliding_with_cohesion == 1 && !(m.c >= kNo_Cohesion))
    PrintMessage_("Hinweis: Porenwasserüberdruck mit c_u = 0: kein Sohlwiderstand,\n"
                  "der Gleitsicherheitsnachweis ist so nicht führbar (c_u unter Bodenparameter angeben\n"
                  "oder Porenwasserüberdruck abschalten) !");
  return 1;
}

void Edit_Sliding_Options(int kind, Foundation_Option_Part* options, Foundation_Material_Part* material,
                          Foundation_Geometry_Part geometry, Foundation_Load_Part loads) {
  // 1. working values
  int load_case = options->sliding_load_case, with_cohesion = options->sliding_with_cohesion;
  double eta = options->eta_g_required, share = options->sliding_earth_share;

  // 2. the sheet
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_sliding_place, 200, 224, "Gleiten", &x0, &y0, 10, 0, kKeep_Place);
  Sheet_Text(x0, y0, 9, 48, "Erforderliche Sicherheit", kText_Subscript);
  Sheet_Text(x0, y0, 17, 67, "LF", kText_Symbol);
  Sheet_Text(x0, y0, 95, 67, "┴╬\\erf╬r", kText_Symbol);
  Sheet_Text(x0, y0, 9, 95, "Porenwasserüberdruck", kText_Symbol);
  Sheet_Text(x0, y0, 9, 118, "stützender Erddruck", kText_Subscript);
  Sheet_Text(x0, y0, 19, 139, "Ep' = Ep *", kText_Symbol);
  Sheet_Text(x0, y0, 9, 177, "Bodenparameter", kText_Symbol);
  const int list = Add_Stringlist_to_PS_(x0 + 36, y0 + 54, 1, kId_Sliding_Case, 1, 1, 3, &load_case);
  for (const char* entry : {"1              ", "2              ", "3              "})
    Fill_Stringlist_of_PS_(list, 0, entry);
  const int field = Add_Float_to_PS_(x0 + 125, y0 + 54, 5, "%5.2f", 1, kId_Eta_g, &eta);
  Sheet_Yes_No(x0, y0, 174, 84, kId_Cohesion, &with_cohesion);
  const int share_field = Add_Float_to_PS_(x0 + 102, y0 + 126, 4, "%0.2f", 1, kId_Sliding_Share, &share);
  Add_SingleStep_to_Float_(share_field, -0.00001, 0.01, 0.50001);
  Sheet_More(x0, y0, 167, 163, kId_Sliding_Soil);
  Sheet_Cancel(x0, y0, 9, 196);
  Add_Help_to_PS_(x0 + 89, y0 + 197, "GLEITEN_VLN_041");
  Sheet_Ok(x0, y0, 167, 196);
  Activate_Foundation_Sheet(x0, y0, 17, 204, 0);

  // 3. events
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case kId_Sliding_Case:
        if (load_case >= 0 && load_case < 3) eta = kSliding_Factors[load_case];
        Refresh(field);
        break;
      case kId_Eta_g:
        load_case = 3;
        for (int k = 2; k >= 0; --k)
          if (Near(eta, kSliding_Factors[k])) load_case = k;
        Refresh(list);
        break;
      case kId_Sliding_Soil: {
        // the soil fields follow this dialog's current choices; the record keeps its options
        Foundation_Option_Part current = *options;
        current.sliding_with_cohesion = with_cohesion;
        current.sliding_earth_share = share;
        Edit_Soil_Parameters(kind, material, geometry, loads, current);
        break;
      }
      case kSheet_Ok:
        if (Set_Sliding_Options(options, material, load_case, eta, with_cohesion, share) == 1) {
          Undefine_Placed_Sheet(&g_sliding_place);
          return;
        }
        break;
      case kSheet_Cancel:
        Undefine_Placed_Sheet(&g_sliding_place);
        return;
      default:
        break;
    }
  }
}

int Set_Bearing_Capacity_Options(Foundation_Option_Part* options, double percent) {
  Foundation_Option_Part o = *options;
  o.bearing_earth_share = fabs(percent);
  if (o.bearing_earth_share > 100.0) {
    PrintMessage_("Fehler: Ansatz für Erdwiderstand maximal 100%% !");
    return 0;
  }
  *options = o;
  return 1;
}

int Edit_Bearing_Capacity_Options(int kind, Foundation_Option_Part* options, Foundation_Material_Part* material,
                                  Foundation_Geometry_Part geometry, Foundation_Load_Part* loads) {
  // 1. working values
  const Foundation_Option_Part& o = *options;
  int by_soil_pressure = o.bearing_by_soil_pressure, reference = o.bearing_reference;
  int load_case = o.bearing_load_case, inclination = o.din_v_4017_inclination;
  double eta_r = o.eta_r, eta_c = o.eta_c, eta_p = o.eta_p_required, percent = o.bearing_earth_share;

  // 2. the sheet
  int x0 = 0, y0 = 0;
  Define_Placed_Sheet(&g_bearing_place, 211, 388, "   GRUNDBRUCH", &x0, &y0, 15, 0, kKeep_Place);
  Sheet_Text(x0, y0, 11, 47, "Nachweisführung", kText_Subscript);
  Sheet_Text(x0, y0, 18, 61, "Abhängig vom", kText_Symbol);
  Sheet_Text(x0, y0, 18, 75, "Sohldrucknachweis", kText_Symbol);
  Sheet_Text(x0, y0, 11, 97, "Bezugsgröße", kText_Subscript);
  Sheet_Text(x0, y0, 11, 141, "Erforderliche Sicherheit", kText_Subscript);
  Sheet_Text(x0, y0, 21, 159, "LF", kText_Symbol);
  Sheet_Text(x0, y0, 121, 158, "┴╬\\r╬r", kText_Symbol);
  Sheet_Text(x0, y0, 121, 180, "┴╬\\c╬r", kText_Symbol);
  Sheet_Text(x0, y0, 121, 202, "┴╬\\p╬r", kText_Symbol);
  Sheet_Text(x0, y0, 13, 229, "Lastneigungsbeiwerte", kText_Subscript);
  Sheet_Text(x0, y0, 22, 245, "nach DIN V 4017-100", kText_Symbol);
  Sheet_Text(x0, y0, 13, 267, "Erdwiderstand", kText_Subscript);
  Sheet_Text(x0, y0, 22, 282, "ansetzen mit", kText_Symbol);
  Sheet_Text(x0, y0, 186, 282, "%", kText_Symbol);
  Sheet_Text(x0, y0, 13, 312, "Bodenparameter", kText_Subscript);
  Sheet_Yes_No(x0, y0, 184, 55, 0, &by_soil_pressure);
  const int reference_list = Add_Stringlist_to_PS_(x0 + 21, y0 + 102, 1, 0, 15, 1, 3, &reference);
  for (const char* entry : {"optimale       ", "Last           ", "Scherbeiwerte  "})
    Fill_Stringlist_of_PS_(reference_list, 0, entry);
  const int list = Add_Stringlist_to_PS_(x0 + 41, y0 + 146, 1, kId_Bearing_Case, 1, 1, 4, &load_case);
  for (const char* entry : {"1              ", "2              ", "3              ", "-              "})
    Fill_Stringlist_of_PS_(list, 0, entry);
  const int f_r = Add_Float_to_PS_(x0 + 143, y0 + 146, 5, "%5.2f", 1, kId_Eta_r, &eta_r);
  const int f_c = Add_Float_to_PS_(x0 + 143, y0 + 168, 5, "%5.2f", 1, kId_Eta_c, &eta_c);
  const int f_p = Add_Float_to_PS_(x0 + 143, y0 + 190, 5, "%5.2f", 1, kId_Eta_p, &eta_p);
  Sheet_Yes_No(x0, y0, 184, 234, 0, &inclination);
  const int share_field = Add_Float_to_PS_(x0 + 127, y0 + 269, 3, "%3.0f", 1, kId_Bearing_Share, &percent);
  Add_SingleStep_to_Float_(share_field, 0.0, 1.0, 100.0);
  const int soil = Sheet_More(x0, y0, 176, 298, kId_Bearing_Soil);
  Set_Comment_to_Button_PS_(soil, "Wichte, Scherparameter");
  const int moments = Sheet_More(x0, y0, 176, 326, kId_Bearing_Moments);
  Set_Comment_to_Button_PS_(moments, "Momentenateile TH.I.O.\nfestlegen");
  Sheet_Cancel(x0, y0, 10, 359);
  Add_Help_to_PS_(x0 + 94, y0 + 360, "GRUNDBR_VLN_041");
  Sheet_Ok(x0, y0, 176, 359);
  Change_Activity_PS_(moments, 0);
  Activate_Foundation_Sheet(x0, y0, 18, 367, 0);

  // 3. events
  for (;;) {
    switch (Edit_Prop_Sheet_()) {
      case kId_Bearing_Case:
        if (load_case >= 0 && load_case < kBearing_Chosen) {
          eta_r = kBearing_Factors[load_case][0];
          eta_c = kBearing_Factors[load_case][1];
          eta_p = kBearing_Factors[load_case][2];
        }
        for (int field : {f_r, f_c, f_p}) Refresh(field);
        break;
      case kId_Eta_r:
      case kId_Eta_c:
      case kId_Eta_p:
        load_case = kBearing_Chosen;
        for (int k = 0; k < kBearing_Chosen && load_case == kBearing_Chosen; ++k)
          if (Near(eta_r, kBearing_Factors[k][0]) && Near(eta_c, kBearing_Factors[k][1]) &&
              Near(eta_p, kBearing_Factors[k][2]))
            load_case = k;
        Refresh(list);
        break;
      case kId_Bearing_Soil: {
        // the soil fields follow the percentage as now entered; the record keeps its option
        Foundation_Option_Part current = *options;
        current.bearing_earth_share = percent;
        Edit_Soil_Parameters(kind, material, geometry, *loads, current);
        break;
      }
      case kId_Bearing_Moments:
        Edit_First_Order_Moments(kind, loads, geometry);
        break;
      case kSheet_Ok: {
        Foundation_Option_Part& r = *options;
        r.bearing_load_case = load_case;
        r.eta_r = fabs(eta_r);
        r.eta_c = fabs(eta_c);
        r.eta_p_required = fabs(eta_p);
        r.bearing_reference = reference;
        r.din_v_4017_inclination = inclination;
        r.bearing_by_soil_pressure = by_soil_pressure;
        if (Set_Bearing_Capacity_Options(options, percent) == 1) {
          Undefine_Placed_Sheet(&g_bearing_place);
          return 1;
        }
        break;
      }
      case kSheet_Cancel:
        Undefine_Placed_Sheet(&g_bearing_place);
        return 0;
      default:
        break;
    }
  }
}
