#include "platform/core/Time.h"

#include <cmath>

#include "platform/core/StaticState.h"

namespace whittle {
namespace {
// A clock that advances by equal steps counts them: after n steps of d it reads start + n × d,
// never a running sum, so a fixed frame time does not drift.
struct SteadyClock {
    double now = 0;
    double start = 0;  // where the current run of equal steps began
    double step = 0;
    long steps = 0;

    void Advance(double d) {
        if (steps == 0 || d != step) {
            start = now;
            step = d;
            steps = 0;
        }
        ++steps;
        now = start + Span(steps, step);
    }

    // n steps of d; 1/60 s steps are counted as n / 60, so 273 frames read 4.55.
    static double Span(long n, double d) {
        double rate = 1 / d;
        double wholeRate = std::round(rate);
        if (wholeRate >= 1 && std::abs(rate - wholeRate) < 1e-9 * wholeRate) return static_cast<double>(n) / wholeRate;
        return static_cast<double>(n) * d;
    }
};

struct Clock {
    SteadyClock time;
    SteadyClock unscaledTime;
    double delta = 0;
    double unscaledDelta = 0;
    double scale = 1;
    long frames = 0;
};
Clock& clock() {
    static Clock c;
    return c;
}
}  // namespace

double Time::time() { return clock().time.now; }
float Time::deltaTime() { return static_cast<float>(clock().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(clock().unscaledDelta); }
double Time::unscaledDeltaSeconds() { return clock().unscaledDelta; }
double Time::unscaledTime() { return clock().unscaledTime.now; }
double Time::timeScale() { return clock().scale; }
void Time::SetTimeScale(double scale) { clock().scale = scale < 0 ? 0 : scale; }
long Time::frameCount() { return clock().frames; }

void Time::Advance(double unscaledStep) {
    Clock& c = clock();
    c.unscaledDelta = unscaledStep;
    c.delta = unscaledStep * c.scale;
    c.unscaledTime.Advance(unscaledStep);
    c.time.Advance(c.delta);
    ++c.frames;
}

void Time::Reset() { clock() = Clock{}; }

namespace {
[[maybe_unused]] const bool timeResets = StaticState::Register(&Time::Reset);
}  // namespace

}  // namespace whittle
