// makesounds: synthesises the game's ten sound cues into the folder named on
// the command line, as 16-bit PCM mono wave files at 44.1 kHz.
//
// The committed files are checked byte for byte against a fresh run, so the
// output must not depend on the machine: noise comes from our own seeded
// xorshift, and sine, exp and log are built here from + - * / (whose IEEE
// results are exact everywhere) instead of taken from the C library. The
// target is compiled without floating-point contraction for the same reason.

#include "game/cuefiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kLn2 = 0.69314718055994530942;
// Every cue is brought to one loudness: a mean square of -12.5 dBFS over its
// sounding part (see loudness()), with its peak between -2.5 and -2 dBFS.
constexpr double kLoudness = 0.05623413251903490803;   // -12.5 dBFS as a mean square
constexpr double kPeakCeiling = 0.79432823472428150207; // -2 dBFS
constexpr double kPeakFloor = 0.74989420933245582730;   // -2.5 dBFS

using Buffer = std::vector<double>;

// ---------------------------------------------------------------- math

// sin(2 pi turns), a quarter-wave Taylor series good to about 1e-9.
double sinTurns(double turns)
{
    double r = turns - std::floor(turns);
    double sign = 1.0;
    if (r >= 0.5) {
        r -= 0.5;
        sign = -1.0;
    }
    if (r > 0.25)
        r = 0.5 - r;
    const double x = r * 2.0 * kPi;
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int k = 3; k <= 17; k += 2) {
        term *= -x2 / double((k - 1) * k);
        sum += term;
    }
    return sign * sum;
}

double expo(double x)
{
    if (x < -700.0)
        return 0.0;
    const double n = std::floor(x / kLn2 + 0.5);
    const double r = x - n * kLn2;
    double term = 1.0;
    double sum = 1.0;
    for (int k = 1; k <= 16; ++k) {
        term *= r / double(k);
        sum += term;
    }
    return std::ldexp(sum, int(n));
}

double loga(double x)
{
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0.70710678118654752440) {
        m *= 2.0;
        --e;
    }
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    double term = s;
    double sum = 0.0;
    for (int k = 1; k <= 25; k += 2) {
        sum += term / double(k);
        term *= s2;
    }
    return 2.0 * sum + double(e) * kLn2;
}

double clamp01(double x) { return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x); }

// Exponential glide from a to b as p runs from 0 to 1.
double glide(double a, double b, double p) { return a * expo(loga(b / a) * clamp01(p)); }

double softClip(double x)
{
    const double e = expo(-2.0 * (x < 0.0 ? -x : x));
    const double t = (1.0 - e) / (1.0 + e);
    return x < 0.0 ? -t : t;
}

// A smooth 0 -> 1 ramp over p in [0, 1].
double smooth(double p)
{
    p = clamp01(p);
    return p * p * (3.0 - 2.0 * p);
}

// Linear attack, then exponential decay with time constant tau.
double strike(double t, double attack, double tau)
{
    if (t < 0.0)
        return 0.0;
    if (t < attack)
        return t / attack;
    return expo(-(t - attack) / tau);
}

// ---------------------------------------------------------------- sources

class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    double white()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return double(m_state >> 8) / double(1u << 23) - 1.0;
    }
    double uniform(double lo, double hi) { return lo + (white() + 1.0) * 0.5 * (hi - lo); }

private:
    std::uint32_t m_state;
};

class Osc {
public:
    double next(double freq)
    {
        const double v = sinTurns(m_phase);
        advance(freq);
        return v;
    }
    double phase() const { return m_phase; }
    void advance(double freq)
    {
        m_phase += freq / kRate;
        m_phase -= std::floor(m_phase);
    }

private:
    double m_phase = 0.0;
};

// Band-limited sawtooth by additive synthesis; harmonics fade out as they
// near the ceiling so a gliding pitch never switches one on abruptly.
class Saw {
public:
    explicit Saw(double ceiling) : m_ceiling(ceiling) {}
    double next(double freq)
    {
        double sum = 0.0;
        for (int k = 1; k * freq < m_ceiling; ++k) {
            const double taper = clamp01((m_ceiling - k * freq) / (0.3 * m_ceiling));
            sum += taper * sinTurns(k * m_osc.phase()) / double(k);
        }
        m_osc.advance(freq);
        return sum * 0.6;
    }

private:
    Osc m_osc;
    double m_ceiling;
};

