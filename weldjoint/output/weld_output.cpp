#include "weldjoint/output/weld_output.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "common/oli/glyphs.h"
#include "common/oli/report_frame.h"
#include "common/steel/steel_grades.h"
#include "weldjoint/check/weld_check.h"
#include "weldjoint/drawing/connection_drawing.h"
#include "weldjoint/output/weld_header_page.h"

int Exceeded_Check_Count = 0;
int Unmade_Check_Count = 0;

namespace {

constexpr int kAllRound = 2;
constexpr int kCratersPresent = 1;

const char* const kTitle[kProfile_Kinds_27] = {
    "Geschweißter Anschluss I-Profil/Stirnplatte",    "Geschweißter Anschluss MSH-Profil/Stirnplatte",
    "Geschweißter Anschluss U-Profil/Stirnplatte",    "Geschweißter Anschluss T-Profil/Stirnplatte",
    "Geschweißter Anschluss Winkel/Stirnplatte",      "Geschweißter Anschluss Rundrohr/Stirnplatte",
    "Geschweißter Anschluss Flachstahl/Stirnplatte",  "Geschweißter Anschluss Rundstahl/Stirnplatte"};

// The member of the open kinds and the hollow section when it is not a rolled one but of given
// dimensions (the I of plates is the plate girder, "Blechträger").
const char* const kGivenMemberName[kProfile_Kinds_27] = {
    "Blechträger", "Allgemeines Hohlprofil", "Allgemeines U-Profil", "Allgemeines T-Profil",
    "Allgemeiner Winkel", "", "", ""};

bool Is_Kind(int kind) { return kind >= 0 && kind < kProfile_Kinds_27; }
bool Is_Open_Kind(int kind) { return kind >= kKind_I_27 && kind <= kKind_Angle_27; }

const char* Grade_Name(int grade) { return grade >= kGrade_User_27 ? "benutzerdef." : Get_Steel_Grade_Name(grade); }

// The relation of a utilisation to 1: "<" for at most 1, ">" above it and for no number, which
// counts as a check not met.
const char* Ratio_Sign(float utilisation) {
  if (utilisation <= 1.0f) return "<";
  ++Exceeded_Check_Count;
  // no number (a resistance of 0, say): that check could not be made at all
  if (!std::isfinite(utilisation)) ++Unmade_Check_Count;
  return ">";
}

// The largest of the six utilisations of the profile and of the welds; a utilisation that is no
// number is passed over.
float Largest_Utilisation(const Nachweis_Record_27& r) {
  float largest = 0.0f;
  for (float u : {r.util_sigma, r.util_tau, r.util_sigma_v, r.util_w_sigma, r.util_w_tau, r.util_w_v})
    if (u > largest) largest = u;
  return largest;
}

// The weld sizes of the data page: rows of three thicknesses (a_w1 ...), then rows of three
// lengths (l_w1 ...), `count` welds of the saved layout.
void Write_Weld_Sizes(FILE* file, const Weld_Layout_Block& saved, int count) {
  for (int first = 1; first <= count; first += 3) {
    fputs("    ", file);
    for (int k = first; k < first + 3 && k <= count; ++k)
      fprintf(file, " a╬\\w%d╬r = %4.1f mm%s", k, saved.aw[k], k < first + 2 && k < count ? "    " : "\n");
  }
  for (int first = 1; first <= count; first += 3) {
    fputs("    ", file);
    for (int k = first; k < first + 3 && k <= count; ++k)
      fprintf(file, " l╬\\w%d╬r = %5.1f mm%s", k, saved.lw[k], k < first + 2 && k < count ? "   " : "\n");
  }
}

// The number of single welds the data page lists for a kind.
int Single_Weld_Count(int kind) {
  switch (kind) {
    case kKind_I_27: return 8;
    case kKind_U_27: return 6;
    case kKind_T_27: return 5;
    case kKind_MSH_27:
    case kKind_Angle_27:
    case kKind_Flat_27: return 4;
    default: return 0;
  }
}

// A value for a field with `decimals` decimals: one that rounds to zero is shown as 0, not -0
// (the centroid, the axis angle and the points of a symmetric weld group come out as tiny
// negative numbers).
double Shown(double value, int decimals) {
  return std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
}

// A section value in a field of `width` with `decimals` decimals; a value below 1 gets as many
// decimals as it needs for three significant digits (the moment of inertia of a flat 20 x 4
// about its weak axis, 0.0107 cm⁴, is no 0.0), at most six.
struct Section_Text {
  char text[32];
};
Section_Text Section_Value(double value, int width, int decimals) {
  Section_Text out;
  const double size = std::fabs(value);
  if (size > 0.0 && size < 1.0 && std::isfinite(size))
    decimals = std::min(6, std::max(decimals, 2 - static_cast<int>(std::floor(std::log10(size)))));
  snprintf(out.text, sizeof out.text, "%*.*f", width, decimals, value);
  return out;
}

// The four point lines of the open kinds: σ_w,max, σ_w,min, τ_w,max and σ_vw,max, each with the
// symbol, the value and the point's y and z; the first two name the reference point.
struct Weld_Point_Lines {
  const char* line[4];
};
const Weld_Point_Lines kPoint_Lines_I = {
    {"   %s╬\\wmax╬r = %7.2f N/mm╬/2╬r     y = %5.2f cm    z = %5.2f cm         Koordinatenbezugspunkt:  \n",
     "   %s╬\\wmin╬r = %7.2f N/mm╬/2╬r     y = %5.2f cm    z = %5.2f cm         Mitte der Flanschoberseite\n",
     "   %s╬\\wmax╬r = %7.2f N/mm╬/2╬r     y = %5.2f cm    z = %5.2f cm\n",
     "   %s╬\\vwmax╬r = %7.2f N/mm╬/2╬r    y = %5.2f cm    z = %5.2f cm\n"}};
const Weld_Point_Lines kPoint_Lines_MSH = {
    {"   %s╬\\wmax╬r = %7.2f N/mm╬/2╬r    y = %5.1f cm    z = %5.1f cm          Koordinatenbezugspunkt:\n",
     "   %s╬\\wmin╬r = %7.2f N/mm╬/2╬r    y = %5.1f cm    z = %5.1f cm          Mitte der Rohroberseite\n",
     "   %s╬\\wmax╬r =  %7.2f N/mm╬/2╬r   y = %5.1f cm    z = %5.1f cm\n",
     "   %s╬\\vwmax╬r = %7.2f N/mm╬/2╬r   y = %5.1f cm    z = %5.1f cm\n"}};
const Weld_Point_Lines kPoint_Lines_U_Angle = {
    {"   %s╬\\wmax╬r = %7.1f N/mm╬/2╬r    y = %5.1f cm    z = %5.1f cm           Koordinatenbezugspunkt:\n",
     "   %s╬\\wmin╬r = %7.1f N/mm╬/2╬r    y = %5.1f cm    z = %5.1f cm           Profileckpunkt links oben\n",
     "   %s╬\\wmax╬r = %7.1f N/mm╬/2╬r    y = %5.1f cm    z = %5.1f cm\n",
     "   %s╬\\vwmax╬r = %7.1f N/mm╬/2╬r   y = %5.1f cm    z = %5.1f cm\n"}};
const Weld_Point_Lines kPoint_Lines_T = {
    {kPoint_Lines_U_Angle.line[0],
     "   %s╬\\wmin╬r = %7.1f N/mm╬/2╬r    y = %5.1f cm    z = %5.1f cm           Mitte der Flanschoberseite\n",
     kPoint_Lines_U_Angle.line[2], kPoint_Lines_U_Angle.line[3]}};

// The stress block of the welds by kind; point coordinates measured from the reference point
// (the stored point plus the centroid of the weld group).
void Write_Weld_Stresses(FILE* file, const Nachweis_Record_27& r, int kind) {
  const char* s = kGlyphSigma;
  const char* t = kGlyphTau;
  const Weld_Point_Lines* lines = kind == kKind_I_27     ? &kPoint_Lines_I
                                  : kind == kKind_MSH_27 ? &kPoint_Lines_MSH
                                  : kind == kKind_T_27   ? &kPoint_Lines_T
                                  : kind == kKind_U_27 || kind == kKind_Angle_27 ? &kPoint_Lines_U_Angle
                                                                                  : nullptr;
  if (lines != nullptr) {
    const char* symbol[4] = {s, s, t, s};
    const double value[4] = {r.sigma_w_max, r.sigma_w_min, r.tau_w_max, r.sigma_vw_max};
    const double y[4] = {r.sigma_w_max_y, r.sigma_w_min_y, r.tau_w_max_y, r.sigma_vw_max_y};
    const double z[4] = {r.sigma_w_max_z, r.sigma_w_min_z, r.tau_w_max_z, r.sigma_vw_max_z};
    const int decimals = lines == &kPoint_Lines_I ? 2 : 1;  // of the coordinates
    for (int i = 0; i < 4; ++i) {
      fprintf(file, lines->line[i], symbol[i], value[i], Shown(y[i] + r.y_sw, decimals),
              Shown(z[i] + r.z_sw, decimals));
      // the torsion part of τ_w,max of a closed weld around an MSH
      if (i == 2 && kind == kKind_MSH_27 && r.layout.weld_arrangement == 2)
        fprintf(file, "   %s╬\\Tw╬r =    %7.2f N/mm╬/2╬r   (in %s╬\\wmax╬r enthalten)\n", t, r.tau_Tw, t);
    }
    return;
  }
  switch (kind) {
    case kKind_Tube_27:
      fprintf(file, "   %s╬\\w,max╬r = %7.2f N/mm╬/2╬r     %s╬\\w,min╬r = %7.2f N/mm╬/2╬r     %s╬\\w╬r = %7.2f N/mm╬/2╬r     %s╬\\Tw╬r = %7.2f N/mm╬/2╬r\n   %s╬\\w,v╬r = %7.2f N/mm╬/2╬r \n",
              s, r.sigma_w_max, s, r.sigma_w_min, t, r.tau_w_max, t, r.tau_Tw, s, r.sigma_vw_max);
      return;
    case kKind_Flat_27:
      fprintf(file, "   %s╬\\wmax╬r = %8.2f N/mm╬/2╬r    %s╬\\wmin╬r = %8.2f N/mm╬/2╬r   %s╬\\ywmax╬r = %8.2f N/mm╬/2╬r   \n   %s╬\\zwmax╬r = %8.2f N/mm╬/2╬r   %s╬\\Tw╬r = %8.2f N/mm╬/2╬r     %s╬\\w,v╬r = %8.2f N/mm╬/2╬r \n",
              s, r.sigma_w_max, s, r.sigma_w_min, t, r.tau_yw_max, t, r.tau_zw_max, t, r.tau_Tw, s, r.sigma_vw_max);
      return;
    case kKind_Round_27:
      fprintf(file, "   %s╬\\w,max╬r = %7.2f N/mm╬/2╬r    %s╬\\w,min╬r = %7.2f N/mm╬/2╬r   %s╬\\w╬r = %7.2f N/mm╬/2╬r   %s╬\\Tw╬r = %7.2f N/mm╬/2╬r\n   %s╬\\w,v╬r = %7.2f N/mm╬/2╬r \n",
              s, r.sigma_w_max, s, r.sigma_w_min, t, r.tau_w_max, t, r.tau_Tw, s, r.sigma_vw_max);
      return;
    default: return;
  }
}

// The weld-group values by kind.
void Write_Weld_Group(FILE* file, const Nachweis_Record_27& r, int kind, bool all_round) {
  if (Is_Open_Kind(kind)) {
    fprintf(file, "   A╬\\w╬r = %5.1f cm╬/2╬r      A╬\\%syw╬r = %5.1f cm╬/2╬r    A╬\\%szw╬r = %5.1f cm╬/2╬r\n", r.A_w,
            kGlyphTau, r.A_tau_yw, kGlyphTau, r.A_tau_zw);
    fprintf(file, "   %sl╬\\w╬r = %5.1f cm╬r      y╬\\sw╬r = %5.1f cm╬r      z╬\\sw╬r = %5.1f cm      %s = %5.1f╬/╬/╬/°╬r\n",
            kGlyphSum, r.sum_l_w, Shown(r.y_sw, 1), Shown(r.z_sw, 1), kGlyphAlpha,
            Shown(r.alpha_axes_w, 1));
    fprintf(file,
            kind == kKind_I_27
                ? "   I╬\\yw╬r = %7.1f cm╬/4╬r   I╬\\zw╬r = %7.1f cm╬/4╬r   I╬\\yzw╬r = %7.1f cm╬/4╬r  I╬\\%sw╬r = %7.1f cm╬/4╬r   I╬\\%sw╬r = %7.1f cm╬/4╬r\n"
                : "   I╬\\yw╬r = %6.1f cm╬/4╬r    I╬\\zw╬r = %6.1f cm╬/4╬r    I╬\\yzw╬r = %6.1f cm╬/4╬r   I╬\\%sw╬r = %6.1f cm╬/4╬r   I╬\\%sw╬r = %6.1f cm╬/4╬r\n",
            r.I_yw, r.I_zw, r.I_yzw, kGlyphEta, r.I_eta_w, kGlyphZeta, r.I_zeta_w);
    if (kind == kKind_MSH_27 && all_round)
      fprintf(file, "   I╬\\Tw╬r = %.1f cm╬/4╬r   W╬\\Tw╬r = %.1f cm╬/3╬r\n", r.I_Tw, r.W_Tw);
    return;
  }
  switch (kind) {
    case kKind_Tube_27:
      fprintf(file, "   A╬\\w╬r = %.1f cm╬/2╬r    I╬\\yw╬r = %.1f cm╬/4╬r    I╬\\zw╬r = %.1f cm╬/4╬r    I╬\\Tw╬r = %.1f cm╬/4╬r    W╬\\Tw╬r = %.1f cm╬/3╬r\n",
              r.A_w, r.I_yw, r.I_zw, r.I_Tw, r.W_Tw);
      return;
    case kKind_Round_27:
      fprintf(file, "   A╬\\w╬r = %.1f cm╬/2╬r    I╬\\yw╬r = %.1f cm╬/4╬r   I╬\\zw╬r = %.1f cm╬/4╬r   I╬\\Tw╬r = %.1f cm╬/4╬r   W╬\\Tw╬r = %.1f cm╬/3╬r\n",
              r.A_w, r.I_yw, r.I_zw, r.I_Tw, r.W_Tw);
      return;
    case kKind_Flat_27:
      // a negative modulus marks a weld group without one: the two moduli are left out
      fprintf(file, "   l╬\\w╬r = %5.1f cm╬r      A╬\\w╬r = %5.1f cm╬/2╬r     y╬\\w╬r = %5.1f cm      z╬\\w╬r = %5.1f cm\n   I╬\\yw╬r = %6.1f cm╬/4╬r   I╬\\zw╬r = %6.1f cm╬/4╬r",
              r.l_w, r.A_w, r.y_sw, r.z_sw, r.I_yw, r.I_zw);
      if (r.W_yw >= 0.0f && r.W_zw >= 0.0f)
        fprintf(file, "   W╬\\yw╬r = %6.1f cm╬/3╬r   W╬\\zw╬r = %6.1f cm╬/3╬r\n", r.W_yw, r.W_zw);
      else
        fputs("\n", file);
      if (all_round) fprintf(file, "   I╬\\Tw╬r = %6.1f cm╬/4╬r   W╬\\Tw╬r = %6.1f cm╬/3╬r\n", r.I_Tw, r.W_Tw);
      return;
    default: return;
  }
}

// The thickness warnings of the welds: the largest thickness reached, else the 0.7 t (0.7 d)
// limits of the end plate and of the kind's parts.
void Write_Thickness_Warnings(FILE* file, int kind) {
  const Weld_Check_Status_27& st = Weld_Check_Status;
  if (st.max_aw_reached == 1) {
    fputs("\n ╬b╬u Achtung, maximal  ausführbare Nahtdicke von 30mm erreicht! \n ╬b╬u  Lastabtrag nicht möglich!\n", file);
    return;
  }
  if (st.aw_limit_plate == 1) fputs("\n ╬b╬u  Zulässige Nahtdicke 0.7t überschritten! (Anschlussplatte)\n", file);
  switch (kind) {
    case kKind_MSH_27:
    case kKind_Tube_27: return;
    case kKind_Flat_27:
      if (st.aw_limit_profile == 1) fputs("\n ╬b╬u  Zulässige Nahtdicke 0.7t überschritten (Stahlprofil)!\n", file);
      return;
    case kKind_Round_27:
      if (st.aw_limit_profile == 1) fputs("\n ╬b╬u  Zulässige Nahtdicke 0.7d überschritten (Stahlprofil)!\n", file);
      return;
    default:
      if (st.aw_limit_profile == 1) fputs("\n ╬b╬u  Zulässige Nahtdicke 0.7t überschritten! (Flansch)\n", file);
      if (st.aw_limit_web == 1) fputs("\n ╬b╬u  Zulässige Nahtdicke 0.7t überschritten! (Steg)\n", file);
      return;
  }
}

}  // namespace

