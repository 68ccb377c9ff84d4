/*
 * Implements the wrapping, angle, easing and noise functions of Mathf. Repeat is the base of the
 * wrapping ones, and the angle functions use it to find the shorter way round. SmoothDamp keeps
 * its motion in the caller's velocity, so the same variable must be passed on each step.
 * PerlinNoise hashes lattice corners through a fixed table and is a pure function of its inputs.
 */
#include "engine/math/Mathf.h"

#include <array>

namespace engine {

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // floor makes negative input wrap upwards: -30 over 360 gives -30 + 360 = 330. The clamp
    // absorbs rounding error, so with a positive length the result can equal length itself.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // Wrapping over twice the length gives one rise and one fall: 5 with length 3 stays 5, then 3
    // - |5 - 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Above half a turn the other way is shorter: from 10 to 350 wraps to 340 and becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot and leaves no rounding error at the end.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Stepping towards current + delta follows the shorter arc: 350 towards 10 with a step of 5
    // gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x without calling exp: x = 1 gives 1 / 2.715, about 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;

    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance is how maxSpeed takes effect; target is then moved to match, which is
    // why originalTo was saved. An infinite maxSpeed leaves the distance unlimited.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // Never pass the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        // Clearing the velocity makes the next call start at rest instead of being carried past
        // the target.
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Restates the target within half a turn of current, so the spring never takes the long way
    // round. The result may lie outside 0 to 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

namespace {

// Ken Perlin's reference permutation, repeated.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask lets callers pass sums up to 511 and makes the pattern repeat every 256 units.
int Perm(int i) { return kPermutation[static_cast<std::size_t>(i & 255)]; }

// First and second derivatives are zero at 0 and 1, so neighbouring cells join without visible
// seams.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double Grad(int hash, double x, double y) {
    // Eight gradient directions, all of length sqrt(2).
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x * 1.41421356237309505;
        case 5:
            return -x * 1.41421356237309505;
        case 6:
            return y * 1.41421356237309505;
        default:
            return -y * 1.41421356237309505;
    }
}

double LerpD(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    // Must come before the integer conversions, which are undefined for NaN; 0.5 is the middle of
    // the range.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const double fx = std::floor(static_cast<double>(x));
    const double fy = std::floor(static_cast<double>(y));
    // Wrap the lattice so huge inputs stay in int range.
    const int xi = static_cast<int>(std::fmod(fx, 256.0) + 256.0) & 255;
    // Adding 256 lifts negative remainders: a floor of -3 becomes 253.
    const int yi = static_cast<int>(std::fmod(fy, 256.0) + 256.0) & 255;
    const double xf = static_cast<double>(x) - fx;
    const double yf = static_cast<double>(y) - fy;
    const double u = Fade(xf);
    const double v = Fade(yf);

    // Each corner's hash depends on its lattice position alone, so adjacent cells agree on the
    // corners they share.
    const int aa = Perm(Perm(xi) + yi);
    const int ab = Perm(Perm(xi) + yi + 1);
    const int ba = Perm(Perm(xi + 1) + yi);
    const int bb = Perm(Perm(xi + 1) + yi + 1);

    // Blends along x on both rows, then along y. At a lattice point the offset is zero, so n is 0
    // and the result 0.5.
    const double n = LerpD(LerpD(Grad(aa, xf, yf), Grad(ba, xf - 1.0, yf), u),
                           LerpD(Grad(ab, xf, yf - 1.0), Grad(bb, xf - 1.0, yf - 1.0), u), v);
    // Gradients have length sqrt(2), so |n| stays below 1.
    return Clamp01(static_cast<float>(n * 0.5 + 0.5));
}

}  // namespace engine