class LowPass {
public:
    double next(double x, double cutoff)
    {
        const double a = 1.0 - expo(-2.0 * kPi * cutoff / kRate);
        m_y += a * (x - m_y);
        return m_y;
    }

private:
    double m_y = 0.0;
};

// Chamberlin state-variable filter; stable while cutoff stays well under
// a sixth of the sample rate, which every cue here respects.
class BandPass {
public:
    double next(double x, double centre, double q)
    {
        const double f = 2.0 * sinTurns(centre / (2.0 * kRate));
        m_low += f * m_band;
        const double high = x - m_low - m_band / q;
        m_band += f * high;
        return m_band;
    }

private:
    double m_low = 0.0;
    double m_band = 0.0;
};

// ---------------------------------------------------------------- helpers

Buffer silence(double seconds) { return Buffer(std::size_t(seconds * kRate + 0.5), 0.0); }

// Calls voice(t) for t = 0, 1/rate, ... from start to start + length and
// adds the result into the buffer.
void mix(Buffer &out, double start, double length, const std::function<double(double)> &voice)
{
    const auto first = std::size_t(start * kRate + 0.5);
    const auto count = std::size_t(length * kRate + 0.5);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i)
        out[first + i] += voice(double(i) / kRate);
}

struct Partial {
    double ratio;
    double gain;
    double tauScale;
};

// A struck tone: inharmonic or harmonic partials, each with its own decay.
void bell(Buffer &out, double start, double freq, double gain, double tau,
          std::vector<Partial> partials, double attack = 0.002)
{
    std::vector<Osc> oscs(partials.size());
    mix(out, start, tau * 10.0, [&](double t) {
        double sum = 0.0;
        for (std::size_t i = 0; i < partials.size(); ++i)
            sum += partials[i].gain * strike(t, attack, tau * partials[i].tauScale)
                   * oscs[i].next(freq * partials[i].ratio);
        return gain * sum;
    });
}

// A pitch-dropping sine thump: the body of every hit and thud.
void thump(Buffer &out, double start, double fromHz, double toHz, double pitchTau, double tau,
           double gain)
{
    Osc osc;
    mix(out, start, tau * 10.0, [&](double t) {
        const double f = toHz + (fromHz - toHz) * expo(-t / pitchTau);
        return gain * strike(t, 0.001, tau) * osc.next(f);
    });
}

// A burst of noise, band-limited around centre.
void burst(Buffer &out, double start, double centre, double q, double tau, double gain,
           std::uint32_t seed, double attack = 0.0005)
{
    Noise noise(seed);
    BandPass filter;
    mix(out, start, tau * 10.0, [&](double t) {
        return gain * strike(t, attack, tau) * filter.next(noise.white(), centre, q);
    });
}

// ---------------------------------------------------------------- the cues

// A panel turned over: a papery rustle and a soft stone tock. The turn's
// next cue often cuts it within a few milliseconds, so the tock comes early.
Buffer panelFlip()
{
    Buffer out = silence(0.17);
    Noise noise(11);
    BandPass rustle;
    LowPass soft1;
    LowPass soft2;
    mix(out, 0.0, 0.1, [&](double t) {
        const double centre = glide(1500.0, 4200.0, t / 0.05);
        const double env = smooth(t / 0.012) * expo(-t / 0.016);
        const double band = rustle.next(noise.white(), centre, 1.3);
        return 1.2 * env * soft2.next(soft1.next(band, 6000.0), 6000.0);
    });
    const double at = 0.024;
    Osc body;
    Osc overtone;
    mix(out, at, 0.14, [&](double t) {
        const double f = 360.0 + 170.0 * expo(-t / 0.012);
        return 0.55 * strike(t, 0.0015, 0.03) * body.next(f)
               + 0.18 * strike(t, 0.0015, 0.012) * overtone.next(f * 2.71);
    });
    burst(out, at, 2200.0, 0.8, 0.004, 0.5, 12);
    return out;
}