int Make_OLI_27(Nachweis_Record_27* record) { return Write_OLI_27(record); }

int Write_OLI_27(Nachweis_Record_27* record) {
  // 1.-2. the list and an error file of its own
  OLI_List_Files files;
  if (Open_OLI_List_Files(&files, 0) != 0) return 1;

  // 3. the check again, its error file also as the trace file
  const int status = Nachweis_27(record, files.error_file, files.error_file);

  // 4. header page
  const int kind = record->layout.profile_kind;
  OLI_Header_Weld header{};
  header.title = Is_Kind(kind) ? kTitle[kind] : "Geschweißter Anschluss";
  header.type_code = 27;
  header.sketch_width = 7.65f;
  header.sketch_height = 4.8f;
  header.y_position = 1.5f;
  header.grade_name = Grade_Name(record->grade_profile);
  header.weld_grade_name = Grade_Name(record->grade_weld);
  header.fy_steel = record->f_y;
  header.fy_weld = record->f_y_weld;
  header.alpha_w = record->alpha_w;
  header.gamma_M = record->gamma_M;
  header.profile_kind = kind + 1;
  header.rolled_flag = Rolled_Profile_Flag;
  header.user_data = record;
  header.data_page_writer = Write_OLI_Data_Page_27;
  header.table_flag = 1;

  // 5.-6. the results, or the problem report of a check that could not be made
  Exceeded_Check_Count = 0;
  Unmade_Check_Count = 0;
  if (Write_OLI_Header_Page_Weld(files.list, &header) != 0) {
    if (status != 0) Write_OLI_Problem_Report(files.list, files.error_file);
    else Write_OLI_Results_27(files.list, record);
  }

  // 7. end of the text
  fputs("#END_OF_TEXT\n", files.list);

  // 8. the scaled drawing appends its graphic block
  char name[sizeof record->layout.name];
  memcpy(name, record->layout.name, sizeof name);
  name[sizeof name - 1] = '\0';
  Drawing_OLI_File = files.list;
  Draw_Weld_Connection(record, 0, 0, 100, 100, 2, 0, 0, kind + 1, Rolled_Profile_Flag, name);
  Drawing_OLI_File = nullptr;

  // 9. the error file stays for the engineer
  return Close_OLI_List_Files(&files);
}

