#include "pictures/colour.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace qm {

namespace {

// The sRGB to Lab transform, made on first use and kept for the whole run.
// Little CMS transforms may be used from several threads at once.
class LabTransform {
  public:
    LabTransform() {
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        if (srgb && lab) {
            // No cache and no optimisation: every colour is computed in full
            // precision rather than from an interpolated table.
            transform_ = cmsCreateTransform(srgb, TYPE_RGB_8, lab, TYPE_Lab_DBL,
                                            INTENT_RELATIVE_COLORIMETRIC,
                                            cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE);
        }
        if (srgb)
            cmsCloseProfile(srgb);
        if (lab)
            cmsCloseProfile(lab);
        if (!transform_)
            throw std::runtime_error("Little CMS could not make the sRGB to Lab transform");
    }
    ~LabTransform() { cmsDeleteTransform(transform_); }
    LabTransform(const LabTransform&) = delete;
    LabTransform& operator=(const LabTransform&) = delete;

    void run(std::span<const Rgb> colours, std::span<Lab> out) const {
        if (out.size() < colours.size())
            throw std::invalid_argument("SrgbToLab: output too small");
        std::vector<std::uint8_t> rgb(colours.size() * 3);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            rgb[3 * i] = static_cast<std::uint8_t>(colours[i] >> 16);
            rgb[3 * i + 1] = static_cast<std::uint8_t>(colours[i] >> 8);
            rgb[3 * i + 2] = static_cast<std::uint8_t>(colours[i]);
        }
        std::vector<cmsCIELab> lab(colours.size());
        if (!colours.empty())
            cmsDoTransform(transform_, rgb.data(), lab.data(),
                           static_cast<cmsUInt32Number>(colours.size()));
        for (std::size_t i = 0; i < colours.size(); ++i)
            out[i] = Lab{lab[i].L, lab[i].a, lab[i].b};
    }

  private:
    cmsHTRANSFORM transform_ = nullptr;
};

const LabTransform& Transform() {
    static const LabTransform transform;
    return transform;
}

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double k25To7 = 6103515625.0;  // 25^7

double Pow7(double x) {
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

// Hue angle in degrees, 0 to 360, as Little CMS takes it.
double HueDegrees(double b, double a) {
    double h = (a == 0 && b == 0) ? 0.0 : std::atan2(b, a) / kDeg;
    while (h > 360.0)
        h -= 360.0;
    while (h < 0.0)
        h += 360.0;
    return h;
}

}  // namespace

void SrgbToLab(std::span<const Rgb> colours, std::span<Lab> out) {
    Transform().run(colours, out);
}

Lab SrgbToLab(Rgb colour) {
    Lab lab;
    SrgbToLab(std::span(&colour, 1), std::span(&lab, 1));
    return lab;
}

// The usual formulation takes both hue angles with atan2 and then the sines and
// cosines of their mean and difference. Here the angles stay vectors: the hue
// difference term comes from the dot and cross products of the two (a', b)
// vectors, the mean hue's sine and cosine from the sum of their unit vectors (a
// colour without chroma has hue 0, as in Little CMS), and only the rotation term
// needs the mean hue as an angle.
double DeltaE2000Within(const Lab& x, const Lab& y, double limit) {
    return DeltaE2000Within(x, std::sqrt(x.a * x.a + x.b * x.b), y,
                            std::sqrt(y.a * y.a + y.b * y.b), limit);
}