// A coin or an item: a two-note chime up a fifth, with a bell shimmer and a
// small sparkle on top.
Buffer itemChime()
{
    Buffer out = silence(0.8);
    const std::vector<Partial> chime = {
        {1.0, 1.0, 1.0}, {2.0, 0.22, 0.55}, {3.0, 0.08, 0.35}, {4.16, 0.07, 0.25}};
    bell(out, 0.0, 1318.51, 0.55, 0.05, chime);
    // FM on the main note gives it a bright, glassy strike that mellows.
    Osc carrier;
    Osc modulator;
    mix(out, 0.07, 0.73, [&](double t) {
        const double index = 1.4 * expo(-t / 0.04);
        const double m = index * modulator.next(1975.53 * 2.0);
        const double f = 1975.53 * (1.0 + 0.12 * m);
        return 0.75 * strike(t, 0.002, 0.14) * carrier.next(f);
    });
    bell(out, 0.07, 1975.53, 0.75, 0.14, {{2.0, 0.18, 0.5}, {3.0, 0.06, 0.3}, {5.4, 0.05, 0.15}});
    bell(out, 0.095, 5274.04, 0.09, 0.05, {{1.0, 1.0, 1.0}});
    bell(out, 0.14, 3951.07, 0.06, 0.06, {{1.0, 1.0, 1.0}});
    return out;
}

// Good luck: C E G C E rising quickly, the last note held with a vibrato.
Buffer luckUp()
{
    Buffer out = silence(0.95);
    const double notes[] = {523.25, 659.26, 783.99, 1046.50, 1318.51};
    const std::vector<Partial> tone = {
        {1.0, 1.0, 1.0}, {2.0, 0.3, 0.7}, {3.0, 0.22, 0.5}, {4.0, 0.08, 0.4}, {5.0, 0.06, 0.3}};
    for (int i = 0; i < 4; ++i) {
        bell(out, 0.065 * i, notes[i], 0.45, 0.11, tone, 0.004);
        bell(out, 0.065 * i, notes[i] * 2.0, 0.1, 0.06, {{1.0, 1.0, 1.0}});
    }
    const double last = 0.065 * 4;
    std::vector<Osc> oscs(tone.size());
    Osc vibrato;
    mix(out, last, 0.95 - last, [&](double t) {
        const double depth = 0.012 * smooth((t - 0.08) / 0.25);
        const double f = notes[4] * (1.0 + depth * vibrato.next(6.2));
        const double env = smooth(t / 0.006) * (0.55 * expo(-t / 0.09) + 0.45 * expo(-t / 0.3))
                           * (1.0 - smooth((t - 0.45) / 0.24));
        // Upper partials die away sooner, so the held note mellows.
        double sum = 0.0;
        for (std::size_t k = 0; k < tone.size(); ++k)
            sum += tone[k].gain * expo(-t * (1.0 - tone[k].tauScale) * 4.0)
                   * oscs[k].next(f * tone[k].ratio);
        return 0.5 * env * sum;
    });
    bell(out, last + 0.01, notes[4] * 4.0, 0.07, 0.08, {{1.0, 1.0, 1.0}});
    return out;
}

// Bad luck: a muted brass slide falling two octaves, with a sagging vibrato
// and a filter that darkens as it goes.
Buffer luckDown()
{
    Buffer out = silence(0.9);
    Saw saw(4000.0);
    LowPass first;
    LowPass second;
    Osc vibrato;
    mix(out, 0.0, 0.9, [&](double t) {
        const double p = t / 0.78;
        const double depth = 0.035 * smooth(t / 0.45);
        const double wobble = vibrato.next(5.5);
        const double f = glide(640.0, 160.0, p * p * 0.4 + p * 0.6) * (1.0 + depth * wobble);
        // The filter opens and closes with the vibrato: a muted "wah".
        const double cutoff = (300.0 + 3.2 * f * (1.0 - 0.5 * clamp01(p))) * (1.0 + 8.0 * depth * wobble);
        const double env = smooth(t / 0.02) * (0.35 + 0.65 * expo(-t / 0.3)) * (1.0 - smooth((t - 0.7) / 0.2));
        return env * second.next(first.next(saw.next(f), cutoff), cutoff);
    });
    return out;
}

