#include "colbase/plate/fem/plate_mesh.h"

void Build_Plate_Mesh(int ndx, int ndy, double dx, double dy, double coordinates[], int corners[]) {
  for (int i = 0; i <= ndx; ++i)
    for (int j = 0; j <= ndy; ++j) {
      const int k = i * (ndy + 1) + j;
      coordinates[2 * k] = i * dx;
      coordinates[2 * k + 1] = j * dy;
    }
  for (int i = 1; i <= ndx; ++i)
    for (int j = 1; j <= ndy; ++j) {
      const int e = (i - 1) * ndy + (j - 1);
      const int n = (i - 1) * (ndy + 1) + (j - 1);
      corners[4 * e] = n;
      corners[4 * e + 1] = n + ndy + 1;
      corners[4 * e + 2] = n + ndy + 2;
      corners[4 * e + 3] = n + 1;
    }
}