int Write_OLI_Data_Page_27(FILE* file, void* user_data) {
  const Nachweis_Record_27& r = *static_cast<const Nachweis_Record_27*>(user_data);
  const Weld_Layout_Block& layout = r.layout;
  const int kind = layout.profile_kind;
  const bool rolled = layout.rolled == 1;
  const bool all_round = layout.weld_arrangement == kAllRound;

  // 1. profile
  switch (kind) {
    case kKind_I_27:
      if (rolled) fprintf(file, "   ╬bProfil ╬r %s \n", r.profile_name);
      else fputs("   ╬bProfil ╬rBlechträger \n", file);
      break;
    case kKind_MSH_27:
    case kKind_U_27:
    case kKind_T_27:
    case kKind_Angle_27:
      // a member of given dimensions is named by its kind: only an I of plates is a plate girder
      if (rolled) fprintf(file, "   ╬bProfil ╬r %s \n\n", r.profile_name);
      else fprintf(file, "   ╬bProfil ╬r%s \n\n", kGivenMemberName[kind]);
      break;
    case kKind_Tube_27:
      if (rolled) fprintf(file, "   ╬bProfil ╬r %s \n", r.profile_name);
      else fputs("   ╬bProfil ╬rAllgemeines Rohrprofil\n", file);
      break;
    case kKind_Flat_27: fprintf(file, "   ╬bProfil ╬r Flachstahl %4.1f x %4.1f\n\n", r.dim_h, r.dim_tf); break;
    case kKind_Round_27: fputs("   ╬bProfil ╬rRundstahl \n", file); break;
    default: break;
  }

  // 2.-3. end plate, internal forces
  fprintf(file, "   ╬bStirnplatte/Anschlussfläche: \n     t╬\\p╬r = %4.1f mm\n", layout.plate_thickness);
  fputs(" ╬b  Schnittgrößen\n", file);

  // 4. normal force with the part a compressed all-round weld transfers by contact
  if (r.N_d < 0.0f && all_round)
    // in double precision: the product of two large single-precision inputs overflows a float
    fprintf(file, "     N = %5.1f kN (Kontaktabtrag %4.1f kN) \n", r.N_d,
            static_cast<double>(r.N_d) * r.contact_percent * 0.01);
  else
    fprintf(file, "     N = %5.1f kN (Kontaktabtrag 0.0 kN) \n", r.N_d);

  // 5. shear forces and moments
  if (kind == kKind_Tube_27 || kind == kKind_Round_27) {
    fprintf(file, "     V╬\\z,d╬r = %5.1f kN   V╬\\y,d╬r = %5.1f kN   V╬\\,d╬r = %5.1f kN \n", r.Vz_d, r.Vy_d,
            std::sqrt(static_cast<double>(r.Vz_d) * r.Vz_d + static_cast<double>(r.Vy_d) * r.Vy_d));
    fprintf(file, "     M╬\\z,d╬r = %5.1f kNm  M╬\\y,d╬r = %5.1f kNm  M╬\\,d╬r = %5.1f kNm\n", r.Mz_d, r.My_d,
            std::sqrt(static_cast<double>(r.Mz_d) * r.Mz_d + static_cast<double>(r.My_d) * r.My_d));
    fprintf(file, "     M╬\\x,d╬r = %5.1f kNm\n", r.Mx_d);
  } else {
    const bool torsion = (kind == kKind_MSH_27 || kind == kKind_Flat_27) && all_round;
    fprintf(file, "     V╬\\z,d╬r = %6.2f kN   V╬\\y,d╬r = %6.2f kN\n", r.Vz_d, r.Vy_d);
    fprintf(file, "     M╬\\z,d╬r = %6.2f kNm  M╬\\y,d╬r = %6.2f kNm\n", r.Mz_d, r.My_d);
    fprintf(file, "     M╬\\x,d╬r = %6.2f kNm\n", torsion ? r.Mx_d : 0.0f);
  }

  // 6. end craters
  fputs(layout.end_craters == kCratersPresent ? " ╬b  Schweißnahtabmessungen (Endkrater vorhanden)\n"
                                              : " ╬b  Schweißnahtabmessungen (keine Endkrater vorhanden)\n",
        file);

  // 7. weld sizes: the all-round thickness (with the weld length of tube and round steel), or
  // the single welds of the saved layout
  if (kind == kKind_Tube_27 || kind == kKind_Round_27) {
    fprintf(file, "     umlaufende Kehlnaht mit a╬\\w╬r = %5.1f mm\n", r.aw);
    fprintf(file, "     l╬\\w╬r = %5.1f mm\n", r.l_w);
  } else if (all_round) {
    fprintf(file, "     umlaufende Kehlnaht mit a╬\\w╬r = %5.1f mm\n", r.aw);
  } else {
    Write_Weld_Sizes(file, r.layout_saved, Single_Weld_Count(kind));
  }
  return ferror(file) != 0 ? 1 : 0;
}

