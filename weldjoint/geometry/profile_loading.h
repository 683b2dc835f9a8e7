// Rolled sections for the geometry dialog: a section taken from the profile database by name or
// through the host's profile manager, checked against the family the dialog expects.
#pragma once

// Looks the name up in DATA/PROFIL (upper case, 15 characters compared) and checks the record
// against the profile series letter. On success the name becomes its search form (upper case,
// blank-padded to 15 characters), the outputs are set in mm and the result is 1; otherwise a
// message box tells why, nothing is changed and the result is 0. Outputs: h height, b width,
// t flange thickness, s web thickness, r root radius, and the database values 32 and 33.
int Load_Profile_By_Type(char letter, char* name, double* h, double* b, double* t, double* s, double* r,
                         double* value_32, double* value_33);
// Asks the profile manager for a name and loads it as Load_Profile_By_Type does. 1 when a name
// came back and was accepted (name then holds its search form), else 0 with name unchanged.
int Choose_Profile_From_Manager(char letter, char* name, double* h, double* b, double* t, double* s,
                                double* r, double* value_32, double* value_33);