double DeltaE2000Within(const Lab& x, double c1, const Lab& y, double c2, double limit) {
    const double meanC7 = Pow7((c1 + c2) / 2);
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + k25To7)));

    const double a1 = (1 + g) * x.a;
    const double a2 = (1 + g) * y.a;
    const double cp1 = std::sqrt(a1 * a1 + x.b * x.b);
    const double cp2 = std::sqrt(a2 * a2 + y.b * y.b);

    // dH'^2 = 2 C1' C2' (1 - cos dh): the squared distance of the two (a', b)
    // vectors less the part of it that is chroma difference, which keeps it exact
    // for equal colours. Its sign is the sign of sin dh.
    const double da = a2 - a1, db = y.b - x.b, dCp = cp2 - cp1;
    const double cross = a1 * y.b - x.b * a2;
    const double dH2 = std::max(0.0, da * da + db * db - dCp * dCp);
    const double dH = cross < 0 ? -std::sqrt(dH2) : std::sqrt(dH2);

    // Mean hue direction: the sum of the unit hue vectors.
    const double ux = (cp1 > 0 ? a1 / cp1 : 1.0) + (cp2 > 0 ? a2 / cp2 : 1.0);
    const double uy = (cp1 > 0 ? x.b / cp1 : 0.0) + (cp2 > 0 ? y.b / cp2 : 0.0);
    const double un = std::sqrt(ux * ux + uy * uy);
    double c = 1, s = 0, meanHp = -1;  // the angle only when needed
    if (un > 1e-12) {
        c = ux / un;
        s = uy / un;
    } else {
        // Opposite hues: Little CMS takes the mean of the two angles.
        const double h1 = HueDegrees(x.b, a1), h2 = HueDegrees(y.b, a2);
        meanHp = (h1 + h2) / 2;
        c = std::cos(meanHp * kDeg);
        s = std::sin(meanHp * kDeg);
    }

    const double meanCp = (cp1 + cp2) / 2;
    const double dL = y.L - x.L;
    const double dC = cp2 - cp1;

    // T by the multiple-angle formulas.
    const double cos2 = 2 * c * c - 1, sin2 = 2 * s * c;
    const double cos3 = c * (4 * c * c - 3), sin3 = s * (3 - 4 * s * s);
    const double cos4 = 2 * cos2 * cos2 - 1, sin4 = 2 * sin2 * cos2;
    static const double cos30 = std::cos(30 * kDeg), sin30 = std::sin(30 * kDeg);
    static const double cos6 = std::cos(6 * kDeg), sin6 = std::sin(6 * kDeg);
    static const double cos63 = std::cos(63 * kDeg), sin63 = std::sin(63 * kDeg);
    const double t = 1 - 0.17 * (c * cos30 + s * sin30) + 0.24 * cos2 +
                     0.32 * (cos3 * cos6 - sin3 * sin6) - 0.2 * (cos4 * cos63 + sin4 * sin63);

    const double meanL50 = (y.L + x.L) / 2 - 50;
    const double sl = 1 + (0.015 * meanL50 * meanL50) / std::sqrt(20 + meanL50 * meanL50);
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    const double l = dL / sl, cc = dC / sc, hh = dH / sh;
    double sum = l * l + cc * cc + hh * hh;
    if (cc != 0 && hh != 0) {
        const double meanCp7 = Pow7(meanCp);
        const double rc = 2 * std::sqrt(meanCp7 / (meanCp7 + k25To7));
        // The rotation term is at most sin 60 deg * RC * |cc hh| either way; when
        // even its most favourable value leaves the result above the limit, the
        // angle it needs is not worth taking.
        const double smallest = sum - 0.8660255 * rc * std::fabs(cc * hh);
        if (smallest > limit * limit * 1.000001)
            return std::sqrt(smallest);
        if (meanHp < 0) {
            meanHp = std::atan2(s, c) / kDeg;
            if (meanHp < 0)
                meanHp += 360;
        }
        const double hr = (meanHp - 275) / 25;
        const double dRo = 30 * std::exp(-hr * hr);
        sum += -std::sin(2 * dRo * kDeg) * rc * cc * hh;
    }
    return std::sqrt(std::max(0.0, sum));
}

double DeltaE2000(const Lab& x, const Lab& y) {
    return DeltaE2000Within(x, y, std::numeric_limits<double>::infinity());
}

const std::array<std::array<Lab, 15>, 16>& PaletteLab() {
    static const std::array<std::array<Lab, 15>, 16> table = [] {
        std::array<std::array<Lab, 15>, 16> t{};
        for (std::size_t p = 0; p < 16; ++p)
            SrgbToLab(kPalettes[p], t[p]);
        return t;
    }();
    return table;
}

}  // namespace qm