void Write_OLI_Results_27(FILE* file, const Nachweis_Record_27* record) {
  if (file == nullptr) return;
  Write_OLI_Profile_Results_27(file, record);
  Write_OLI_Weld_Results_27(file, record);
}

int Write_OLI_Profile_Results_27(FILE* file, const Nachweis_Record_27* record) {
  const Nachweis_Record_27& r = *record;
  const Weld_Layout_Block& l = r.layout;
  const int kind = l.profile_kind;

  // 1.-2. headings
  fputs(" ╬b╬uStahlprofil\n", file);
  if (kind == kKind_Tube_27) fputs(" ╬bAbmessungen und Querschnittswerte (dickwandig)\n", file);
  else if (kind == kKind_Flat_27 || kind == kKind_Round_27) fputs(" ╬bAbmessungen und Querschnittswerte\n", file);
  else fputs(" ╬bAbmessungen und Querschnittswerte (dünnwandig)\n", file);

  // 3. dimensions, section values and moduli (those of the thin-walled kinds as magnitudes)
  const double W_y = std::fabs(r.W_y), W_y_bottom = std::fabs(r.W_y_bottom), W_z = std::fabs(r.W_z_neg);
  switch (kind) {
    case kKind_I_27:
      fprintf(file, "   h = %6.1f mm       b = %6.1f mm       t = %6.1f mm        s = %5.1f mm      r = %5.1f mm\n", l.h, l.b, l.tf, l.tw, l.r);
      fprintf(file, "   A = %s cm╬/2╬r      I╬\\y╬r = %s cm╬/4╬r   I╬\\z╬r = %s cm╬/4╬r    I╬\\T╬r = %s cm╬/4╬r\n", Section_Value(r.A, 6, 1).text, Section_Value(r.I_y, 8, 1).text, Section_Value(r.I_z, 8, 1).text, Section_Value(r.I_T, 6, 1).text);
      fprintf(file, "   W╬\\y╬r = %s cm╬/3╬r     W╬\\z╬r = %s cm╬/3\n", Section_Value(W_y, 6, 1).text, Section_Value(W_z, 6, 1).text);
      break;
    case kKind_MSH_27:
      fprintf(file, "   h = %6.1f mm        b = %6.1f mm         t╬r = %6.1f mm        s╬r = %6.1f mm\n", l.h, l.b, l.tf, l.tw);
      fprintf(file, "   A = %s cm╬/2╬r       I╬\\y╬r = %s cm╬/4╬r      I╬\\z╬r = %s cm╬/4╬r     I╬\\T╬r = %s cm╬/4╬r\n", Section_Value(r.A, 6, 1).text, Section_Value(r.I_y, 7, 1).text, Section_Value(r.I_z, 7, 1).text, Section_Value(r.I_T, 7, 1).text);
      fprintf(file, "   W╬\\y╬r = %s cm╬/3╬r      W╬\\z╬r = %s cm╬/3\n", Section_Value(W_y, 6, 1).text, Section_Value(W_z, 6, 1).text);
      break;
    case kKind_U_27:
      fprintf(file, "   h = %6.1f mm       b = %6.1f mm       t╬r = %6.1f mm         s╬r = %5.1f mm       r = %5.1f mm\n", l.h, l.b, l.tf, l.tw, l.r);
      fprintf(file, "   A = %s cm╬/2╬r      I╬\\y╬r = %s cm╬/4╬r   I╬\\z╬r = %s cm╬/4╬r     I╬\\T╬r = %s cm╬/4╬r\n", Section_Value(r.A, 6, 1).text, Section_Value(r.I_y, 8, 1).text, Section_Value(r.I_z, 8, 1).text, Section_Value(r.I_T, 6, 1).text);
      fprintf(file, "   W╬\\y╬r = %s cm╬/3╬r     W╬\\z╬r = %s cm╬/3\n ", Section_Value(W_y, 6, 1).text, Section_Value(W_z, 6, 1).text);
      break;
    case kKind_T_27:
      fprintf(file, "   h = %6.1f mm        b = %6.1f mm         t╬r = %6.1f mm         s╬r = %6.1f mm      r = %6.1f mm\n", l.h, l.b, l.tf, l.tw, l.r);
      fprintf(file, "   A = %s cm╬/2╬r       I╬\\y╬r = %s cm╬/4╬r     I╬\\z╬r = %s cm╬/4╬r     I╬\\T╬r = %s cm╬/4╬r\n", Section_Value(r.A, 6, 1).text, Section_Value(r.I_y, 8, 1).text, Section_Value(r.I_z, 8, 1).text, Section_Value(r.I_T, 6, 1).text);
      fprintf(file, "   W╬\\y╬r = %s cm╬/3╬r      W╬\\z╬r = %s cm╬/3╬r\n ╬r", Section_Value(W_y_bottom, 6, 1).text, Section_Value(W_z, 6, 1).text);
      break;
    case kKind_Angle_27:
      fprintf(file, "   h = %6.1f mm       b = %6.1f mm         t╬r = %6.1f mm         s╬r = %6.1f mm      r = %6.1f mm\n", l.h, l.b, l.tf, l.tw, l.r);
      fprintf(file, "   A = %s cm╬/2╬r      I╬\\y╬r = %s cm╬/4╬r     I╬\\z╬r = %s cm╬/4╬r     I╬\\T╬r = %s cm╬/4╬r\n", Section_Value(r.A, 6, 1).text, Section_Value(r.I_y, 8, 1).text, Section_Value(r.I_z, 8, 1).text, Section_Value(r.I_T, 6, 1).text);
      break;
    case kKind_Tube_27:
      fprintf(file, "   d = %6.1f mm      t = %6.1f mm\n", l.h, l.tw);
      fprintf(file, "   A = %s cm╬/2╬r     I╬\\y╬r = %s cm╬/4╬r    I╬\\z╬r = %s cm╬/4╬r    I╬\\T╬r = %s cm╬/4╬r\n", Section_Value(r.A, 6, 1).text, Section_Value(r.I_y, 7, 1).text, Section_Value(r.I_z, 7, 1).text, Section_Value(r.I_T, 6, 1).text);
      fprintf(file, "   W╬\\y╬r = %s cm╬/3╬r    W╬\\z╬r = %s cm╬/3╬r\n", Section_Value(r.W_y_closed_form, 6, 1).text, Section_Value(r.W_z, 6, 1).text);
      break;
    case kKind_Flat_27:
      fprintf(file, "   h = %5.1f mm       s = %5.1f mm\n", l.h, l.tf);
      fprintf(file, "   A = %s cm╬/2╬r      I╬\\y╬r = %s cm╬/4╬r    I╬\\z╬r = %s cm╬/4╬r    I╬\\T╬r = %s cm╬/4╬r\n", Section_Value(r.A, 5, 1).text, Section_Value(r.I_y, 6, 1).text, Section_Value(r.I_z, 6, 1).text, Section_Value(r.I_T, 5, 1).text);
      fprintf(file, "   W╬\\y╬r = %s cm╬/3╬r     W╬\\z╬r = %s cm╬/3╬r\n", Section_Value(r.W_y_closed_form, 5, 1).text, Section_Value(r.W_z, 5, 1).text);
      break;
    case kKind_Round_27:
      fprintf(file, "   d = %5.1f mm\n", l.h);
      fprintf(file, "   A = %s cm╬/2╬r    I╬\\y╬r = %s cm╬/4╬r   I╬\\z╬r = %s cm╬/4╬r    I╬\\T╬r = %s cm╬/4╬r\n", Section_Value(r.A, 6, 2).text, Section_Value(r.I_y, 7, 2).text, Section_Value(r.I_z, 7, 2).text, Section_Value(r.I_T, 6, 2).text);
      fprintf(file, "   W╬\\y╬r = %s cm╬/3╬r   W╬\\z╬r = %s cm╬/3\n ╬r", Section_Value(r.W_y_closed_form, 6, 2).text, Section_Value(r.W_z, 7, 2).text);
      break;
    default: break;
  }

  // 4. stresses
  const char* s = kGlyphSigma;
  fputs(" \n ╬bSpannungen\n", file);
  fprintf(file, "   %s╬\\max╬r = %5.1f N/mm╬/2╬r   %s╬\\min╬r = %5.1f N/mm╬/2╬r    %s╬\\max╬r = %5.1f N/mm╬/2╬r", s,
          r.sigma_max, s, r.sigma_min, kGlyphTau, r.tau_max);
  fprintf(file, "   %s╬\\v╬r = %5.1f N/mm╬/2╬r\n", s, r.sigma_v);

  // 5.-6. design strengths and the three utilisations on one line
  fprintf(file, " \n ╬bAusnutzung    ╬r(%s╬\\R,d╬r = %5.1f N/mm╬/2╬r   %s╬\\R,d╬r = %5.1f N/mm╬/2╬r)\n", s, r.sigma_R_d,
          kGlyphTau, r.tau_R_d);
  fprintf(file, "   %s/%s╬\\R,d╬r = %5.2f  %s  1╬r", s, s, r.util_sigma, Ratio_Sign(r.util_sigma));
  fprintf(file, "              %s/%s╬\\R,d╬r = %5.2f  %s  1╬r", kGlyphTau, kGlyphTau, r.util_tau, Ratio_Sign(r.util_tau));
  fprintf(file, "              %s╬\\v╬r/%s╬\\R,d╬r = %5.2f  %s  1╬r\n", s, s, r.util_sigma_v, Ratio_Sign(r.util_sigma_v));
  return 0;
}

