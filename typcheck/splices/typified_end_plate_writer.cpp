#include "typcheck/splices/typified_end_plate_writer.h"

#include "common/frame/file_names.h"
#include "common/oli/glyphs.h"

namespace {
constexpr double kToMm = 10.0;
}  // namespace

int Write_OLI_Endplate_Connection_23(FILE* oli, const Nachweis_Record_23* record) {
  if (oli == nullptr) return 0;
  const Results_Part_23& r = record->results;

  // 1. the plate on the secondary beam's web
  fputs(" ╬bAnschluss QT - Stirnplatte\n", oli);
  fprintf(oli, " ╬r  Stegdicke QT: t╬\\s╬r = %4.1f mm\n", r.s_QT * kToMm);
  fprintf(oli, "   Doppelkehlnaht a╬\\w╬r = %.0f mm   l╬\\w╬r = h╬\\p╬r = %.0f mm\n", r.a_w, r.h_p);
  fprintf(oli, "   %s %s╬\\w╬r = %.2f %s %s╬\\w,R,d╬r = %.2f kN/cm╬/2╬r", kGlyphArrow, kGlyphTau,
          r.sigma_w, Get_Relation_Sign_LE(r.sigma_w, r.sigma_w_R_d), kGlyphSigma, r.sigma_w_R_d);

  // 2. the plate on the main beam's web
  fputs(" \n\n ╬bAnschluss Stirnplatte - HT\n", oli);
  fprintf(oli, " ╬r  Stegdicke HT: t╬\\s╬r = %4.1f mm\n", r.s_HT * kToMm);
  fprintf(oli, "   Schraubenanzahl 2x%d-Schrauben mit\n", r.n);

  // 3. distances: e1, e2, the gauge e3 and, with several rows, the pitch
  if (r.n > 1) {
    const double pitch = (r.h_p - 2.0 * r.e1) / (r.n - 1);
    fprintf(oli, "   e╬\\1╬r = %.0f mm   e╬\\2╬r = %.0f mm   e╬\\3╬r = %.0f mm   e = %.0f mm\n",
            r.e1, r.w, r.a_r, pitch);
  } else {
    fprintf(oli, "   e╬\\1╬r = %.0f mm   e╬\\2╬r = %.0f mm   e╬\\3╬r = %.0f mm\n", 0.5 * r.h_p,
            r.w, r.a_r);
  }
  return 0;
}
