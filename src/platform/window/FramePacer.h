#pragma once
#include <optional>

namespace whittle {

// How much game time each frame of a window run steps: the real time since the last frame shown,
// kept within [kShortest, longest]; nothing at all while the window rests (minimised, hidden, a
// hidden page); and after a rest, like the very first frame, one `first` step, so the time spent
// hidden never becomes a jump. A fixed pacer always steps `first`.
class FramePacer {
public:
    static constexpr double kShortest = 1e-4;

    FramePacer(double first, double longest, bool fixed) : first_(first), longest_(longest), fixed_(fixed) {}

    // The step for a frame at real time `now`, or none when the window is not shown.
    std::optional<double> Next(bool shown, double now);
    // The next frame steps `first`, as after a rest: the real time a scene switch spent behind
    // its cover is no leap.
    void Restart();
    // Real seconds between the last two frames shown in a row; 0 after the first and after a rest.
    double realGap() const { return realGap_; }
    bool resting() const { return resting_; }

private:
    double first_, longest_;
    bool fixed_;
    std::optional<double> last_;
    double realGap_ = 0;
    bool resting_ = false;
};

}  // namespace whittle