void Write_OLI_Weld_Results_27(FILE* file, const Nachweis_Record_27* record) {
  const Nachweis_Record_27& r = *record;
  const Weld_Check_Status_27& st = Weld_Check_Status;
  const int kind = r.layout.profile_kind;

  // 1.-3. heading and the weld group
  fputs(" \n ╬b╬uSchweißnähte╬r\n", file);
  fputs(r.layout.end_craters == kCratersPresent ? " ╬bQuerschnittswerte (mit Endkraterabzug)╬r\n" : " ╬bQuerschnittswerte╬r\n", file);
  Write_Weld_Group(file, r, kind, r.layout.weld_arrangement == kAllRound);

  // 8. a serious input error: the results are not usable, nothing else follows
  if (st.input_error > 0) {
    fputs("\n ╬b╬u  Achtung, schwerer Eingabefehler! \n ╬b╬u  Ergebnisse nicht brauchbar!\n", file);
    if (st.no_weld_for_vz == 1) fputs("\n ╬b╬u  Es gibt keine nutzbaren Schweißnähte zur Aufnahme der Querkraft Vz,d!\n", file);
    if (st.no_weld_for_vy == 1) fputs("\n ╬b╬u  Es gibt keine nutzbaren Schweißnähte zur Aufnahme der Querkraft Vy,d!\n", file);
    return;
  }

  // 5. stresses
  fputs(" \n ╬bSchweißnaht-Spannungen\n", file);
  Write_Weld_Stresses(file, r, kind);

  // 6. utilisations on one line
  const char* s = kGlyphSigma;
  fprintf(file, " \n ╬bAusnutzung   ╬r(%s╬\\w╬r = %4.2f     %s╬\\w,R,d╬r = %5.1f N/mm╬/2╬r)\n", kGlyphAlpha, r.alpha_w, s,
          r.sigma_w_R_d);
  fprintf(file, "   %s╬\\w╬r/%s╬\\w,R,d╬r = %5.2f  %s  1╬r", s, s, r.util_w_sigma, Ratio_Sign(r.util_w_sigma));
  fprintf(file, "            %s╬\\w╬r/%s╬\\w,R,d╬r = %5.2f  %s  1╬r", kGlyphTau, s, r.util_w_tau, Ratio_Sign(r.util_w_tau));
  fprintf(file, "           %s╬\\w,v╬r/%s╬\\w,R,d╬r = %5.2f  %s  1╬r\n", s, s, r.util_w_v, Ratio_Sign(r.util_w_v));

  // 7. thickness warnings
  Write_Thickness_Warnings(file, kind);

  // 9. verdict: a check that could not be made (no number) says so, one that was made and
  //    exceeded its resistance says that it failed; either is closed by the failed verdict with
  //    the largest utilisation. All met without a warning: the success line; a warning alone
  //    gives none.
  if (Exceeded_Check_Count != 0) {
    if (Unmade_Check_Count != 0)
      fputs("\n ╬b╬u  Achtung, einzelne Nachweise konnten nicht geführt werden!\n", file);
    if (Exceeded_Check_Count > Unmade_Check_Count)
      fputs("\n ╬b╬u  Achtung, einzelne Nachweise sind nicht erfüllt!\n", file);
    Write_OLI_Failed_Verdict(file, Largest_Utilisation(r));
  } else if (st.any_warning == 0)
    fputs("\n ╬bAlle erforderlichen Spannungsnachweise wurden erfolgreich geführt!╬r\n", file);
}
