/*
 * Draws a flat picture, lays a ScreenCover over it and reads the pixels back to check the mix. The
 * order matters: Keep must see the blue picture before the cover replaces it, and PutBack must
 * restore it before the quarter cover is drawn.
 */
#include <gtest/gtest.h>

#include "platform/render/ScreenCover.h"
#include "support/OffscreenWorld.h"

namespace whittle::test {
namespace {

class ScreenCoverTest : public OffscreenWorld {
protected:
    static constexpr int kWidth = 40, kHeight = 30;

    void SetUp() override {
        TestWorld::SetUp();
        // Skipping in SetUp also skips the test body, so gl_ is not used when drawing could not
        // start.
        if (!StartDrawing(kWidth, kHeight)) GTEST_SKIP() << "no OpenGL context: " << drawProblem_;
    }
    // The picture the step drew: one flat colour.
    void DrawPicture(const Color& color) {
        RenderFrame frame;
        frame.width = kWidth;
        frame.height = kHeight;
        frame.background = color;
        gl_->DrawFrame(frame);
    }
    // Every pixel's red, green and blue, checked against one colour.
    void ExpectEverywhere(const vec3& rgb, const char* what) {
        const std::vector<uint8_t> pixels = gl_->ReadPixels(kWidth, kHeight);
        int wrong = 0;
        // Pixels are four bytes each and the fourth, alpha, is passed over. The tolerance of 2
        // absorbs rounding: a quarter cover should give a red of 0.32 * 255 = 81.6, which no byte
        // can hold exactly.
        for (size_t p = 0; p < pixels.size(); p += 4)
            for (int c = 0; c < 3; ++c)
                if (std::abs(pixels[p + c] - rgb[c] * 255) > 2) ++wrong;
        EXPECT_EQ(wrong, 0) << what;
    }
};

TEST_F(ScreenCoverTest, CoversThePictureByShareAndPutsTheKeptOneBack) {
    const Color sand(0.98f, 0.86f, 0.62f, 1), blue(0.1f, 0.2f, 0.9f, 1);
    ScreenCover cover(*gl_);
    DrawPicture(blue);
    cover.Keep(kWidth, kHeight);
    cover.Draw(sand, 1, kWidth, kHeight);
    ExpectEverywhere(vec3(sand), "full cover is the flat colour alone");
    cover.PutBack();
    ExpectEverywhere(vec3(blue), "the kept picture comes back as it was");
    cover.Draw(sand, 0.25f, kWidth, kHeight);
    ExpectEverywhere(glm::mix(vec3(blue), vec3(sand), 0.25f), "a quarter of the way to the colour");
}

}  // namespace
}  // namespace whittle::test