// The earthquake: a deep rumble, a few cracks, and pebbles trickling down
// ever more sparsely.
Buffer earthquake()
{
    Buffer out = silence(1.35);
    Noise noise(31);
    Noise wobbleSource(32);
    LowPass rumble1;
    LowPass rumble2;
    LowPass wobble;
    mix(out, 0.0, 1.35, [&](double t) {
        const double env = smooth(t / 0.06) * (0.45 + 0.55 * expo(-t / 0.35)) * (1.0 - smooth((t - 0.75) / 0.6));
        const double sway = 0.6 + 2.5 * wobble.next(wobbleSource.white(), 9.0);
        const double low = rumble2.next(rumble1.next(noise.white(), 160.0), 160.0);
        return 7.0 * env * sway * low;
    });
    thump(out, 0.0, 75.0, 42.0, 0.1, 0.28, 0.55);
    const double cracks[] = {0.0, 0.18, 0.41, 0.63};
    for (int i = 0; i < 4; ++i) {
        burst(out, cracks[i], 900.0 - 120.0 * i, 0.7, 0.03, 1.1 - 0.18 * i, 40 + i);
        thump(out, cracks[i], 140.0, 60.0, 0.03, 0.06, 0.3 - 0.05 * i);
    }
    Noise scatter(77);
    for (int i = 0; i < 70; ++i) {
        const double u = scatter.uniform(0.0, 1.0);
        const double at = 1.05 * u * u;
        const double centre = scatter.uniform(500.0, 2600.0);
        const double tau = scatter.uniform(0.004, 0.018);
        const double gain = scatter.uniform(0.25, 0.7) * (1.0 - 0.6 * at);
        burst(out, at, centre, 2.5, tau, gain, 100u + std::uint32_t(i));
    }
    LowPass dark1;
    LowPass dark2;
    for (double &s : out)
        s = dark2.next(dark1.next(softClip(s * 1.4), 5000.0), 5000.0);
    return out;
}

// Pimo's blow: an upward swish of air, then a punchy hit.
Buffer pimoBlow()
{
    Buffer out = silence(0.42);
    Noise noise(51);
    BandPass swish1;
    BandPass swish2;
    mix(out, 0.0, 0.14, [&](double t) {
        const double p = t / 0.13;
        const double centre = glide(600.0, 4200.0, p);
        const double hump = sinTurns(0.5 * clamp01(p));
        const double air = swish2.next(swish1.next(noise.white(), centre, 2.0), centre, 2.0);
        return 0.9 * hump * hump * hump * air;
    });
    const double hit = 0.12;
    thump(out, hit, 190.0, 62.0, 0.025, 0.06, 0.95);
    thump(out, hit, 420.0, 300.0, 0.01, 0.025, 0.35);
    burst(out, hit, 3200.0, 0.6, 0.01, 1.0, 52);
    burst(out, hit, 900.0, 0.9, 0.02, 0.6, 53);
    return out;
}

// The monster's attack: a rough rising growl, then a heavy body thud.
Buffer monsterAttack()
{
    Buffer out = silence(0.85);
    Saw voice(2500.0);
    Noise breath(61);
    Noise jitterSource(62);
    LowPass jitter;
    LowPass tone1;
    LowPass tone2;
    LowPass air1;
    LowPass air2;
    Osc rasp;
    mix(out, 0.0, 0.5, [&](double t) {
        const double p = t / 0.5;
        const double wander = 40.0 * jitter.next(jitterSource.white(), 30.0);
        const double f = 78.0 + 22.0 * sinTurns(0.5 * p) + wander;
        const double roughness = 0.55 + 0.45 * rasp.next(27.0 + 8.0 * p);
        const double env = smooth(t / 0.12) * (1.0 - smooth((t - 0.34) / 0.16));
        const double cutoff = 500.0 + 500.0 * sinTurns(0.5 * p);
        const double voiced = tone2.next(tone1.next(voice.next(f), cutoff), cutoff);
        const double breathy = air2.next(air1.next(breath.white(), 700.0), 700.0);
        return env * roughness * (1.6 * voiced + 0.5 * breathy);
    });
    const double hit = 0.44;
    thump(out, hit, 125.0, 42.0, 0.04, 0.1, 1.0);
    burst(out, hit, 380.0, 0.8, 0.035, 0.9, 63);
    burst(out, hit, 1800.0, 0.7, 0.006, 0.3, 64);
    return out;
}

