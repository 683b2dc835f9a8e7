// The mesh of the rectangular base plate: ndx x ndy equal rectangles dx x dy, the origin in a
// plate corner. Node k = i (ndy + 1) + j at (i dx, j dy), i = 0..ndx along x, j = 0..ndy along y;
// element e = (i - 1) ndy + (j - 1) for i = 1..ndx, j = 1..ndy with the corner nodes n, n+ndy+1,
// n+ndy+2, n+1 (n = (i-1)(ndy+1) + (j-1)): counter-clockwise from the corner with the smallest x
// and y, so that corners 1 and 3 span the element's box.
#pragma once

// Writes x, y of the (ndx+1)(ndy+1) nodes into coordinates and the 4 corners of the ndx ndy
// elements into corners.
void Build_Plate_Mesh(int ndx, int ndy, double dx, double dy, double coordinates[], int corners[]);
