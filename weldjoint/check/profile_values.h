// Outline dimensions and classic section values of the member for the weld check: a rolled
// profile read by name from the profile database, or a welded I section (plate girder) from its
// plate dimensions, and the static moments of an I section.
#pragma once

// The values of a rolled profile or a plate girder (cm-based: cm², cm³, cm⁴).
struct Plate_Girder_Values_27 {
  double A, I_y, I_z, I_T, W_y_top, W_y_bottom, W_z, S_y, S_z, S_flange, S_root;
};

// Reads the profile `name` from DATA/PROFIL. expected_type 'D' double-T, 'L' angle, ' ' any.
// Found and accepted: 1, name (at least 16 characters) rewritten as the upper-case key padded to
// 15 characters, h, b, t_f, t_w, r in mm and A, I_y, I_z, I_T, W_y, W_z (values 4, 9, 10, 23,
// 14, 19) in *values. Otherwise 0 after a message box, with every output untouched.
int Read_Rolled_Profile_27(char expected_type, char* name, double* h, double* b, double* t_f,
                           double* t_w, double* r, Plate_Girder_Values_27* values);

// Section values of a welded I section: top flange b1 x t1, bottom flange b2 x t2, web h_w x t_w
// between them (mm). A zero area gives the centroid at the top flange, a zero flange width no
// W_z (0) and a zero height no W_y (0), so no value is ever infinite.
void Calc_Plate_Girder_Values(double b1, double b2, double h_w, double t1, double t2, double t_w,
                              Plate_Girder_Values_27* out);

// Static moment of an I section (mm in, cm³ out) by selector: 1 S_y of the half section with
// two root fillets of radius r, 2 S of one flange, 3 S at the root, any other S_z.
double Calc_I_Static_Moment(int selector, double b1, double b2, double h_w, double t1, double t2,
                            double t_w, double r);
