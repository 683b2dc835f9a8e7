#include "weldjoint/drawing/connection_drawing.h"

FILE* Drawing_OLI_File = nullptr;

// Placeholder until the drawing of the profile kinds is built: draws nothing.
void Draw_Weld_Connection(Nachweis_Record_27*, int, int, int, int, int, int, int, int, int,
                          const char*) {}
