#pragma once

namespace whittle {

// A frame-rate readout in the top-right corner, drawn as blocky digits on the overlay.
class FpsCounter {
public:
    // Real seconds of the last frame; the shown rate is the average over half a second.
    void Tick(double realSeconds);
    void Draw() const;
    int shown() const { return shown_; }

private:
    double elapsed_ = 0;
    int frames_ = 0;
    int shown_ = 0;
};

}  // namespace whittle
