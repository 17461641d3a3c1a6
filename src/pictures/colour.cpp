#include "pictures/colour.h"

#include <lcms2.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <functional>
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

const double kCos275 = std::cos(275 * kDeg), kSin275 = std::sin(275 * kDeg);
const double kCos30 = std::cos(30 * kDeg), kSin30 = std::sin(30 * kDeg);
const double kCos6 = std::cos(6 * kDeg), kSin6 = std::sin(6 * kDeg);
const double kCos63 = std::cos(63 * kDeg), kSin63 = std::sin(63 * kDeg);

// The largest sin(2 dTheta) can be for a mean hue whose angle to 275 deg has the
// cosine `towards275`: dTheta grows as the hue nears 275 deg. One look-up, for
// cosines in 512 steps, taking the upper end of each step.
const std::array<double, 513> kRotationByCosine = [] {
    std::array<double, 513> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double cosine = std::min(1.0, (static_cast<double>(i) + 1) / 256 - 1);
        const double r = std::acos(cosine) / kDeg / 25;
        t[i] = std::min(1.0, std::sin(2 * 30 * std::exp(-r * r) * kDeg) * 1.000001 + 1e-12);
    }
    return t;
}();

double RotationAtMost(double towards275) {
    const double step = std::clamp((towards275 + 1) * 256, 0.0, 512.0);
    return kRotationByCosine[static_cast<std::size_t>(step)];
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

namespace {

// CIEDE2000 in two steps, for searches that can often decide without the
// rotation term, the one part that needs the mean hue as an angle. The start
// computes everything else and the range the result lies in; the finish adds the
// term and gives exactly what DeltaE2000 gives.
struct DeltaE2000Partial {
    double sum = 0;  // the squared difference without the rotation term
    double cc = 0, hh = 0;
    double rc = 0;              // 0 when there is no rotation term
    double rotationAtMost = 0;  // the most the rotation term can be, either way
    double cosMeanHue = 1, sinMeanHue = 0;
    double meanHue = -1;  // in degrees, where already known

    double low() const { return std::sqrt(std::max(0.0, sum - rotationAtMost)) * (1 - 1e-12); }
    double high() const { return std::sqrt(sum + rotationAtMost) * (1 + 1e-12); }
};

DeltaE2000Partial DeltaE2000Start(const Lab& x, double c1, const Lab& y, double c2) {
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

    DeltaE2000Partial part;
    // Mean hue direction: the sum of the unit hue vectors.
    const double over1 = cp1 > 0 ? 1 / cp1 : 0, over2 = cp2 > 0 ? 1 / cp2 : 0;
    const double ux = (cp1 > 0 ? a1 * over1 : 1.0) + (cp2 > 0 ? a2 * over2 : 1.0);
    const double uy = x.b * over1 + y.b * over2;
    const double un = std::sqrt(ux * ux + uy * uy);
    double c = 1, s = 0;
    if (un > 1e-12) {
        const double overN = 1 / un;
        c = ux * overN;
        s = uy * overN;
    } else {
        // Opposite hues: Little CMS takes the mean of the two angles.
        const double h1 = HueDegrees(x.b, a1), h2 = HueDegrees(y.b, a2);
        part.meanHue = (h1 + h2) / 2;
        c = std::cos(part.meanHue * kDeg);
        s = std::sin(part.meanHue * kDeg);
    }
    part.cosMeanHue = c;
    part.sinMeanHue = s;

    const double meanCp = (cp1 + cp2) / 2;
    const double dL = y.L - x.L;
    const double dC = cp2 - cp1;

    // T by the multiple-angle formulas.
    const double cos2 = 2 * c * c - 1, sin2 = 2 * s * c;
    const double cos3 = c * (4 * c * c - 3), sin3 = s * (3 - 4 * s * s);
    const double cos4 = 2 * cos2 * cos2 - 1, sin4 = 2 * sin2 * cos2;
    const double t = 1 - 0.17 * (c * kCos30 + s * kSin30) + 0.24 * cos2 +
                     0.32 * (cos3 * kCos6 - sin3 * kSin6) - 0.2 * (cos4 * kCos63 + sin4 * kSin63);

    const double meanL50 = (y.L + x.L) / 2 - 50;
    const double sl = 1 + (0.015 * meanL50 * meanL50) / std::sqrt(20 + meanL50 * meanL50);
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    const double l = dL / sl;
    part.cc = dC / sc;
    part.hh = dH / sh;
    part.sum = l * l + part.cc * part.cc + part.hh * part.hh;
    if (part.cc != 0 && part.hh != 0) {
        const double meanCp7 = Pow7(meanCp);
        part.rc = 2 * std::sqrt(meanCp7 / (meanCp7 + k25To7));
        // The rotation term is at most sin(2 dTheta) RC |cc hh| either way, and
        // dTheta is largest where the mean hue is nearest 275 deg.
        part.rotationAtMost =
            RotationAtMost(c * kCos275 + s * kSin275) * part.rc * std::fabs(part.cc * part.hh);
    }
    return part;
}

double DeltaE2000Finish(const DeltaE2000Partial& part) {
    double sum = part.sum;
    if (part.rc != 0) {
        double meanHue = part.meanHue;
        if (meanHue < 0) {
            meanHue = std::atan2(part.sinMeanHue, part.cosMeanHue) / kDeg;
            if (meanHue < 0)
                meanHue += 360;
        }
        const double hr = (meanHue - 275) / 25;
        const double dRo = 30 * std::exp(-hr * hr);
        sum += -std::sin(2 * dRo * kDeg) * part.rc * part.cc * part.hh;
    }
    return std::sqrt(std::max(0.0, sum));
}

}  // namespace

double DeltaE2000Within(const Lab& x, double c1, const Lab& y, double c2, double limit) {
    const DeltaE2000Partial part = DeltaE2000Start(x, c1, y, c2);
    // When even the rotation term's most favourable value leaves the result above
    // the limit, the angle it needs is not worth taking.
    const double smallest = part.sum - part.rotationAtMost;
    if (smallest > limit * limit * 1.000001)
        return std::sqrt(smallest);
    return DeltaE2000Finish(part);
}

double DeltaE2000(const Lab& x, const Lab& y) {
    return DeltaE2000Within(x, y, std::numeric_limits<double>::infinity());
}

// Ruling candidates out works on a lower bound of the squared difference:
//   DeltaE^2 = (dL/SL)^2 + X^2 + Y^2 + RT X Y,  X = dC'/SC,  Y = dH'/SH,
// and X^2 + Y^2 + RT X Y >= (1 - |RT|/2)(X^2 + Y^2). Everything but T (in SH)
// and the rotation angle (in RT) is computed as the formula computes it; those
// two depend on the mean hue, and each candidate keeps their largest values for
// every sector the other colour's hue can start in. The sums are in single
// precision, four candidates at a time, and the bound is taken a little lower
// than computed to cover that.
namespace {

constexpr double kTMax = 1.5725;  // T's largest value, at a hue of 234.4 deg

// The (a', b) hue is at most this far from the (a, b) hue (at a = b sqrt 1.5,
// with G = 0.5), plus room for rounding.
constexpr double kHueStretch = 11.55;

// How far an angle is from the arc [low, high] (high - low below 180 degrees).
double ArcDistance(double low, double high, double angle) {
    while (angle < low)
        angle += 360;
    while (angle >= low + 360)
        angle -= 360;
    return angle <= high ? 0.0 : std::min(angle - high, low + 360 - angle);
}

// The angle of (a, b) in degrees, 0 to 360, within 0.0001 degrees: from a
// polynomial for atan on [0, 1], for placing a colour's hue in its sector.
double RoughHueDegrees(double b, double a) {
    const double ax = std::fabs(a), bx = std::fabs(b);
    if (ax == 0 && bx == 0)
        return 0;
    const bool steep = bx > ax;
    const double x = steep ? ax / bx : bx / ax, x2 = x * x;
    const double atan =
        x * (0.99997726 +
             x2 * (-0.33262347 +
                   x2 * (0.19354346 + x2 * (-0.11643287 + x2 * (0.05265332 - 0.01172120 * x2)))));
    double angle = atan / kDeg;
    if (steep)
        angle = 90 - angle;
    if (a < 0)
        angle = 180 - angle;
    if (b < 0)
        angle = 360 - angle;
    return angle;
}

// The arcs the mean hue of two colours can lie on, for hues anywhere within
// [low1, high1] and [low2, high2] (both within 0 to 360): `visit` is called with
// each. The mean is the middle of the two angles, turned by 180 deg when they are
// more than 180 deg apart; near 180 deg apart, either may happen.
template <class Visit>
void ForEachMeanHueArc(double low1, double high1, double low2, double high2, Visit visit) {
    const double low = (low1 + low2) / 2, high = (high1 + high2) / 2;
    const double widest = std::max(high1 - low2, high2 - low1);
    const double narrowest = std::max({0.0, low1 - high2, low2 - high1});
    if (narrowest <= 180.01)
        visit(low, high);
    if (widest >= 179.99)
        visit(low + 180, high + 180);
}

double T(double hueDegrees) {
    const double h = hueDegrees * kDeg;
    return 1 - 0.17 * std::cos(h - 30 * kDeg) + 0.24 * std::cos(2 * h) +
           0.32 * std::cos(3 * h + 6 * kDeg) - 0.2 * std::cos(4 * h - 63 * kDeg);
}

// T's largest value on an arc. T changes by at most 0.042 per degree, so samples
// every half degree, plus 0.011, cover everything between them.
double TAtMost(double low, double high) {
    double most = T(high);
    for (double hue = low; hue < high; hue += 0.5)
        most = std::max(most, T(hue));
    return std::min(kTMax, most + 0.011);
}

// sin(2 dTheta) at its largest for a mean hue at least `distance` degrees from
// 275 deg.
double RotationAtMostFrom275(double distance) {
    const double r = std::max(0.0, distance - 0.01) / 25;
    return std::min(1.0, std::sin(2 * 30 * std::exp(-r * r) * kDeg) * 1.00001);
}

// Four single-precision numbers side by side, with what the lower bound needs.
// Where the processor has SSE (every x86-64 does) they are one register;
// elsewhere four plain numbers.
#if defined(__SSE2__)
struct Four {
    __m128 v;
    static Four Load(const float* p) { return {_mm_load_ps(p)}; }
    static Four All(float x) { return {_mm_set1_ps(x)}; }
    void Store(float* p) const { _mm_store_ps(p, v); }
    friend Four operator+(Four x, Four y) { return {_mm_add_ps(x.v, y.v)}; }
    friend Four operator-(Four x, Four y) { return {_mm_sub_ps(x.v, y.v)}; }
    friend Four operator*(Four x, Four y) { return {_mm_mul_ps(x.v, y.v)}; }
    friend Four operator/(Four x, Four y) { return {_mm_div_ps(x.v, y.v)}; }
    friend Four Sqrt(Four x) { return {_mm_sqrt_ps(x.v)}; }
    friend Four Max(Four x, Four y) { return {_mm_max_ps(x.v, y.v)}; }
};
#else
struct Four {
    std::array<float, 4> v;
    static Four Load(const float* p) { return {{p[0], p[1], p[2], p[3]}}; }
    static Four All(float x) { return {{x, x, x, x}}; }
    void Store(float* p) const { std::copy(v.begin(), v.end(), p); }
    template <class Op>
    static Four Each(Four x, Four y, Op op) {
        return {{op(x.v[0], y.v[0]), op(x.v[1], y.v[1]), op(x.v[2], y.v[2]), op(x.v[3], y.v[3])}};
    }
    friend Four operator+(Four x, Four y) { return Each(x, y, std::plus<float>()); }
    friend Four operator-(Four x, Four y) { return Each(x, y, std::minus<float>()); }
    friend Four operator*(Four x, Four y) { return Each(x, y, std::multiplies<float>()); }
    friend Four operator/(Four x, Four y) { return Each(x, y, std::divides<float>()); }
    friend Four Sqrt(Four x) {
        return Each(x, x, [](float a, float) { return std::sqrt(a); });
    }
    friend Four Max(Four x, Four y) {
        return Each(x, y, [](float a, float b) { return std::max(a, b); });
    }
};
#endif

Four Pow7(Four x) {
    const Four x2 = x * x;
    return x2 * x2 * x2 * x;
}

// What the search learns of the candidates before measuring any: a lower bound
// of each squared difference, and an estimate of it by the same sums with T
// taken as 1 and no rotation term, whose least marks the likeliest nearest.
struct Screening {
    alignas(16) std::array<float, 16> atLeastSquared{};
    alignas(16) std::array<float, 16> estimate{};
};

void Screen(const MatchColour& x, const MatchCandidates& set, Screening& out) {
    const auto sector = static_cast<std::size_t>(std::clamp(x.hueSector, 0, 35));
    const Four one = Four::All(1), half = Four::All(0.5F), zero = Four::All(0);
    const Four k25To7f = Four::All(static_cast<float>(k25To7));
    const Four xL = Four::All(static_cast<float>(x.lab.L));
    const Four xa = Four::All(static_cast<float>(x.lab.a));
    const Four xb = Four::All(static_cast<float>(x.lab.b));
    const Four xC = Four::All(static_cast<float>(x.chroma));
    for (std::size_t k = 0; k < 16; k += 4) {
        const Four yL = Four::Load(&set.L[k]), ya = Four::Load(&set.a[k]);
        const Four yb = Four::Load(&set.b[k]), yC = Four::Load(&set.chroma[k]);

        const Four meanL50 = (xL + yL) * half - Four::All(50);
        const Four m2 = meanL50 * meanL50;
        const Four sl = one + Four::All(0.015F) * m2 / Sqrt(Four::All(20) + m2);
        const Four l = (yL - xL) / sl;

        const Four meanC7 = Pow7((xC + yC) * half);
        const Four g = half * (one - Sqrt(meanC7 / (meanC7 + k25To7f)));
        const Four a1 = (one + g) * xa, a2 = (one + g) * ya;
        const Four cp1 = Sqrt(a1 * a1 + xb * xb), cp2 = Sqrt(a2 * a2 + yb * yb);
        const Four da = a2 - a1, db = yb - xb, dCp = cp2 - cp1;
        const Four dH2 = Max(zero, da * da + db * db - dCp * dCp);
        const Four meanCp = (cp1 + cp2) * half;

        const Four sc = one + Four::All(0.045F) * meanCp;
        const Four shAtMost =
            one + Four::All(0.015F) * Four::Load(&set.tAtMost[sector][k]) * meanCp;
        const Four shTypical = one + Four::All(0.015F) * meanCp;
        const Four chroma = dCp * dCp / (sc * sc);
        const Four light = l * l;
        const Four meanCp7 = Pow7(meanCp);
        const Four rt = Four::All(2) * Sqrt(meanCp7 / (meanCp7 + k25To7f)) *
                        Four::Load(&set.rotationAtMost[sector][k]);

        const Four bound = light + (one - rt * half) * (chroma + dH2 / (shAtMost * shAtMost));
        // Below the computed bound by a little, and by a hair more near zero.
        Max(zero, Four::All(0.998F) * bound - Four::All(1e-6F)).Store(&out.atLeastSquared[k]);
        (light + chroma + dH2 / (shTypical * shTypical)).Store(&out.estimate[k]);
    }
}

}  // namespace

MatchColour MakeMatchColour(const Lab& lab) {
    MatchColour m;
    m.lab = lab;
    m.chroma = std::sqrt(lab.a * lab.a + lab.b * lab.b);
    if (m.chroma > 0) {
        // Stretching a moves the angle towards the a axis, within its quadrant: down
        // in the first and third, up in the second and fourth.
        const double hue = RoughHueDegrees(lab.b, lab.a);
        const bool down = (lab.a > 0) == (lab.b > 0);
        double low = down ? hue - kHueStretch - 0.01 : hue - 0.02;
        if (low < 0)
            low += 360;
        m.hueSector = std::min(35, static_cast<int>(low / 10));
    }
    return m;
}

MatchCandidates MakeMatchCandidates(std::span<const Lab, 15> colours) {
    MatchCandidates set;
    for (std::size_t i = 0; i < 16; ++i) {
        // The sixteenth place repeats the first: it is computed, never read.
        const Lab& lab = colours[i < 15 ? i : 0];
        const MatchColour colour = MakeMatchColour(lab);
        if (i < 15)
            set.each[i] = colour;
        set.L[i] = static_cast<float>(lab.L);
        set.a[i] = static_cast<float>(lab.a);
        set.b[i] = static_cast<float>(lab.b);
        set.chroma[i] = static_cast<float>(colour.chroma);

        double low = 0, high = 0;
        if (colour.chroma > 0) {
            const double plain = HueDegrees(lab.b, lab.a),
                         stretched = HueDegrees(lab.b, 1.5 * lab.a);
            low = std::min(plain, stretched) - 0.01;
            high = std::max(plain, stretched) + 0.01;
        }
        for (std::size_t sector = 0; sector < 36; ++sector) {
            double distance = 180, t = 0;
            auto arc = [&distance, &t](double arcLow, double arcHigh) {
                distance = std::min(distance, ArcDistance(arcLow, arcHigh, 275));
                t = std::max(t, TAtMost(arcLow, arcHigh));
            };
            // The other colour's hue lies within [10 sector, 10 sector + 22), which
            // may pass 360.
            const double from = 10.0 * static_cast<double>(sector), to = from + 22;
            ForEachMeanHueArc(from, std::min(to, 360.0), low, high, arc);
            if (to > 360)
                ForEachMeanHueArc(0, to - 360, low, high, arc);
            // Rounded up, so that single precision keeps them at least as large.
            set.tAtMost[sector][i] = static_cast<float>(t * 1.0001);
            set.rotationAtMost[sector][i] = static_cast<float>(RotationAtMostFrom275(distance));
        }
    }
    return set;
}

std::array<double, 15> DeltaE2000LowerBoundsSquared(const MatchColour& x,
                                                    const MatchCandidates& candidates) {
    Screening screening;
    Screen(x, candidates, screening);
    std::array<double, 15> bounds{};
    std::copy_n(screening.atLeastSquared.begin(), 15, bounds.begin());
    return bounds;
}

// The likeliest candidate is measured first, and at first only the range its
// difference lies in. The upper end of that range and the lower bounds of the
// others rule out most of them without measuring.
Nearest NearestCandidate(const MatchColour& x, const MatchCandidates& candidates, bool withError) {
    Screening screening;
    Screen(x, candidates, screening);
    const auto guess = static_cast<std::size_t>(
        std::min_element(screening.estimate.begin(), screening.estimate.begin() + 15) -
        screening.estimate.begin());
    const MatchColour& guessed = candidates.each[guess];
    const DeltaE2000Partial part = DeltaE2000Start(x.lab, x.chroma, guessed.lab, guessed.chroma);
    Nearest best{guess, part.high()};
    bool exact = false;  // whether best.error is the difference or the range's upper end
    for (std::size_t i = 0; i < 15; ++i) {
        if (i == guess || screening.atLeastSquared[i] > best.error * best.error)
            continue;
        const MatchColour& y = candidates.each[i];
        const double e = DeltaE2000Within(x.lab, x.chroma, y.lab, y.chroma, best.error);
        if (e > best.error)
            continue;
        if (!exact) {
            exact = true;
            if (e < part.low()) {
                best = {i, e};
                continue;
            }
            best.error = DeltaE2000Finish(part);
        }
        if (e < best.error || (e == best.error && i < best.index))
            best = {i, e};
    }
    if (!exact && withError)
        best.error = DeltaE2000Finish(part);
    return best;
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