// The trap: a trigger tick, then iron jaws slamming shut with a clang and
// a small rebound.
Buffer trapSnap()
{
    Buffer out = silence(0.6);
    burst(out, 0.0, 4200.0, 2.0, 0.003, 0.35, 71);
    const double snap = 0.04;
    burst(out, snap, 3000.0, 0.5, 0.007, 1.3, 72);
    burst(out, snap, 1100.0, 0.7, 0.015, 0.8, 73);
    const std::vector<Partial> iron = {
        {1.0, 0.36, 1.0}, {2.47, 0.3, 0.7}, {4.11, 0.22, 0.5}, {6.14, 0.16, 0.35}, {8.25, 0.1, 0.25}};
    bell(out, snap, 410.0, 0.8, 0.12, iron, 0.0005);
    thump(out, snap, 110.0, 48.0, 0.03, 0.1, 0.9);
    const double rebound = snap + 0.075;
    burst(out, rebound, 2600.0, 0.6, 0.005, 0.5, 74);
    bell(out, rebound, 410.0, 0.25, 0.08, iron, 0.0005);
    return out;
}

// A faint or some sensor reading: one soft, round ping.
Buffer sensorPing()
{
    Buffer out = silence(0.55);
    Osc a;
    Osc b;
    Osc second;
    mix(out, 0.0, 0.55, [&](double t) {
        const double f = 1046.5 * (1.0 + 0.015 * expo(-t / 0.01));
        const double env = smooth(t / 0.006) * expo(-t / 0.1);
        return env * (0.75 * a.next(f) + 0.15 * b.next(f + 2.0) + 0.06 * second.next(2.0 * f));
    });
    return out;
}

// A strong sensor reading: two quick, bright, higher pings.
Buffer sensorDoublePing()
{
    Buffer out = silence(0.45);
    for (double at : {0.0, 0.12}) {
        Osc carrier;
        Osc modulator;
        Osc third;
        mix(out, at, 0.45 - at, [&](double t) {
            const double f = 1567.98;
            const double m = 0.9 * expo(-t / 0.03) * modulator.next(f * 2.0);
            const double env = smooth(t / 0.003) * expo(-t / 0.065);
            return env * (0.75 * carrier.next(f * (1.0 + 0.08 * m)) + 0.12 * third.next(3.0 * f));
        });
    }
    return out;
}

// ---------------------------------------------------------------- output

// The mean square over the sounding part: 10 ms blocks, leaving out every block
// more than 20 dB below the loudest, as a gated loudness meter does. A long
// quiet tail then neither lowers a cue's figure nor earns it a boost.
double loudness(const Buffer &samples)
{
    constexpr std::size_t block = 441;
    std::vector<double> blocks;
    for (std::size_t from = 0; from < samples.size(); from += block) {
        const std::size_t to = std::min(samples.size(), from + block);
        double sum = 0.0;
        for (std::size_t i = from; i < to; ++i)
            sum += samples[i] * samples[i];
        blocks.push_back(sum / double(to - from));
    }
    double loudest = 0.0;
    for (double b : blocks)
        loudest = std::fmax(loudest, b);
    double sum = 0.0;
    int kept = 0;
    for (double b : blocks) {
        if (b >= loudest * 0.01) {
            sum += b;
            ++kept;
        }
    }
    return kept ? sum / double(kept) : 0.0;
}

double peakOf(const Buffer &samples)
{
    double peak = 0.0;
    for (double s : samples)
        peak = std::fmax(peak, std::fabs(s));
    return peak;
}

void scale(Buffer &samples, double gain)
{
    for (double &s : samples)
        s *= gain;
}

