#include "platform/core/Time.h"

namespace whittle {
namespace {
struct Clock {
    double time = 0;
    double unscaledTime = 0;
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

double Time::time() { return clock().time; }
float Time::deltaTime() { return static_cast<float>(clock().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(clock().unscaledDelta); }
double Time::unscaledDeltaSeconds() { return clock().unscaledDelta; }
double Time::unscaledTime() { return clock().unscaledTime; }
double Time::timeScale() { return clock().scale; }
void Time::SetTimeScale(double scale) { clock().scale = scale < 0 ? 0 : scale; }
long Time::frameCount() { return clock().frames; }

void Time::Advance(double unscaledStep) {
    Clock& c = clock();
    c.unscaledDelta = unscaledStep;
    c.delta = unscaledStep * c.scale;
    c.unscaledTime += unscaledStep;
    c.time += c.delta;
    ++c.frames;
}

void Time::Reset() { clock() = Clock{}; }

}  // namespace whittle