// A look-ahead peak limiter holding every sample at or under the ceiling. The
// gain each sample needs is spread back over the window before it (a running
// minimum), let recover slowly, then averaged over the same window: an average
// of minima that each include the sample can never exceed what it needs.
void limit(Buffer &samples, double ceiling)
{
    constexpr std::size_t window = 88; // 2 ms
    const double recovery = 1.0 - expo(-1.0 / (0.06 * kRate));
    const std::size_t n = samples.size();
    Buffer need(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = std::fabs(samples[i]);
        need[i] = a > ceiling ? ceiling / a : 1.0;
    }
    Buffer held(n);
    for (std::size_t i = 0; i < n; ++i) {
        double m = 1.0;
        for (std::size_t j = i; j < n && j <= i + window; ++j)
            m = std::fmin(m, need[j]);
        held[i] = i == 0 ? m : std::fmin(m, held[i - 1] + (1.0 - held[i - 1]) * recovery);
    }
    for (std::size_t i = 0; i < n; ++i) {
        double sum = 0.0;
        for (std::size_t k = 0; k <= window; ++k)
            sum += i >= k ? held[i - k] : 1.0;
        samples[i] *= sum / double(window + 1);
    }
}

// Removes any DC and fades both ends so nothing clicks, then levels the cue:
// gain to the common loudness, peaks limited to the ceiling (a few rounds, as
// limiting takes a little loudness back), and a cue whose peak would still sit
// under the floor raised until it does not. Last comes the silent tail.
std::vector<std::int16_t> finish(Buffer samples)
{
    double dcIn = 0.0;
    double dcOut = 0.0;
    const double pole = 1.0 - 2.0 * kPi * 20.0 / kRate;
    for (double &s : samples) {
        const double y = s - dcIn + pole * dcOut;
        dcIn = s;
        dcOut = y;
        s = y;
    }
    const std::size_t fadeIn = std::size_t(0.002 * kRate);
    const std::size_t fadeOut = std::size_t(0.03 * kRate);
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < fadeIn && i < n; ++i)
        samples[i] *= smooth(double(i) / double(fadeIn));
    for (std::size_t i = 0; i < fadeOut && i < n; ++i)
        samples[n - 1 - i] *= smooth(double(i) / double(fadeOut));

    for (int round = 0; round < 8 && loudness(samples) > 0.0; ++round) {
        scale(samples, std::sqrt(kLoudness / loudness(samples)));
        if (peakOf(samples) <= kPeakCeiling)
            break;
        limit(samples, kPeakCeiling);
    }
    const double peak = peakOf(samples);
    if (peak > kPeakCeiling)
        scale(samples, kPeakCeiling / peak);
    else if (peak > 0.0 && peak < kPeakFloor)
        scale(samples, kPeakFloor / peak);

    std::vector<std::int16_t> pcm(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        pcm[i] = std::int16_t(std::floor(samples[i] * 32768.0 + 0.5));
    return pcm;
}

void putLe(std::string &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(char((value >> (8 * i)) & 0xFF));
}

bool writeWave(const std::filesystem::path &path, const std::vector<std::int16_t> &pcm)
{
    const auto dataBytes = std::uint32_t(pcm.size() * 2);
    std::string bytes = "RIFF";
    putLe(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    putLe(bytes, 16, 4);
    putLe(bytes, 1, 2);                       // PCM
    putLe(bytes, 1, 2);                       // mono
    putLe(bytes, std::uint32_t(kRate), 4);
    putLe(bytes, std::uint32_t(kRate) * 2, 4); // bytes per second
    putLe(bytes, 2, 2);                       // block align
    putLe(bytes, 16, 2);                      // bits per sample
    bytes += "data";
    putLe(bytes, dataBytes, 4);
    for (std::int16_t s : pcm)
        putLe(bytes, std::uint16_t(s), 2);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(file);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesounds <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    const struct {
        dovik::Cue cue;
        Buffer (*make)();
    } cues[] = {
        {dovik::Cue::Open, panelFlip},
        {dovik::Cue::Item, itemChime},
        {dovik::Cue::Up, luckUp},
        {dovik::Cue::Down, luckDown},
        {dovik::Cue::Crunch, earthquake},
        {dovik::Cue::PimoStrikes, pimoBlow},
        {dovik::Cue::MonsterStrikes, monsterAttack},
        {dovik::Cue::Trap, trapSnap},
        {dovik::Cue::SensorFar, sensorPing},
        {dovik::Cue::SensorNear, sensorDoublePing},
    };
    static_assert(std::size(cues) == dovik::CueCount);
    for (const auto &cue : cues) {
        const std::filesystem::path file = folder / dovik::CueFileName(cue.cue);
        if (!writeWave(file, finish(cue.make()))) {
            std::fprintf(stderr, "makesounds: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
